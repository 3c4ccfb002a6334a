#include "windows/shared/text_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QVariant>
#include <QWidget>
#include <algorithm>

#include "windows/shared/game_language.h"

namespace yamagara {
namespace {

constexpr double kSmallestPoints = 4.0;

// The room a control's text has, and its text; no room for a control that holds no text.
struct TextRoom {
  QString text;
  int width = 0;
  int height = 0;
  bool wraps = false;
};

bool RoomOf(const QWidget* control, TextRoom& room) {
  if (auto* label = qobject_cast<const QLabel*>(control)) {
    if (label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
      return false;
    room.text = label->text();
    const QRect r = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                   -label->margin(), -label->margin());
    room.width = r.width();
    room.height = r.height();
    room.wraps = label->wordWrap();
    return true;
  }
  if (auto* box = qobject_cast<const QGroupBox*>(control)) {
    room.text = box->title();
    // The caption sits on the frame's top line, 6 pixels in and padded by 2 on each side.
    room.width = box->width() - 6 - 4;
    return true;
  }
  if (auto* button = qobject_cast<const QAbstractButton*>(control)) {
    room.text = button->text();
    if (qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button)) {
      const QStyle* style = button->style();
      const bool check = qobject_cast<const QCheckBox*>(button) != nullptr;
      const int indicator =
          style->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth,
                             nullptr, button) +
          style->pixelMetric(
              check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing, nullptr,
              button);
      room.width = button->width() - indicator;
    } else {
      // A push button's caption keeps clear of its edges.
      room.width = button->contentsRect().width() - 4;
    }
    return true;
  }
  return false;
}

bool Fits(const TextRoom& room, const QFont& font) {
  if (room.text.trimmed().isEmpty()) return true;
  const QFontMetrics metrics(font);
  const QStringList lines = room.text.split(QLatin1Char('\n'));
  if (!room.wraps) {
    for (const QString& line : lines)
      if (metrics.horizontalAdvance(line) > room.width) return false;
    return true;
  }
  // Wrapped: no word wider than the label, and all the lines within its height.
  for (const QString& word : room.text.split(QRegularExpression(QStringLiteral("\\s+"))))
    if (metrics.horizontalAdvance(word) > room.width) return false;
  const QRect needed = metrics.boundingRect(QRect(0, 0, room.width, 1 << 20),
                                            Qt::TextWordWrap | Qt::AlignLeft, room.text);
  return needed.height() <= room.height;
}

}  // namespace

bool TextFits(const QWidget* control) {
  TextRoom room;
  return !RoomOf(control, room) || Fits(room, control->font());
}

QStringList TextsNotFitting(const QWidget* root) {
  QStringList found;
  QList<const QWidget*> controls{root};
  for (const QWidget* w : root->findChildren<QWidget*>()) controls << w;
  for (const QWidget* w : controls) {
    if (!w->isVisibleTo(root->window()) && w != root) continue;
    if (!TextFits(w)) {
      TextRoom room;
      RoomOf(w, room);
      found << QStringLiteral("%1 (%2 px): %3").arg(w->objectName()).arg(room.width).arg(room.text);
    }
  }
  return found;
}

namespace {

void Shrink(QWidget* control, QFont font) {
  TextRoom room;
  if (!RoomOf(control, room) || font.pointSizeF() <= 0 || Fits(room, font)) return;
  while (!Fits(room, font) && font.pointSizeF() > kSmallestPoints)
    font.setPointSizeF(std::max(kSmallestPoints, font.pointSizeF() - 0.5));
  control->setFont(font);
}

}  // namespace

void FitText(QWidget* control, const QFont& designed) {
  control->setFont(designed);
  if (CurrentLanguage() != QLatin1String("ja")) Shrink(control, designed);
}

void FitTexts(QWidget* root) {
  // A control made smaller here remembers its designed font and the one it was given, so that
  // a later fitting (another text, another language) starts again from the designed size; a
  // font set since by the window's own layout is the designed one from then on.
  static const char* const kDesigned = "yamagaraDesignedFont";
  static const char* const kFitted = "yamagaraFittedFont";
  const bool japanese = CurrentLanguage() == QLatin1String("ja");
  QList<QWidget*> controls{root};
  for (QWidget* w : root->findChildren<QWidget*>()) controls << w;
  for (QWidget* w : controls) {
    const QVariant designed = w->property(kDesigned);
    QFont start = w->font();
    if (designed.isValid() && w->property(kFitted).value<QFont>() == start)
      start = designed.value<QFont>();
    w->setProperty(kDesigned, QVariant());
    w->setProperty(kFitted, QVariant());
    if (w->font() != start) w->setFont(start);
    if (japanese) continue;
    Shrink(w, start);
    if (w->font() != start) {
      w->setProperty(kDesigned, start);
      w->setProperty(kFitted, w->font());
    }
  }
}

}  // namespace yamagara
