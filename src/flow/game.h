// The game in progress and the whole sequence of play: a new game with its dealer draw, the
// deal of each month, the turns, the month settlement, the end of the game, saving and
// resuming. Every drawing step and wait goes through the table view; the windows only call the
// public operations below.
#pragma once

#include <array>
#include <filesystem>
#include <string_view>
#include <vector>

#include "computer/search_random.h"
#include "computer/seen_plays.h"
#include "files/record_file.h"
#include "flow/game_events.h"
#include "flow/random.h"
#include "flow/table_view.h"
#include "model/half_turn.h"
#include "model/rules.h"
#include "model/table_state.h"

namespace yamagara {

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
  // While a new game or a turn is under way (nested in its waits) the game operations below
  // refuse or ignore the call.
  FileStatus NewGame(bool discardSavedGame = false);
  // The same with a rule set given instead of the Rule file (the simulator and tests).
  void NewGame(const RuleSet& rules);
  // "保存ゲーム再開": the saved game back on the table, the human to play. A damaged saved game
  // is refused with a message, cleared, and the table is left as it was. A resumed game whose
  // saved copy cannot be cleared goes on; the failure is shown and returned.
  FileStatus ResumeGame();
  // Writes the table to the Progress file; only while the human is to play.
  FileStatus SaveGame();
  // Whether a saved game is present (creating an empty Progress file when there is none);
  // enables or disables "保存ゲーム再開" accordingly.
  FileStatus ProbeSavedGame(bool& present);
  // Marks the saved game absent and disables "保存ゲーム再開".
  FileStatus ClearSavedGame();

  // ---- the table ----
  // A double-click on the human's hand slot 0..6; ignored unless the human is to play and the
  // slot holds a card. Returns when the human is to play again or the game has ended.
  void OnTefudaDoubleClick(int slot);

  // ---- getters ----
  const TableState& Table() const { return table_; }
  const RuleSet& Rules() const { return rules_; }
  // The display speed, one wait unit in seconds; the game's own, read by the windows that
  // record it (the reference stays valid as long as the game).
  const double& DisplaySpeed() const { return displaySpeed_; }
  void SetDisplaySpeed(double seconds) { displaySpeed_ = seconds; }
  // Whether a new game or a turn cycle is under way (the deal, the dealer draw, the turns, the
  // settlement): the table takes no new command then and the window may not close.
  bool Busy() const { return running_; }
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
  void StartGame();
  void StartOyaKime();
  void RevealOyaKime(int humanPick);
  void ClearMonth();
  void DealMonth();
  void TakeDealtFourFudas(const BafudaMatch& four);
  void StartMonth();
  void ComOpeningTurns(int oya);
  void PlayTurn(int player, int slot);
  void PlayFromTefuda(int player, int slot, std::uint32_t colour);
  void DrawFromYamafuda(int player, std::uint32_t colour);
  int ChooseBafuda(int player, int first, int second);
  int ComChoose(int player);
  void AskChoice(HalfTurn& plan);
  void ShowMeeting(const HalfTurn& plan, std::uint32_t colour);
  void FinishHalfTurn(const HalfTurn& turn);
  void SettleMonth();
  void NextMonth(const MonthSettlement& settled);
  void EndGame();
  void Wait(double multiple);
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
  bool running_ = false;       // a new game or a turn cycle is under way
  bool openingTurns_ = false;  // the month's opening turns, played at ordinary strength
  int fullFieldCount_ = 0;
};

}  // namespace yamagara
