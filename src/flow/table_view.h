// What the sequence of play tells and asks the screen, in the game's words: the cards moving from
// place to place, the cards framed for a player, the places shown as the table holds them, the
// dealer, the month and the scores, the pacing steps, the human's questions (a field card of two,
// a card of the dealer draw) and the results. How each of them looks is the view's alone. The Qt
// main window implements it; the simulator runs a silent one and the tests a recording one. The
// view decides no rule and never waits: each question returns at once, and the view answers it
// through the Game's On... operations, then or later.
#pragma once

#include <array>
#include <cstdint>

#include "files/record_file.h"
#include "model/table_state.h"
#include "scoring/game_result.h"
#include "scoring/month_settlement.h"

namespace yamagara {

using GameScores = std::array<std::int16_t, kPlayerCount>;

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

// Where a card lies on the table: a hand slot of a player, the stock, a field slot (empty, or
// over the field card there, which the card meets), or a player's pile of captured cards.
struct Place {
  enum class Kind { Hand, Stock, Field, OverFieldCard, Pile };
  Kind kind = Kind::Stock;
  int player = -1;  // of a hand or a pile
  int slot = -1;    // of a hand or of the field

  static Place InHand(int player, int slot) { return {Kind::Hand, player, slot}; }
  static Place OnStock() { return {Kind::Stock, -1, -1}; }
  static Place OnField(int slot) { return {Kind::Field, -1, slot}; }
  static Place OverFieldCard(int slot) { return {Kind::OverFieldCard, -1, slot}; }
  static Place PileOf(int player) { return {Kind::Pile, player, -1}; }
  bool operator==(const Place&) const = default;
};

// A card moved without a frame.
inline constexpr int kNoFrame = -1;

class TableView {
 public:
  virtual ~TableView() = default;

  // ---- pacing ----
  // A pacing step of `seconds` begins: the view calls Game::OnPaceDone once it has passed (a
  // step of 0 or less at once).
  virtual void Pace(double seconds) = 0;

  // ---- the places of the table, shown as the table now holds them ----
  // The twelve field slots, each showing its card or empty.
  virtual void DrawBafuda(const TableState& t) = 0;
  // The human's hand, face up, its empty slots empty.
  virtual void DrawTefuda(const TableState& t) = 0;
  // One player's captured cards, pile by pile.
  virtual void DrawToriFuda(const TableState& t, int player) = 0;
  // The computer hands, face down, their played slots empty (after a resume).
  virtual void CoverEmptyComTefuda(const TableState& t) = 0;

  // ---- cards moving and framed (nothing waits inside) ----
  // The card in field slot `slot` is framed for `player`: it is in play in that player's move
  // (one of two the played card may take, or one of four of a month on the dealt field).
  virtual void DrawBafudaFrame(int slot, int player) = 0;
  // The human's hand card in slot `slot` is framed for the human, who chooses what it takes.
  virtual void DrawTefudaFrame(int slot, int player) = 0;
  // `card` leaves `from` and lies at `to`, framed for `framedFor` there (kNoFrame: not framed).
  // The moves of a half turn: a card played from a hand slot or turned up from the stock (from
  // the stock to the stock: it lies face up on the stock) goes to an empty field slot, over the
  // field card it meets, or, the field being full, to its player's pile; a card that met a field
  // card goes with it from there to the pile, and the cards captured leave their field slots
  // for the pile. A hand card played, the stock card turned up or a card gone from the field no
  // longer shows where it was; a pile shows as the table now holds it.
  virtual void MoveFuda(FudaNo card, Place from, Place to, int framedFor) = 0;

  // ---- the table's fixed states ----
  // No game on the table: field, hands, captured cards and stock empty, no dealer marked, the
  // scores at zero and no month (ShowMonth 0).
  virtual void ClearTable() = 0;
  // A month begins: the captured cards and the field empty, the human's hand empty and the
  // computer hands full again (seven cards face down each).
  virtual void EmptyMonthPictures() = 0;
  // The stock lies face down: a new month, a resumed game.
  virtual void DrawYamafudaFaceDown() = 0;
  // The stock is used up at the month's end: nothing lies there.
  virtual void DrawYamafudaGone() = 0;

  // ---- the dealer, the month and the scores ----
  // `player` deals the month (or no longer does).
  virtual void ShowOyaMark(int player) = 0;
  virtual void HideOyaMark(int player) = 0;
  // The month being played, 1..12; `firstOfGame` for the first month of a game just begun.
  virtual void ShowMonth(int tukiNo, bool firstOfGame) = 0;
  // The game is over: no month any more.
  virtual void ShowGameOver() = 0;
  // The three players' game scores, players 0, 1, 2.
  virtual void ShowScores(const GameScores& scores) = 0;

  // ---- what the human may do ----
  // Whether the human may use the game menu (new game, save, resume, ...).
  virtual void EnableGameMenu(bool enabled) = 0;
  // Whether the human may play on the table: off while the game moves the cards by itself.
  virtual void EnableMainWindow(bool enabled) = 0;
  // The "保存ゲーム再開" item.
  virtual void EnableResumeItem(bool enabled) = 0;

  // The human is to choose one of the two matching field slots `first` and `second` (GameState
  // 2 meanwhile); the keyboard starts on `focus`, one of them. The clicks come to
  // Game::OnBafudaClick, which passes over any but the two; EndBafudaChoice follows the answer.
  virtual void AskBafudaChoice(int first, int second, int focus) = 0;
  // The human has chosen: the field takes no choice any more.
  virtual void EndBafudaChoice() = 0;
  // Step by step: `player`, a computer, has made a half turn, and the game waits until the human
  // says to go on (a click on the table, Space or Enter), which comes to Game::OnStepGo. The
  // menus stay as they are during the computer's turns; the table takes only that word.
  virtual void AskStepGo(int player) = 0;

  // ---- the dealer draw ----
  // Shows the dealer draw window, four cards face down and the name labels empty; the card
  // 0..3 the human picks goes to Game::OnOyaKimePick (any other number, the window closed
  // without a pick, leaves the pick to the game). The window stays open, its cards taking no
  // further picks, while the game turns the cards and names their takers, until CloseOyaKime.
  virtual void RunOyaKime() = 0;
  // Turns card `index` (0..3) face up, showing `card`.
  virtual void ShowOyaKimeFuda(int index, FudaNo card) = 0;
  // Card `index` (0..3) was taken by `player`: the view names them beside it.
  virtual void ShowOyaKimeTaker(int index, int player) = 0;
  // `player` deals: the view tells the human so and the game goes on once it has been told.
  virtual void AnnounceOya(int player) = 0;
  // The dealer draw is over: its window goes.
  virtual void CloseOyaKime() = 0;

  // ---- results and messages ----
  // The month result window; the button pressed goes to Game::OnMonthResultDone: "次の月" for
  // months 1..11, "１ゲーム終了です" after month 12 (`lastMonth`).
  virtual void ShowMonthResult(const MonthSettlement& result, bool lastMonth) = 0;
  // The game result window "このゲームの結果"; its button goes to Game::OnGameResultDone.
  virtual void ShowGameResult(const GameResultRows& rows) = 0;
  // The records window "記録室" (it reads the Record file itself).
  virtual void ShowRecordRoom() = 0;
  // A file failed the game while it did `task`; shown under "エラー".
  virtual void ReportFileFailure(FileTask task, const FileStatus& status) = 0;
};

// The three game scores of the table.
GameScores GameScoresOf(const TableState& t);

}  // namespace yamagara
