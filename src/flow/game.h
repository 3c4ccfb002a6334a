// The game in progress and the whole sequence of play: a new game with its dealer draw, the
// deal of each month, the turns, the month settlement, the end of the game, saving and
// resuming. The sequence never waits inside a call: it tells the table view what happened,
// asks the view or a seat for what it needs, and goes on when the answer comes (the On...
// operations below). The windows only call the public operations.
#pragma once

#include <array>
#include <filesystem>
#include <string_view>
#include <vector>

#include "computer/search_random.h"
#include "computer/seen_plays.h"
#include "files/game_events.h"
#include "files/record_file.h"
#include "flow/random.h"
#include "flow/seat.h"
#include "flow/sequence.h"
#include "flow/table_view.h"
#include "model/half_turn.h"
#include "model/rules.h"
#include "model/table_state.h"

namespace yamagara {

// What the sequence of play is waiting for.
enum class Awaiting {
  Nothing,      // no game, or the sequence is running
  Pace,         // the end of a pacing step
  Tefuda,       // a seat's hand card
  Bafuda,       // a seat's choice of one of two field cards
  OyaKimePick,  // the human's card in the dealer draw
  MonthResult,  // the month result window's button
  GameResult,   // the game result window's button
  StepGo,       // step by step: the human's word to go on after a computer's half turn
};

class Game;

// What a new game, a resume or a save from the game menu came to. While a turn is under way the
// game refuses them before any file is touched; otherwise `status` says how the files went.
struct GameFileResult {
  bool refused = false;  // a turn was under way: nothing was done
  FileStatus status;

  explicit operator bool() const { return !refused && status.ok; }
  static GameFileResult Refused() { return {true, {}}; }
};

// The computer players' seat: it answers at once, at the strength the rules give its player
// (always ordinary in a month's opening turns).
class ComputerSeat : public Seat {
 public:
  void AskTefuda(Game& game, int player) override;
  void AskBafuda(Game& game, const HalfTurn& plan) override;
};

// The human's seat: it answers when the window passes the human's double-click or click on.
class HumanSeat : public Seat {
 public:
  void AskTefuda(Game&, int) override {}
  void AskBafuda(Game& game, const HalfTurn& plan) override;
};

class Game {
 public:
  Game(TableView& view, Random& random, std::filesystem::path appPath, double displaySpeed);

  // ---- the game menu ----
  // "新規ゲーム": loads the rule set from the Rule file, runs the dealer draw and deals the
  // first month. With `discardSavedGame` (the player agreed to it) the saved game is cleared
  // once the rules are in hand. A Rule file that cannot be read is reported (and shown) and
  // nothing changes: the game in progress or the saved game stays as it was, since the new game
  // it was to make way for cannot start. A saved game that cannot be cleared is shown and stays
  // in its file, and the new game starts all the same (the status is then Ok).
  // A game in progress is dropped, wherever its sequence stood; while a turn is under way the
  // command is refused.
  GameFileResult NewGame(bool discardSavedGame = false);
  // The same with a rule set given instead of the Rule file (the simulator and tests).
  void NewGame(const RuleSet& rules);
  // "保存ゲーム再開": the saved game back on the table, the human to play. A damaged saved game
  // is refused with a message, cleared, and the table is left as it was. A resumed game whose
  // saved copy cannot be cleared goes on; the failure is shown and returned. Refused while a turn
  // is under way.
  GameFileResult ResumeGame();
  // Writes the table to the Progress file; only while the human is to play (refused otherwise).
  GameFileResult SaveGame();
  // Whether a saved game is present (creating an empty Progress file when there is none);
  // enables or disables "保存ゲーム再開" accordingly.
  FileStatus ProbeSavedGame(bool& present);
  // Marks the saved game absent and disables "保存ゲーム再開".
  FileStatus ClearSavedGame();
  // ここから打ち直す: a practice game played on from `table` (a kept game's table on which the
  // human is to play a hand card) under `rules`, `seen` the hand cards played in its month so
  // far. The rest of the month and the months after are played as in any game, but no month
  // of it goes to the Record file and it is never saved. Refused while a turn is under way;
  // the game in progress, if any, is dropped. The saved game is left as it is.
  GameFileResult PlayOnFrom(const TableState& table, const RuleSet& rules, const SeenPlays& seen);
  // Whether the game on the table is a practice game (until the next new game or resume).
  bool Practice() const { return practice_; }

  // ---- the answers that move the sequence on ----
  // Each returns at once, after the sequence has run as far as it can without another answer.
  // An answer to a question the sequence is not asking is ignored.
  // A double-click on the human's hand slot 0..6; taken when the human is to play and the slot
  // holds a card.
  void OnTefudaDoubleClick(int slot);
  // A click on field slot 0..11; taken when the human is to choose between two field cards and
  // it is one of them.
  void OnBafudaClick(int slot);
  // The pacing step the view was given has ended.
  void OnPaceDone();
  // The human's card 0..3 of the dealer draw; any other number (the window closed without a
  // pick) leaves the pick to chance.
  void OnOyaKimePick(int index);
  // Step by step: the human clicked the table or pressed Space or Enter after a computer
  // player's half turn, and the game goes on.
  void OnStepGo();
  // The month result window's button was pressed.
  void OnMonthResultDone(MonthResultChoice choice);
  // The game result window's button was pressed.
  void OnGameResultDone(GameResultChoice choice);
  // A seat's answers (Seat): the hand slot its player plays, the field slot it takes.
  void AnswerTefuda(int slot);
  void AnswerBafuda(int slot);

  // The seat of player 0..2 (by default the human's and two computer seats); the seat must
  // outlive the game.
  void SetSeat(int player, Seat& seat) { seats_[player] = &seat; }

  // ---- getters ----
  const TableState& Table() const { return table_; }
  const RuleSet& Rules() const { return rules_; }
  // The display speed, one wait unit in seconds; the game's own, read by the windows that
  // record it (the reference stays valid as long as the game).
  const double& DisplaySpeed() const { return displaySpeed_; }
  void SetDisplaySpeed(double seconds) { displaySpeed_ = seconds; }
  // Step by step: after each half turn of a player whose seat is not the human's, the game
  // waits for the human's word (TableView::AskStepGo, answered by OnStepGo). Off unless set.
  void SetStepByStep(bool on) { stepByStep_ = on; }
  bool StepByStep() const { return stepByStep_; }
  // What the sequence waits for now.
  Awaiting Pending() const { return awaiting_; }
  // Whether the sequence of play has run to its end (the game over) or none has begun.
  bool SequenceEnded() const { return sequence_.Done(); }
  const std::filesystem::path& AppPath() const { return appPath_; }
  // How often a card had to go to a full field since this Game was made.
  int FullFieldCount() const { return fullFieldCount_; }
  // The hand cards played so far this month, as everybody at the table saw them.
  const SeenPlays& Seen() const { return seen_; }

  // An observer of the game's events (the simulator's log and checks); may be null.
  void SetEvents(GameEvents* events) { events_ = events; }
  // Whether settlements write the Record file (on by default; the benchmark turns it off).
  void SetKeepRecords(bool keep) { keepRecords_ = keep; }
  // Seeds the master's look-ahead (by default from the clock), so that a seed replays its games.
  void SetSearchSeed(std::uint64_t seed) { search_.Seed(seed); }

 private:
  friend class ComputerSeat;
  friend class HumanSeat;

  // The sequence waits here on `what`: Put asks the view or a seat, which may answer at once
  // (the sequence then goes on without stopping) or later, through Answer.
  struct Question {
    Game& game;
    Awaiting what;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> at) {
      game.awaiting_ = what;
      game.asking_ = true;
      game.answered_ = false;
      game.Put(what);
      game.asking_ = false;
      if (game.answered_) return false;
      game.resumeAt_ = at;
      return true;
    }
    int await_resume() const noexcept { return game.answer_; }
  };
  Question Await(Awaiting what) { return Question{*this, what}; }
  void Put(Awaiting what);
  // A turn, a deal or a dealer draw is being played (GameState 1 or 2).
  bool TurnUnderWay() const;
  // Takes the answer to `what` and moves the sequence on; false when it is not being asked.
  bool Answer(Awaiting what, int value);
  // Starts `sequence` as the game's one sequence of play, dropping the one before.
  void Begin(Task (Game::*sequence)());

  Task PlayNewGame();
  Task PlayCycles();
  Task OyaKime();
  void ShuffleOyaKime();
  void ClearMonth();
  void DealMonth();
  Task TakeDealtFourFudas(BafudaMatch four);
  Task StartMonth();
  Task ComOpeningTurns(int oya);
  Task PlayTurn(int player, int slot);
  Task ComTurn(int player);
  Task PlayFromTefuda(int player, int slot);
  Task DrawFromYamafuda(int player);
  int ComChoose(int player);
  int ComChooseField(const HalfTurn& plan);
  Task AskChoice(HalfTurn& plan);
  void AskHumanChoice(const HalfTurn& plan);
  Task ShowMeeting(HalfTurn plan);
  void FinishHalfTurn(const HalfTurn& turn);
  // The wait for the human's word after a computer's half turn, in step-by-step mode.
  Task StepAfter(int player);
  // Settles the month; gives true when the game has ended with it.
  Task SettleMonth(bool& gameOver);
  Task NextMonth(MonthSettlement settled);
  Task EndGame();
  Question Wait(double multiple);
  // Tells the player what was not kept, and why.
  void ReportFailure(const FileStatus& status, FileTask task);

  TableView& view_;
  Random& random_;
  std::filesystem::path appPath_;
  double displaySpeed_;
  TableState table_;
  RuleSet rules_;
  SearchRandom search_;
  SeenPlays seen_;
  GameEvents* events_ = nullptr;
  bool keepRecords_ = true;
  bool practice_ = false;
  bool openingTurns_ = false;  // the month's opening turns, played at ordinary strength
  bool stepByStep_ = false;
  int fullFieldCount_ = 0;

  HumanSeat humanSeat_;
  ComputerSeat computerSeat_;
  std::array<Seat*, kPlayerCount> seats_{&humanSeat_, &computerSeat_, &computerSeat_};
  // What the question being asked is about.
  double paceSeconds_ = 0;
  int askedPlayer_ = -1;                  // the seat asked for a hand card
  int stepPlayer_ = -1;                   // the computer whose half turn waits for the human's word
  const HalfTurn* choicePlan_ = nullptr;  // the half turn a seat chooses a field card for
  const MonthSettlement* settled_ = nullptr;
  bool lastMonth_ = false;
  const GameResultRows* resultRows_ = nullptr;

  Task sequence_;
  Awaiting awaiting_ = Awaiting::Nothing;
  std::coroutine_handle<> resumeAt_;
  bool asking_ = false;    // a question is being put: an answer now does not resume
  bool answered_ = false;  // the question being put was answered at once
  int answer_ = -1;
};

}  // namespace yamagara
