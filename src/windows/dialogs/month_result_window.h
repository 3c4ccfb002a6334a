// The month result window: card points, dekiyaku, the month's score and the game totals of the
// three players, and the button that goes on to the next month or ends the game.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <array>

#include "flow/table_view.h"
#include "windows/shared/window_layout.h"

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

  // 内訳: unfolds (or folds again) below the rows how each player's month score is made up. It
  // stays unfolded for the months that follow.
  void ShowDetails(bool shown);
  bool DetailsShown() const { return detailsShown_; }

 private:
  void DescribeForReader();
  void FillDetails(const MonthSettlement& result);
  void FitDetails();

  // Each control's object name is its name in the window's design (Label1_0 .. Label5,
  // TorifudaScore0, DekiyakuItiran0, Score0, ProgressScore0, Line1, Command1, Command2).
  std::array<QLabel*, 3> playerNames_{};
  QLabel* torifudaCaption_ = nullptr;
  QLabel* monthScoreCaption_ = nullptr;
  QLabel* dekiyakuCaption_ = nullptr;
  QLabel* gameTotalCaption_ = nullptr;
  std::array<QLabel*, 3> torifudaScores_{};
  std::array<QLabel*, 3> dekiyakuLists_{};
  std::array<QLabel*, 3> monthScores_{};
  std::array<QLabel*, 3> gameTotals_{};
  QWidget* separator_ = nullptr;
  QPushButton* nextMonthButton_ = nullptr;
  QPushButton* endGameButton_ = nullptr;
  MonthResultChoice choice_ = MonthResultChoice::NextMonth;

  // 内訳 (the button Details; below the rows DetailsArea with DetailsReason and a column
  // Details0..2 for each player, whose lines are DetailsWhat<i>_<k> and DetailsPoints<i>_<k>).
  QPushButton* detailsButton_ = nullptr;
  QScrollArea* detailsArea_ = nullptr;
  QWidget* details_ = nullptr;
  QLabel* detailsReason_ = nullptr;
  std::array<QWidget*, 3> detailColumns_{};
  bool detailsShown_ = false;
};

}  // namespace yamagara
