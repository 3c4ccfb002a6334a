// A month's settlement, the next month's dealer and the end of the game.
#include "files/records_file.h"
#include "flow/game.h"
#include "scoring/card_points.h"

namespace yamagara {

void Game::SettleMonth() {
  const MonthSettlement settled = SettleMonthScores(table_, rules_);
  const bool lastMonth = settled.SettledMonth >= 12;
  if (keepRecords_) {
    ReportFailure(RecordTukiScores(appPath_, settled.Score), FileTask::RecordMonth);
    if (lastMonth) ReportFailure(RecordGameResult(appPath_, table_, rules_), FileTask::RecordGame);
  }
  table_.TukiNo = static_cast<std::int16_t>(table_.TukiNo + 1);
  if (events_) events_->OnSettle(settled, NextOyaOf(settled.Score, table_.OyaNo));
  view_.ShowMonthResult(settled, lastMonth);
  // The window offers only the one button its month allows.
  if (lastMonth)
    EndGame();
  else
    NextMonth(settled);
}

void Game::NextMonth(const MonthSettlement& settled) {
  view_.EnableMainWindow(false);
  table_.OyaNo = static_cast<std::int16_t>(NextOyaOf(settled.Score, table_.OyaNo));
  for (int p = 0; p < kPlayerCount; ++p) view_.HideOyaMark(p);
  view_.ShowOyaMark(table_.OyaNo);
  view_.SetTukiHyouzi(TukiText(table_.TukiNo));
  view_.SetProgressResult(ScoreLineText(table_));
  // The table takes no input until the new month is the human's: the deal and the computer
  // players' opening turns run with the window disabled, as in the first month.
  StartMonth();
  table_.GameState = kStateHumanToPlay;
  view_.EnableMainWindow(true);
  if (events_) events_->OnHumanToPlay();
}

void Game::EndGame() {
  view_.SetTukiHyouzi("終了");
  view_.SetProgressResult(ScoreLineText(table_));
  table_.GameState = kStateNoGame;
  std::array<std::int16_t, kPlayerCount> totals{};
  for (int p = 0; p < kPlayerCount; ++p) totals[p] = table_.Players[p].GameScore;
  if (events_) events_->OnGameEnd(totals, GamePlacings(totals));
  const GameResultChoice choice = view_.ShowGameResult(MakeGameResultRows(totals));
  view_.ClearTable();
  if (choice == GameResultChoice::RecordRoom) view_.ShowRecordRoom();
}

}  // namespace yamagara
