// A game from its start: the Game itself, the new game and its first month.
#include "flow/game.h"

#include <chrono>
#include <utility>

#include "computer/yaku_tracking.h"
#include "files/rule_file.h"
#include "flow/game_sequence.h"

namespace yamagara {

Game::Game(TableView& view, Random& random, std::filesystem::path appPath, double displaySpeed)
    : view_(view),
      random_(random),
      appPath_(std::move(appPath)),
      displaySpeed_(displaySpeed),
      table_(ClearedTable()),
      search_(
          static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {
}

void Game::Wait(double multiple) { view_.PaceWait(multiple * displaySpeed_); }

void Game::ReportFailure(const FileStatus& status, FileTask task) {
  if (!status) view_.ReportFileFailure(task, status);
}

FileStatus Game::NewGame(bool discardSavedGame) {
  if (running_) return kBusy;
  Running running(running_);
  RuleSet rules;
  FileStatus loaded = LoadRuleSet(appPath_, rules);
  if (!loaded) {
    view_.ReportFileFailure(FileTask::LoadRulesForNewGame, loaded);
    return loaded;
  }
  if (discardSavedGame) {
    // A saved game that cannot be marked discarded (a read-only or full folder) stays in its
    // file for a later run; refusing the new game over it would leave the player nothing to
    // play. "保存ゲーム再開" is off either way, so it is never resumed over the new game.
    ReportFailure(ClearSavedGame(), FileTask::DiscardSavedGame);
  }
  table_.TukiNo = 1;
  view_.EnableMainWindow(false);
  view_.ClearTable();
  rules_ = rules;
  StartGame();
  return FileStatus::Ok();
}

void Game::NewGame(const RuleSet& rules) {
  if (running_) return;
  Running running(running_);
  table_.TukiNo = 1;
  view_.EnableMainWindow(false);
  view_.ClearTable();
  rules_ = rules;
  StartGame();
}

void Game::StartGame() {
  if (events_) events_->OnGameStart(rules_);
  BuildYakuPriority(table_, rules_);
  StartOyaKime();
  view_.ShowOyaMark(table_.OyaNo);
  view_.SetTukiHyouzi("１月");
  for (PlayerRecord& r : table_.Players) {
    r.GameScore = 0;
    r.DekiyakuCount.fill(0);
  }
  StartMonth();
  table_.GameState = kStateHumanToPlay;
  view_.EnableMainWindow(true);
  if (events_) events_->OnHumanToPlay();
}

}  // namespace yamagara
