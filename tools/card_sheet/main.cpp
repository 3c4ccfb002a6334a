// yamagara-card-sheet: writes the vector sources of the deck, the dealer mark and the icon, renders
// them into the pictures the game carries, and draws a contact sheet to look the deck over.
//
//   yamagara-card-sheet svg <resources>              write cards/*.svg, cards/oyamark.svg and
//                                                    icons/yamagara.svg
//   yamagara-card-sheet render <resources>           render cards.png, cards@2x.png, oyamark.png
//                                                    and icons/*.png from those SVG files
//   yamagara-card-sheet contact <resources> <png>    every card of cards.png at three times its
//                                                    size, numbered, on the table colour
#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <cstdio>
#include <string>
#include <vector>

#include "card_pictures.h"
#include "svg_writer.h"

namespace {

using namespace yamagara::art;

constexpr int kColumns = 12;
constexpr int kRows = 4;
constexpr int kCardW = 60;
constexpr int kCardH = 80;

QString CardFile(const QString& resources, int n) {
  return resources + QStringLiteral("/cards/card-%1.svg").arg(n, 2, 10, QLatin1Char('0'));
}

// Every file is written beside its place and renamed over it only when complete, so an
// interrupted run never leaves a half-written picture in the tree.
bool WriteText(const QString& path, const std::string& text) {
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly) ||
      f.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) ||
      !f.commit()) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

bool SavePng(const QImage& image, const QString& path) {
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly) || !image.save(&f, "PNG") || !f.commit()) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

bool WriteSources(const QString& resources) {
  if (!QDir().mkpath(resources + "/cards") || !QDir().mkpath(resources + "/icons")) {
    std::fprintf(stderr, "cannot create the folders under %s\n", qPrintable(resources));
    return false;
  }
  for (int n = 0; n < 48; ++n) {
    if (!WriteText(CardFile(resources, n), CardSvg(n))) return false;
  }
  return WriteText(resources + "/cards/oyamark.svg", DealerMarkSvg()) &&
         WriteText(resources + "/icons/yamagara.svg", IconSvg());
}

QList<QRgb> DeckPalette() {
  QList<QRgb> table;
  for (const PaletteColour& c : kPalette) table.push_back(QColor(QString::fromLatin1(c.hex)).rgb());
  return table;
}

bool Render(QSvgRenderer& svg, QPainter& painter, const QRectF& where, const QString& source) {
  if (!svg.isValid()) {
    std::fprintf(stderr, "%s is not a picture QtSvg can read\n", qPrintable(source));
    return false;
  }
  svg.render(&painter, where);
  return true;
}

// Renders the 48 cards at the given scale into one sheet and brings every pixel to the nearest of
// the deck's sixteen colours.
// Draws the 48 cards at the given scale into one sheet.
bool DrawSheet(const QString& resources, int scale, QImage& sheet) {
  sheet = QImage(kColumns * kCardW * scale, kRows * kCardH * scale, QImage::Format_RGB32);
  sheet.fill(QColor(QString::fromLatin1(kGround)));
  QPainter painter(&sheet);
  painter.setRenderHint(QPainter::Antialiasing);
  for (int n = 0; n < 48; ++n) {
    QSvgRenderer svg(CardFile(resources, n));
    const int column = n / 4;  // a month a column, its four cards down it
    const int row = n % 4;
    const QRectF where(column * kCardW * scale, row * kCardH * scale, kCardW * scale,
                       kCardH * scale);
    // A picture may reach past its card's edge; the neighbours must not receive it.
    painter.setClipRect(where);
    if (!Render(svg, painter, where, CardFile(resources, n))) return false;
  }
  return true;
}

int ColourDistance(QRgb a, QRgb b) {
  const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
  return 2 * r * r + 4 * g * g + 3 * bl * bl;
}

// Whether palette colour c lies on the way from a to b, so that it may stand for a mix of the
// two: crimson between red and black does, grey between green and cream does not.
bool Between(QRgb c, QRgb a, QRgb b) {
  const int w[3] = {2, 4, 3};
  const int ca[3] = {qRed(c) - qRed(a), qGreen(c) - qGreen(a), qBlue(c) - qBlue(a)};
  const int ba[3] = {qRed(b) - qRed(a), qGreen(b) - qGreen(a), qBlue(b) - qBlue(a)};
  double dot = 0, len = 0;
  for (int i = 0; i < 3; ++i) {
    dot += w[i] * ca[i] * ba[i];
    len += w[i] * ba[i] * ba[i];
  }
  if (len == 0) return false;
  const double t = dot / len;
  if (t < 0.2 || t > 0.8) return false;
  double off = 0;
  for (int i = 0; i < 3; ++i) off += w[i] * (ca[i] - t * ba[i]) * (ca[i] - t * ba[i]);
  return off < 1000;
}

// Brings the drawing, made `factor` times finer than the sheet, down to the sheet's size and to
// the deck's sixteen colours. Taking the nearest palette colour to each averaged pixel would turn
// the soft edge between two colours into an unrelated third one (green leaves on the cream ground
// would get grey rims), so each pixel chooses among the colours that really cover a good part of
// it and the colours lying between those, the one nearest to its average.
QImage Quantise(const QImage& fine, int factor) {
  const QList<QRgb> palette = DeckPalette();
  const QImage indexed = fine.convertToFormat(QImage::Format_Indexed8, palette);
  QImage out(fine.width() / factor, fine.height() / factor, QImage::Format_Indexed8);
  out.setColorTable(palette);
  const int cell = factor * factor;
  for (int y = 0; y < out.height(); ++y) {
    for (int x = 0; x < out.width(); ++x) {
      int counts[16] = {};
      long r = 0, g = 0, b = 0;
      for (int fy = y * factor; fy < (y + 1) * factor; ++fy) {
        const uchar* idx = indexed.constScanLine(fy);
        const auto* rgb = reinterpret_cast<const QRgb*>(fine.constScanLine(fy));
        for (int fx = x * factor; fx < (x + 1) * factor; ++fx) {
          ++counts[idx[fx]];
          r += qRed(rgb[fx]);
          g += qGreen(rgb[fx]);
          b += qBlue(rgb[fx]);
        }
      }
      const QRgb average =
          qRgb(static_cast<int>(r / cell), static_cast<int>(g / cell), static_cast<int>(b / cell));
      bool allowed[16] = {};
      for (int i = 0; i < 16; ++i) allowed[i] = counts[i] * 5 >= cell;
      bool mixes[16] = {};
      for (int i = 0; i < 16; ++i) {
        for (int j = i + 1; j < 16; ++j) {
          if (!allowed[i] || !allowed[j]) continue;
          for (int c = 0; c < 16; ++c) {
            if (Between(palette[c], palette[i], palette[j])) mixes[c] = true;
          }
        }
      }
      int best = -1;
      for (int i = 0; i < 16; ++i) {
        if (!allowed[i] && !mixes[i]) continue;
        if (best < 0 ||
            ColourDistance(average, palette[i]) < ColourDistance(average, palette[best])) {
          best = i;
        }
      }
      if (best < 0) {  // no colour covers a fifth of the pixel: take the most common one
        best = 0;
        for (int i = 1; i < 16; ++i) {
          if (counts[i] > counts[best]) best = i;
        }
      }
      out.setPixel(x, y, static_cast<uint>(best));
    }
  }
  return out;
}

// Renders the 48 cards at the given scale of the 60 x 80 card into one sheet of the deck's colours.
bool RenderSheet(const QString& resources, int scale, const QString& out) {
  // Both sheets are drawn at eight times the plain sheet, then brought down.
  const int factor = 8 / scale;
  QImage fine;
  if (!DrawSheet(resources, scale * factor, fine)) return false;
  return SavePng(Quantise(fine, factor), out);
}

bool RenderMark(const QString& resources) {
  const QString source = resources + "/cards/oyamark.svg";
  QSvgRenderer svg(source);
  QImage mark(31, 33, QImage::Format_RGB32);
  mark.fill(Qt::white);
  QPainter painter(&mark);
  painter.setRenderHint(QPainter::Antialiasing);
  if (!Render(svg, painter, QRectF(0, 0, 31, 33), source)) return false;
  painter.end();
  // Ink on paper needs no colour: a grey ramp keeps the brush's soft edges.
  return SavePng(mark.convertToFormat(QImage::Format_Grayscale8), resources + "/oyamark.png");
}

bool RenderIcons(const QString& resources) {
  const QString source = resources + "/icons/yamagara.svg";
  QSvgRenderer svg(source);
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!Render(svg, painter, QRectF(0, 0, size, size), source)) return false;
    painter.end();
    const QImage out = icon.convertToFormat(QImage::Format_ARGB32);
    if (!SavePng(out, resources + QStringLiteral("/icons/yamagara-%1.png").arg(size))) {
      return false;
    }
    if (size == 256 && !SavePng(out, resources + "/icons/yamagara.png")) return false;
  }
  return true;
}

bool RenderContact(const QString& resources, const QString& out) {
  QImage sheet;
  if (!sheet.load(resources + "/cards.png")) {
    std::fprintf(stderr, "cannot read %s/cards.png\n", qPrintable(resources));
    return false;
  }
  constexpr int kZoom = 3;
  constexpr int kLabel = 26;
  constexpr int kGap = 12;
  const int cellW = kCardW * kZoom + kGap;
  const int cellH = kCardH * kZoom + kLabel + kGap;
  // Below the enlargements, the deck as the captured panels show it: shrunk smoothly to 57 x 76
  // on the table colour, each card at its place of the sheet.
  constexpr int kShrunkW = 57;
  constexpr int kShrunkH = 76;
  const int shrunkTop = kGap + kRows * cellH + kLabel;
  QImage contact(kColumns * cellW + kGap, shrunkTop + kRows * (kShrunkH + 4) + kGap,
                 QImage::Format_RGB32);
  // Beside them, every card captured by one player and laid out as the panel overlaps them:
  // only the left part of most cards shows there, and it must still name the card.
  const int panelLeft = kGap + kColumns * (kShrunkW + 4) + 40;
  contact.fill(QColor(255, 224, 192));
  QPainter painter(&contact);
  QFont font = painter.font();
  font.setPixelSize(20);
  font.setBold(true);
  painter.setFont(font);
  for (int n = 0; n < 48; ++n) {
    const int x = kGap + (n / 4) * cellW;
    const int y = kGap + (n % 4) * cellH;
    // Each pixel of the real card becomes a 3 x 3 block, so what is judged is what is shown.
    const QImage card = sheet.copy((n / 4) * kCardW, (n % 4) * kCardH, kCardW, kCardH);
    painter.drawImage(QPoint(x, y + kLabel), card.scaled(kCardW * kZoom, kCardH * kZoom));
    painter.setPen(Qt::black);
    painter.drawText(QRect(x, y, kCardW * kZoom, kLabel), Qt::AlignCenter, QString::number(n));
  }
  painter.drawText(QRect(kGap, shrunkTop - kLabel, 600, kLabel), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("57 x 76, as in the captured panels"));
  for (int n = 0; n < 48; ++n) {
    const QImage card = sheet.copy((n / 4) * kCardW, (n % 4) * kCardH, kCardW, kCardH);
    painter.drawImage(
        QPoint(kGap + (n / 4) * (kShrunkW + 4), shrunkTop + (n % 4) * (kShrunkH + 4)),
        card.scaled(kShrunkW, kShrunkH, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  }
  painter.drawText(QRect(panelLeft, shrunkTop - kLabel, 600, kLabel),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("as the captured panel overlaps them"));
  struct Pile {
    std::vector<int> cards;
    int x, step, y;
  };
  const Pile piles[] = {
      {{0, 8, 28, 40, 44}, 0, 30, 0},
      {{4, 12, 16, 20, 24, 29, 32, 36, 41}, 190, 30, 0},
      {{1, 5, 9, 13, 17, 21, 25, 33, 37, 42}, 0, 40, 61},
      {{2, 3, 6, 7, 10, 11, 14, 15, 18, 19, 22, 23, 26, 27, 30, 31, 34, 35, 38, 39, 43, 45, 46, 47},
       0,
       24,
       122},
  };
  for (const Pile& pile : piles) {
    for (std::size_t k = 0; k < pile.cards.size(); ++k) {
      const int n = pile.cards[k];
      const QImage card = sheet.copy((n / 4) * kCardW, (n % 4) * kCardH, kCardW, kCardH);
      painter.drawImage(
          QPoint(panelLeft + pile.x + pile.step * static_cast<int>(k), shrunkTop + pile.y),
          card.scaled(kShrunkW, kShrunkH, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
  }
  painter.end();
  return SavePng(contact, out);
}

int Usage() {
  std::fprintf(stderr,
               "usage: yamagara-card-sheet svg <resources>\n"
               "       yamagara-card-sheet render <resources>\n"
               "       yamagara-card-sheet contact <resources> <out.png>\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // Everything is drawn off screen; the tool must run where there is no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 3) return Usage();
  const std::string mode = argv[1];
  const QString resources = QString::fromLocal8Bit(argv[2]);
  bool ok = false;
  if (mode == "svg" && argc == 3) {
    ok = WriteSources(resources);
  } else if (mode == "render" && argc == 3) {
    ok = RenderSheet(resources, 1, resources + "/cards.png") &&
         RenderSheet(resources, 2, resources + "/cards@2x.png") && RenderMark(resources) &&
         RenderIcons(resources);
  } else if (mode == "contact" && argc == 4) {
    ok = RenderContact(resources, QString::fromLocal8Bit(argv[3]));
  } else {
    return Usage();
  }
  return ok ? 0 : 1;
}
