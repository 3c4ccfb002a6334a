// The saved game: saving while the human is to play, probing, clearing and resuming.
#include "computer/yaku_tracking.h"
#include "flow/game.h"
#include "flow/saved_game.h"
#include "scoring/records.h"

namespace yamagara {

GameFileResult Game::SaveGame() {
  // A practice game never takes the place of a saved game.
  if (table_.GameState != kStateHumanToPlay || practice_) return GameFileResult::Refused();
  FileStatus saved = yamagara::SaveGame(appPath_, table_, rules_);
  if (saved && events_) events_->OnSaved();
  return {false, saved};
}

FileStatus Game::ProbeSavedGame(bool& present) {
  FileStatus status = yamagara::ProbeSavedGame(appPath_, present);
  view_.EnableResumeItem(status && present);
  return status;
}

FileStatus Game::ClearSavedGame() {
  FileStatus status = yamagara::ClearSavedGame(appPath_);
  view_.EnableResumeItem(false);
  return status;
}

GameFileResult Game::ResumeGame() {
  // A turn being played is finished first: the menu offers the command only between turns.
  if (TurnUnderWay()) return GameFileResult::Refused();
  FileStatus loaded = LoadSavedGame(appPath_, table_, rules_);
  if (!loaded) {
    view_.ReportFileFailure(FileTask::ResumeSavedGame, loaded);
    // A record that holds no playable table is put aside under a name of its own, so that it is
    // offered no more and nothing of it is lost; one that cannot be read is kept for a later try.
    if (loaded.fault == FileFault::Damaged) {
      ReportFailure(SetSavedGameAside(appPath_), FileTask::SetDamagedGameAside);
      view_.EnableResumeItem(false);
    }
    return {false, loaded};
  }
  practice_ = false;
  BuildYakuPriority(table_, rules_);
  ResetYakuStatus(table_);
  // The plays before the save are not in the file: the month is remembered from here on.
  seen_.Clear();
  for (PlayerRecord& r : table_.Players) r.Dekiyaku.fill(0);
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
  if (events_) {
    events_->OnResume();
    events_->OnHumanToPlay();
  }
  Begin(&Game::PlayCycles);
  // The game is on the table whatever happens now; a saved game that cannot be marked resumed
  // (a read-only or full folder) is offered again at the next start, and the player is told.
  FileStatus cleared = ClearSavedGame();
  ReportFailure(cleared, FileTask::ClearResumedGame);
  return {false, cleared};
}

}  // namespace yamagara
