// The loss of each choice of a reviewed game, one bar a choice in the order played, coloured by
// its mark, the months marked off below. A click on a bar (or Enter on the bar chosen with the
// arrow keys) names that choice.
#pragma once

#include <QWidget>
#include <vector>

#include "flow/game_review.h"

namespace yamagara {

class LossChart : public QWidget {
  Q_OBJECT

 public:
  explicit LossChart(QWidget* parent = nullptr);

  void SetChoices(const std::vector<ReviewedChoice>& choices);
  // The bar of a choice, in the widget's coordinates; empty when there is no such choice.
  QRect BarRect(int index) const;
  int Current() const { return current_; }

 signals:
  // The index of the choice clicked.
  void ChoiceClicked(int index);

 protected:
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  QSize sizeHint() const override;

 private:
  void Retranslate();
  QRect Plot() const;
  double Highest() const;
  int IndexAt(const QPoint& p) const;
  void SetCurrent(int index);

  std::vector<ReviewedChoice> choices_;
  int current_ = -1;
};

}  // namespace yamagara
