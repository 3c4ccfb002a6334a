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
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <string>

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

bool WriteText(const QString& path, const std::string& text) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  const auto written = f.write(text.data(), static_cast<qint64>(text.size()));
  return written == static_cast<qint64>(text.size());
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
bool RenderSheet(const QString& resources, int scale, const QString& out) {
  QImage sheet(kColumns * kCardW * scale, kRows * kCardH * scale, QImage::Format_RGB32);
  sheet.fill(QColor(QString::fromLatin1(kGround)));
  QPainter painter(&sheet);
  painter.setRenderHint(QPainter::Antialiasing);
  for (int n = 0; n < 48; ++n) {
    QSvgRenderer svg(CardFile(resources, n));
    const QRectF where((n / 4) * kCardW * scale, (n % 4) * kCardH * scale, kCardW * scale,
                       kCardH * scale);
    // A picture may reach past its card's edge; the neighbours must not receive it.
    painter.setClipRect(where);
    if (!Render(svg, painter, where, CardFile(resources, n))) return false;
  }
  painter.end();
  const QImage indexed = sheet.convertToFormat(QImage::Format_Indexed8, DeckPalette());
  if (!indexed.save(out, "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
    return false;
  }
  return true;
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
  return mark.convertToFormat(QImage::Format_Grayscale8).save(resources + "/oyamark.png", "PNG");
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
    if (!out.save(resources + QStringLiteral("/icons/yamagara-%1.png").arg(size), "PNG")) {
      return false;
    }
    if (size == 256 && !out.save(resources + "/icons/yamagara.png", "PNG")) return false;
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
  painter.end();
  return contact.save(out, "PNG");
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
