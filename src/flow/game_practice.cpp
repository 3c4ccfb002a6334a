// A practice game: play on from a kept game's table, the human to play.
#include "computer/yaku_tracking.h"
#include "flow/game.h"

namespace yamagara {

GameFileResult Game::PlayOnFrom(const TableState& table, const RuleSet& rules,
                                const SeenPlays& seen) {
  if (TurnUnderWay()) return GameFileResult::Refused();
  table_ = table;
  SyncCardSets(table_);
  rules_ = rules;
  practice_ = true;
  BuildYakuPriority(table_, rules_);
  ResetYakuStatus(table_);
  seen_ = seen;
  // The flags of the dekiyaku made are set afresh at each settlement.
  for (PlayerRecord& r : table_.Players) r.Dekiyaku.fill(0);
  view_.EmptyMonthPictures();
  for (int p = 0; p < kPlayerCount; ++p) {
    view_.HideOyaMark(p);
    view_.DrawToriFuda(table_, p);
  }
  view_.ShowOyaMark(table_.OyaNo);
  view_.ShowMonth(table_.TukiNo, false);
  view_.ShowScores(GameScoresOf(table_));
  view_.DrawBafuda(table_);
  view_.DrawTefuda(table_);
  view_.CoverEmptyComTefuda(table_);
  view_.DrawYamafudaFaceDown();
  table_.GameState = kStateHumanToPlay;
  Begin(&Game::PlayCycles);
  view_.EnableGameMenu(true);
  view_.EnableMainWindow(true);
  if (events_) events_->OnHumanToPlay();
  return {};
}

}  // namespace yamagara
