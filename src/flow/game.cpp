// A game from its start: the Game itself, its questions and answers, the new game and its first
// month.
#include "flow/game.h"

#include <cassert>
#include <chrono>
#include <utility>

#include "computer/yaku_tracking.h"
#include "files/rule_file.h"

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

Game::Question Game::Wait(double multiple) {
  paceSeconds_ = multiple * displaySpeed_;
  return Await(Awaiting::Pace);
}

void Game::Put(Awaiting what) {
  switch (what) {
    case Awaiting::Pace:
      view_.Pace(paceSeconds_);
      break;
    case Awaiting::Tefuda:
      seats_[askedPlayer_]->AskTefuda(*this, askedPlayer_);
      break;
    case Awaiting::Bafuda:
      seats_[choicePlan_->Player]->AskBafuda(*this, *choicePlan_);
      break;
    case Awaiting::OyaKimePick:
      view_.RunOyaKime();
      break;
    case Awaiting::MonthResult:
      view_.ShowMonthResult(*settled_, lastMonth_);
      break;
    case Awaiting::GameResult:
      view_.ShowGameResult(*resultRows_);
      break;
    case Awaiting::StepGo:
      view_.AskStepGo(stepPlayer_);
      break;
    case Awaiting::Nothing:
      break;
  }
}

bool Game::Answer(Awaiting what, int value) {
  if (awaiting_ != what) return false;
  awaiting_ = Awaiting::Nothing;
  answer_ = value;
  if (asking_) {
    // Answered while being asked: the sequence goes on from the question itself.
    answered_ = true;
    return true;
  }
  std::exchange(resumeAt_, {}).resume();
  return true;
}

void Game::Begin(Task (Game::*sequence)()) {
  // A sequence is replaced only where it waits for the human, or after its end.
  assert(!asking_);
  // The sequence before is dropped where it waits.
  awaiting_ = Awaiting::Nothing;
  resumeAt_ = {};
  askedPlayer_ = -1;
  choicePlan_ = nullptr;
  stepPlayer_ = -1;
  openingTurns_ = false;
  sequence_ = Task();
  sequence_ = (this->*sequence)();
}

void Game::OnTefudaDoubleClick(int slot) {
  if (seats_[kHuman] != &humanSeat_ || askedPlayer_ != kHuman) return;
  if (table_.GameState != kStateHumanToPlay) return;
  AnswerTefuda(slot);
}

void Game::OnBafudaClick(int slot) {
  if (table_.GameState != kStateChooseBafuda || seats_[kHuman] != &humanSeat_) return;
  if (slot < 0 || slot >= kBafudaSlots) return;
  AnswerBafuda(slot);
}

void Game::AnswerTefuda(int slot) {
  if (awaiting_ != Awaiting::Tefuda || slot < 0 || slot >= kTefudaSlots) return;
  if (table_.Players[askedPlayer_].Tefuda[slot] == kNoFuda) return;
  Answer(Awaiting::Tefuda, slot);
}

void Game::AnswerBafuda(int slot) {
  if (awaiting_ != Awaiting::Bafuda) return;
  // A click on another field card is passed over; the choice waits on.
  if (slot != choicePlan_->Match.Slots[0] && slot != choicePlan_->Match.Slots[1]) return;
  Answer(Awaiting::Bafuda, slot);
}

void Game::OnPaceDone() { Answer(Awaiting::Pace, 0); }

void Game::OnStepGo() { Answer(Awaiting::StepGo, 0); }

void Game::OnOyaKimePick(int index) { Answer(Awaiting::OyaKimePick, index); }

void Game::OnMonthResultDone(MonthResultChoice choice) {
  Answer(Awaiting::MonthResult, static_cast<int>(choice));
}

void Game::OnGameResultDone(GameResultChoice choice) {
  Answer(Awaiting::GameResult, static_cast<int>(choice));
}

void Game::ReportFailure(const FileStatus& status, FileTask task) {
  if (!status) view_.ReportFileFailure(task, status);
}

bool Game::TurnUnderWay() const {
  return table_.GameState == kStateBusy || table_.GameState == kStateChooseBafuda;
}

GameFileResult Game::NewGame(bool discardSavedGame) {
  // The game menu offers a new game only between turns and with no game on.
  if (TurnUnderWay()) return GameFileResult::Refused();
  RuleSet rules;
  FileStatus loaded = LoadRuleSet(appPath_, rules);
  if (!loaded) {
    view_.ReportFileFailure(FileTask::LoadRulesForNewGame, loaded);
    return {false, loaded};
  }
  if (discardSavedGame) {
    // A saved game that cannot be marked discarded (a read-only or full folder) stays in its
    // file for a later run; refusing the new game over it would leave the player nothing to
    // play. "保存ゲーム再開" is off either way, so it is never resumed over the new game.
    ReportFailure(ClearSavedGame(), FileTask::DiscardSavedGame);
  }
  NewGame(rules);
  return {};
}

void Game::NewGame(const RuleSet& rules) {
  if (TurnUnderWay()) return;
  rules_ = rules;
  practice_ = false;
  Begin(&Game::PlayNewGame);
}

Task Game::PlayNewGame() {
  // The game before is gone: nothing of the table takes a command until the first month is
  // the human's.
  table_.GameState = kStateBusy;
  table_.TukiNo = 1;
  view_.EnableMainWindow(false);
  view_.ClearTable();
  if (events_) events_->OnGameStart(rules_);
  BuildYakuPriority(table_, rules_);
  co_await OyaKime();
  view_.ShowOyaMark(table_.OyaNo);
  view_.ShowMonth(1, true);
  for (PlayerRecord& r : table_.Players) {
    r.GameScore = 0;
    r.DekiyakuCount.fill(0);
  }
  co_await StartMonth();
  co_await PlayCycles();
}

}  // namespace yamagara
