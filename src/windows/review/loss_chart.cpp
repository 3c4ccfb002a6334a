/*
 * Draws one column per choice over the widget's width, with heights relative to the largest loss.
 * BarRect turns an index into a place and IndexAt turns a point into an index; both work from Plot
 * and the number of choices, so a change to the geometry must keep them in step. Mouse and arrow
 * keys move current_, and a click or Enter emits ChoiceClicked.
 */
#include "windows/review/loss_chart.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace yamagara {
namespace {

QColor MarkColor(ChoiceMark mark) {
  switch (mark) {
    case ChoiceMark::Best:
      return QColor(0x3a, 0x8f, 0x3a);
    case ChoiceMark::Inexact:
      return QColor(0x9a, 0x9a, 0x4a);
    case ChoiceMark::Dubious:
      return QColor(0xe0, 0x90, 0x20);
    case ChoiceMark::Blunder:
      return QColor(0xc8, 0x28, 0x28);
  }
  return Qt::gray;
}

constexpr int kMargin = 6;
constexpr int kMonthRow = 14;  // below the bars, the months

}  // namespace

LossChart::LossChart(QWidget* parent) : QWidget(parent) {
  // Focus by Tab or by click is what lets the arrow keys reach the chart.
  setFocusPolicy(Qt::StrongFocus);
  setMinimumHeight(90);
  Retranslate();
}

void LossChart::Retranslate() {
  setAccessibleName(tr("選択ごとの損失"));
  setToolTip(tr("選択ごとの損失（点）。棒をクリックするとその手へ移ります"));
}

void LossChart::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) Retranslate();
}

void LossChart::SetChoices(const std::vector<ReviewedChoice>& choices) {
  choices_ = choices;
  // The old index may not exist in the new list, so the selection is dropped.
  current_ = -1;
  update();
}

QSize LossChart::sizeHint() const { return {600, 120}; }

// At the hinted size of 600 x 120 this leaves 588 x 94 for the bars.
QRect LossChart::Plot() const {
  return rect().adjusted(kMargin, kMargin, -kMargin, -kMargin - kMonthRow);
}

double LossChart::Highest() const {
  // Starting from 1 avoids a division by zero when no choice lost anything, and keeps trifling
  // losses small: if the largest is 0.5, its bar fills half the height.
  double most = 1;
  for (const ReviewedChoice& c : choices_) most = std::max(most, c.ChosenOption().Loss);
  return most;
}

QRect LossChart::BarRect(int index) const {
  if (index < 0 || index >= static_cast<int>(choices_.size())) return {};
  const QRect plot = Plot();
  const double width = static_cast<double>(plot.width()) / static_cast<double>(choices_.size());
  // Both edges come from the same formula, so a bar starts where the one before it ends. With 100
  // choices on 588 pixels the width is 5.88: bar 0 covers offsets 0 to 4 and bar 1 starts at 5.
  const int left = plot.left() + static_cast<int>(index * width);
  const int right = plot.left() + static_cast<int>((index + 1) * width);
  // Every bar at least two pixels high, so that a best choice can be clicked too.
  const double loss = choices_[index].ChosenOption().Loss;
  const int height = std::max(2, static_cast<int>(loss / Highest() * plot.height()));
  return QRect(QPoint(left, plot.bottom() - height + 1),
               QPoint(std::max(left, right - 1), plot.bottom()));
}

// Any height inside the plot counts, so a low bar can be picked by clicking above it. With 4
// choices on 588 pixels, offset 300 gives 300 * 4 / 588 = 2.04, index 2.
int LossChart::IndexAt(const QPoint& p) const {
  const QRect plot = Plot();
  if (choices_.empty() || p.x() < plot.left() || p.x() > plot.right() || p.y() < plot.top() ||
      p.y() > plot.bottom())
    return -1;
  const int n = static_cast<int>(choices_.size());
  return std::clamp(static_cast<int>(static_cast<double>(p.x() - plot.left()) * n / plot.width()),
                    0, n - 1);
}

// Does not check the index; the callers pass one that is already within the list.
void LossChart::SetCurrent(int index) {
  current_ = index;
  update();
}

void LossChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().base());
  const QRect plot = Plot();
  painter.setPen(palette().mid().color());
  painter.drawLine(plot.bottomLeft(), plot.bottomRight());
  // No month is 0, so the first choice always opens a month. A divider appears wherever the month
  // differs from that of the choice before, which relies on the choices being in playing order.
  int month = 0;
  for (int i = 0; i < static_cast<int>(choices_.size()); ++i) {
    const QRect bar = BarRect(i);
    if (choices_[i].Month != month) {
      month = choices_[i].Month;
      painter.setPen(palette().mid().color());
      painter.drawLine(bar.left(), plot.top(), bar.left(), plot.bottom() + kMonthRow);
      painter.setPen(palette().text().color());
      painter.drawText(QRect(bar.left() + 2, plot.bottom() + 1, 40, kMonthRow),
                       Qt::AlignLeft | Qt::AlignVCenter, QString::number(month));
    }
    painter.fillRect(bar, MarkColor(choices_[i].Mark));
    if (i == current_) {
      painter.setPen(palette().highlight().color());
      painter.drawRect(bar.adjusted(-1, -1, 0, 0));
    }
  }
}

void LossChart::mousePressEvent(QMouseEvent* event) {
  const int index = IndexAt(event->position().toPoint());
  if (event->button() != Qt::LeftButton || index < 0) return QWidget::mousePressEvent(event);
  SetCurrent(index);
  emit ChoiceClicked(index);
}

void LossChart::keyPressEvent(QKeyEvent* event) {
  const int n = static_cast<int>(choices_.size());
  if (n == 0) return QWidget::keyPressEvent(event);
  switch (event->key()) {
    case Qt::Key_Left:
      // With nothing chosen yet, current_ is -1 and either arrow lands on the first bar.
      SetCurrent(std::max(0, current_ - 1));
      return;
    case Qt::Key_Right:
      SetCurrent(std::min(n - 1, current_ + 1));
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (current_ >= 0) emit ChoiceClicked(current_);
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

}  // namespace yamagara
