// What the sequence of play tells and asks the screen: every drawing step of the table, the
// pacing steps, the human's questions (a field card of two, a card of the dealer draw) and the
// results. The Qt main window implements it; the simulator runs a silent one and the tests a
// recording one. The view decides no rule and never waits: each question returns at once, and
// the view answers it through the Game's On... operations, then or later.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/record_file.h"
#include "model/table_state.h"
#include "scoring/game_result.h"
#include "scoring/month_settlement.h"

namespace yamagara {

enum class MonthResultChoice {
  NextMonth,  // "次の月"
  EndGame,    // "１ゲーム終了です"
};

enum class GameResultChoice {
  Ok,          // "O.K."
  RecordRoom,  // "記録室を見る"
};

// What the game was doing when a file failed it; the view tells the player in its own words.
enum class FileTask {
  LoadRulesForNewGame,  // the "Rule" file at a new game: the game does not start
  DiscardSavedGame,     // clearing the saved game before a new game: the new game starts
  ClearResumedGame,     // clearing the saved game once resumed: the game goes on
  ResumeSavedGame,      // reading the saved game: nothing is put on the table
  SetDamagedGameAside,  // renaming a saved game that cannot be resumed
  RecordMonth,          // the month's scores in "Record": the game goes on
  RecordGame,           // the game's result in "Record": the game goes on
};

class TableView {
 public:
  virtual ~TableView() = default;

  // ---- pacing ----
  // A pacing step of `seconds` begins: the view calls Game::OnPaceDone once it has passed (a
  // step of 0 or less at once).
  virtual void Pace(double seconds) = 0;

  // ---- redraws from the table ----
  // All twelve field slots: each emptied, then its card drawn at (0, 0).
  virtual void DrawBafuda(const TableState& t) = 0;
  // The human's hand, face up; empty slots emptied.
  virtual void DrawTefuda(const TableState& t) = 0;
  // One player's captured-card panel.
  virtual void DrawToriFuda(const TableState& t, int player) = 0;
  // Paints the computer hands' empty slots in the table colour (after a resume).
  virtual void CoverEmptyComTefuda(const TableState& t) = 0;

  // ---- framing and showing cards (no waiting inside) ----
  // A three-pixel frame around the card at the origin of field slot `slot`.
  virtual void DrawBafudaFrame(int slot, std::uint32_t colour) = 0;
  // The same frame around the human's hand card in slot `slot`.
  virtual void DrawTefudaFrame(int slot, std::uint32_t colour) = 0;
  // Erases everything drawn in field slot `slot` (card and frames): the slot shows empty.
  virtual void EraseBafuda(int slot) = 0;
  // The drawn card over the face-down stock at (5, 10), framed.
  virtual void ShowDrawnFuda(FudaNo card, std::uint32_t colour) = 0;
  // A card over field slot `slot` at (10, 15), framed.
  virtual void ShowFudaOnBafuda(FudaNo card, int slot, std::uint32_t colour) = 0;

  // ---- fixed steps ----
  // Field, hands, panels and stock emptied, dealer marks hidden, the score line at zeros and
  // the month display "0月".
  virtual void ClearTable() = 0;
  // The pictures a month's start empties: the three captured panels, the twelve field slots
  // and all 21 hand pictures (the computer hands show seven card backs again).
  virtual void EmptyMonthPictures() = 0;
  // Stock face down: emptied, then a black 60 x 80 box.
  virtual void DrawYamafudaFaceDown() = 0;
  // Stock gone at the month's end: the whole picture in the table colour.
  virtual void DrawYamafudaGone() = 0;
  // A computer player's played hand slot painted in the table colour.
  virtual void EraseComTefuda(int player, int slot) = 0;

  // ---- labels and marks ----
  virtual void ShowOyaMark(int player) = 0;
  virtual void HideOyaMark(int player) = 0;
  // TukiHyouzi: "１月", "5月", "0月", "終了" (see TukiText).
  virtual void SetTukiHyouzi(std::string_view text) = 0;
  // ProgressResult: the score line (see ScoreLineText).
  virtual void SetProgressResult(std::string_view text) = 0;

  // ---- what the human may do ----
  virtual void EnableGameMenu(bool enabled) = 0;
  virtual void EnableMainWindow(bool enabled) = 0;
  // The "保存ゲーム再開" item.
  virtual void EnableResumeItem(bool enabled) = 0;

  // The human is to choose one of the two matching field slots `first` and `second` (GameState
  // 2 meanwhile); the keyboard starts on `focus`, one of them. The clicks come to
  // Game::OnBafudaClick, which passes over any but the two; EndBafudaChoice follows the answer.
  virtual void AskBafudaChoice(int first, int second, int focus) = 0;
  virtual void EndBafudaChoice() = 0;

  // ---- the dealer draw ----
  // Shows the dealer draw window, four cards face down and the name labels empty; the card
  // 0..3 the human picks goes to Game::OnOyaKimePick (any other number, the window closed
  // without a pick, leaves the pick to the game). The window stays open, its cards taking no
  // further picks, while the game turns the cards and names their takers, until CloseOyaKime.
  virtual void RunOyaKime() = 0;
  // Turns card `index` (0..3) face up, showing `card`.
  virtual void ShowOyaKimeFuda(int index, FudaNo card) = 0;
  // The name label beside card `index`.
  virtual void SetOyaKimePlayer(int index, std::string_view name) = 0;
  virtual void CloseOyaKime() = 0;

  // ---- results and messages ----
  // The month result window; the button pressed goes to Game::OnMonthResultDone: "次の月" for
  // months 1..11, "１ゲーム終了です" after month 12 (`lastMonth`).
  virtual void ShowMonthResult(const MonthSettlement& result, bool lastMonth) = 0;
  // The game result window "このゲームの結果"; its button goes to Game::OnGameResultDone.
  virtual void ShowGameResult(const GameResultRows& rows) = 0;
  // The records window "記録室" (it reads the Record file itself).
  virtual void ShowRecordRoom() = 0;
  // A modal message with an OK button: the dealer announcements under "親", failures under
  // "エラー".
  virtual void ShowMessage(std::string_view title, std::string_view text) = 0;
  // A file failed the game while it did `task`; shown under "エラー".
  virtual void ReportFileFailure(FileTask task, const FileStatus& status) = 0;
};

// "人間： 0点    弥次朗兵衛： 0点    喜多八： 0点" from the three game scores.
std::string ScoreLineText(const TableState& t);

// The month in plain digits followed by "月" ("5月"); a new game shows its first month as
// "１月" instead.
std::string TukiText(int tukiNo);

}  // namespace yamagara
