// A month's settlement, the next month's dealer and the end of the game.
#include "files/records_file.h"
#include "flow/game.h"
#include "scoring/card_points.h"

namespace yamagara {

Task Game::SettleMonth(bool& gameOver) {
  const MonthSettlement settled = SettleMonthScores(table_, rules_);
  const bool lastMonth = settled.SettledMonth >= 12;
  // A practice game is no game of the records.
  if (keepRecords_ && !practice_) {
    ReportFailure(RecordTukiScores(appPath_, settled.Score), FileTask::RecordMonth);
    if (lastMonth) ReportFailure(RecordGameResult(appPath_, table_, rules_), FileTask::RecordGame);
  }
  table_.TukiNo = static_cast<std::int16_t>(table_.TukiNo + 1);
  if (events_) events_->OnSettle(settled, NextOyaOf(settled.Score, table_.OyaNo));
  settled_ = &settled;
  lastMonth_ = lastMonth;
  co_await Await(Awaiting::MonthResult);
  settled_ = nullptr;
  // The window offers only the one button its month allows.
  gameOver = lastMonth;
  if (lastMonth)
    co_await EndGame();
  else
    co_await NextMonth(settled);
}

Task Game::NextMonth(MonthSettlement settled) {
  view_.EnableMainWindow(false);
  table_.OyaNo = static_cast<std::int16_t>(NextOyaOf(settled.Score, table_.OyaNo));
  for (int p = 0; p < kPlayerCount; ++p) view_.HideOyaMark(p);
  view_.ShowOyaMark(table_.OyaNo);
  view_.ShowMonth(table_.TukiNo, false);
  view_.ShowScores(GameScoresOf(table_));
  // The table takes no input until the new month is the human's: the deal and the computer
  // players' opening turns run with the window disabled, as in the first month.
  co_await StartMonth();
}

Task Game::EndGame() {
  view_.ShowGameOver();
  view_.ShowScores(GameScoresOf(table_));
  table_.GameState = kStateNoGame;
  std::array<std::int16_t, kPlayerCount> totals{};
  for (int p = 0; p < kPlayerCount; ++p) totals[p] = table_.Players[p].GameScore;
  if (events_) events_->OnGameEnd(totals, GamePlacings(totals));
  const GameResultRows rows = MakeGameResultRows(totals);
  resultRows_ = &rows;
  const auto choice = static_cast<GameResultChoice>(co_await Await(Awaiting::GameResult));
  resultRows_ = nullptr;
  view_.ClearTable();
  if (choice == GameResultChoice::RecordRoom) view_.ShowRecordRoom();
}

}  // namespace yamagara
