#include "windows/shared/window_support.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace yamagara {

int PointTwentiethsPerPixel() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
  if (dpi <= 0) return 15;
  return std::max(1, static_cast<int>(std::lround(1440.0 / dpi)));
}

int FontPoints(int designPoints) { return PointTwentiethsPerPixel() * designPoints / 15; }

namespace {
double displayScale = 1.0;
}

double DisplayScale() { return displayScale; }

void SetDisplayScale(double scale) { displayScale = scale > 0 ? scale : 1.0; }

int Scaled(int designPixels) { return static_cast<int>(std::lround(designPixels * displayScale)); }

double ScaledFontPoints(int designPoints) { return FontPoints(designPoints) * displayScale; }

void PlaceControl(QWidget* control, int width, int height, int left, int top) {
  const int x = Scaled(left), y = Scaled(top);
  // A one-pixel line stays at least one pixel thick when shrunk.
  auto span = [](int from, int length) {
    return length > 0 ? std::max(1, Scaled(from + length) - Scaled(from)) : length;
  };
  control->resize(span(left, width), span(top, height));
  control->move(x, y);
}

void InstallFontSubstitutions() {
  QFont::insertSubstitution(QString::fromUtf8(kMsPMincho), QStringLiteral("IPAPMincho"));
  QFont::insertSubstitution(QString::fromUtf8(kMsPGothic), QStringLiteral("IPAPGothic"));
  QFont::insertSubstitution(QString::fromUtf8(kMsMincho), QStringLiteral("IPAMincho"));
  QFont::insertSubstitution(QString::fromUtf8(kMsGothic), QStringLiteral("IPAGothic"));
  QFont::insertSubstitution(QString::fromUtf8(kTimesNewRoman), QStringLiteral("Liberation Serif"));
}

QFont GameFont(const char* face, int designPoints, bool bold) {
  QFont f(QString::fromUtf8(face));
  f.setPointSizeF(ScaledFontPoints(designPoints));
  f.setBold(bold);
  return f;
}

QColor ColorFromBgr(std::uint32_t bgr) {
  return QColor(static_cast<int>(bgr & 0xff), static_cast<int>((bgr >> 8) & 0xff),
                static_cast<int>((bgr >> 16) & 0xff));
}

QIcon GameIcon() {
  static const QIcon icon = [] {
    QIcon i;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
      const QString path = QStringLiteral(":/icons/yamagara-%1.png").arg(size);
      if (QFile::exists(path)) i.addFile(path, QSize(size, size));
    }
    return i;
  }();
  return icon;
}

namespace {

// The box is made as wide as the longest line of its text, so that each line stays one line:
// left alone, Qt wraps any text wider than half the screen (at most 500 pixels) mid-sentence.
// Only a line wider than the screen allows is still wrapped.
// A message in the style's message font at the size the table is shown at, so that at 200 % it
// is not a little box of small print in the middle of large cards.
void ScaleMessageFont(QMessageBox& box) {
  if (DisplayScale() == 1.0) return;
  QFont font = QApplication::font("QMessageBox");
  if (font.pointSizeF() > 0)
    font.setPointSizeF(font.pointSizeF() * DisplayScale());
  else if (font.pixelSize() > 0)
    font.setPixelSize(Scaled(font.pixelSize()));
  box.setFont(font);
}

void KeepLinesWhole(QMessageBox& box, const QString& text) {
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (!label) return;
  const QFontMetrics metrics(label->font());
  int widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n')))
    widest = std::max(widest, metrics.horizontalAdvance(line));
  const QScreen* screen = QGuiApplication::primaryScreen();
  const int room = screen ? screen->availableGeometry().width() - 120 : widest;
  label->setMinimumWidth(std::min(widest + 2 * label->margin() + 2, room));
}

}  // namespace

QString CutOutsideText(const QString& text) {
  const QStringList lines = text.split(QLatin1Char('\n'));
  QStringList kept;
  for (const QString& line : lines) {
    if (kept.size() == kOutsideTextLines) {
      kept << QStringLiteral("…");
      break;
    }
    // Counted in characters, so that a pair of surrogates is never split.
    const QList<uint> characters = line.toUcs4();
    if (characters.size() <= kOutsideTextLineLength) {
      kept << line;
      continue;
    }
    kept << QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()),
                              kOutsideTextLineLength) +
                QStringLiteral("…");
  }
  return kept.join(QLatin1Char('\n'));
}

MessageAnswer AskMessage(QWidget* parent, const QString& title, const QString& text,
                         MessageButtons buttons, MessageAnswer defaultButton, bool exclamation) {
  QMessageBox box(parent);
  box.setWindowTitle(title);
  // Every message is plain text: a launcher's or a system's words with "<" in them are shown
  // as written, never as headings, links or pictures.
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  box.setWindowIcon(GameIcon());
  box.setIcon(exclamation ? QMessageBox::Warning : QMessageBox::NoIcon);
  box.setWindowModality(Qt::ApplicationModal);
  ScaleMessageFont(box);
  KeepLinesWhole(box, text);

  struct Choice {
    MessageAnswer answer;
    QMessageBox::ButtonRole role;
    const char* text;
  };
  std::vector<Choice> choices;
  switch (buttons) {
    case MessageButtons::Ok:
      choices = {
          {MessageAnswer::Ok, QMessageBox::AcceptRole, QT_TRANSLATE_NOOP("WindowSupport", "OK")}};
      break;
    case MessageButtons::OkCancel:
      choices = {
          {MessageAnswer::Ok, QMessageBox::AcceptRole, QT_TRANSLATE_NOOP("WindowSupport", "OK")},
          {MessageAnswer::Cancel, QMessageBox::RejectRole,
           QT_TRANSLATE_NOOP("WindowSupport", "キャンセル")}};
      break;
    case MessageButtons::YesNoCancel:
      choices = {
          {MessageAnswer::Yes, QMessageBox::YesRole, QT_TRANSLATE_NOOP("WindowSupport", "はい")},
          {MessageAnswer::No, QMessageBox::NoRole, QT_TRANSLATE_NOOP("WindowSupport", "いいえ")},
          {MessageAnswer::Cancel, QMessageBox::RejectRole,
           QT_TRANSLATE_NOOP("WindowSupport", "キャンセル")}};
      break;
  }
  std::vector<QPushButton*> pushButtons;
  for (const Choice& c : choices) {
    QPushButton* b = box.addButton(QCoreApplication::translate("WindowSupport", c.text), c.role);
    pushButtons.push_back(b);
    if (c.answer == defaultButton) box.setDefaultButton(b);
  }
  // Escape and the close box answer Cancel where there is one, else OK.
  box.setEscapeButton(pushButtons.back());
  box.exec();
  for (std::size_t i = 0; i < choices.size(); ++i)
    if (box.clickedButton() == pushButtons[i]) return choices[i].answer;
  return choices.back().answer;
}

}  // namespace yamagara
