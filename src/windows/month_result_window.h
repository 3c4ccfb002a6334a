// The month result window: card points, dekiyaku, the month's score and the game totals of the
// three players, and the button that goes on to the next month or ends the game.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <array>

#include "flow/table_view.h"
#include "windows/window_layout.h"

namespace yamagara {

class MonthResult : public GameDialog {
  Q_OBJECT

 public:
  explicit MonthResult(QWidget* parent);

  // Places the window and every control and sets their fonts, as each month does.
  void LayoutMonthResult();

  // Fills the window with one month's settlement; after the twelfth month only
  // "１ゲーム終了です" is offered.
  void Fill(const MonthSettlement& result, bool lastMonth);

  // Shows the window modally until one of its buttons is pressed, then hides it.
  MonthResultChoice Run();

 private:
  std::array<QLabel*, 3> label1_{};
  QLabel* label2_ = nullptr;
  QLabel* label3_ = nullptr;
  QLabel* label4_ = nullptr;
  QLabel* label5_ = nullptr;
  std::array<QLabel*, 3> torifudaScore_{};
  std::array<QLabel*, 3> dekiyakuItiran_{};
  std::array<QLabel*, 3> score_{};
  std::array<QLabel*, 3> progressScore_{};
  QWidget* line1_ = nullptr;
  QPushButton* command1_ = nullptr;
  QPushButton* command2_ = nullptr;
  MonthResultChoice choice_ = MonthResultChoice::NextMonth;
};

}  // namespace yamagara
