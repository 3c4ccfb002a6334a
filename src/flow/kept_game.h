// A kept game (games/*.jsonl) read back for 振り返り: its log replayed by the game's own rules
// into the steps a player can look at, each with the table it left and its line in the play
// log's words, and the place from which a practice game is played on.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "computer/seen_plays.h"
#include "files/game_log.h"
#include "model/half_turn.h"
#include "model/rules.h"
#include "model/table_state.h"

namespace yamagara {

// What a step of a kept game shows.
enum class KeptStepKind {
  Start,   // the game line: the table before its first deal
  Deal,    // a month dealt
  Yonmai,  // four of a month on the dealt field, taken
  Half,    // a hand card played or the stock's card drawn
  Settle,  // the month settled
};

struct KeptStep {
  KeptStepKind Kind = KeptStepKind::Start;
  std::size_t Line = 0;  // the index of the log line the step comes from
  int Month = 0;         // 1..12; 0 for the start
  std::string Words;     // as the play log says it
  TableState Table;      // the table the step left
  HalfTurn Turn;         // of a half turn
  // The next thing played is the human's hand card: a practice game may start from this table.
  bool HumanChoice = false;
};

struct ReplayedGame {
  RuleSet Rules;
  GameMarks Marks;
  std::vector<std::string> Lines;  // the log's lines, without their line feeds
  std::vector<KeptStep> Steps;

  // The log of the game up to step `step` (its lines and those before, each with its line
  // feed): the start of a practice game's log.
  std::string LogUpTo(std::size_t step) const;
  // The hand cards played in the month of step `step` up to it, as the table saw them.
  SeenPlays SeenUpTo(std::size_t step) const;
  // The step where the month of step `step` is dealt, and where the next one is (Steps.size()
  // after the last month).
  std::size_t MonthStart(std::size_t step) const;
  std::size_t NextMonthStart(std::size_t step) const;
  // Where a practice game asked for at step `step` starts: the step itself when the human is to
  // play a hand card there; for one of the human's own half turns, the table before the hand
  // card of that turn (the stock being the same, the same card meets the same field cards and
  // draws the same card, so every choice of the turn, a choice of two field cards included, is
  // the human's again); Steps.size() for any other step.
  std::size_t PlayOnPoint(std::size_t step) const;
};

// Replays `text` as one whole game. False, with `why` naming the first line that is not what the
// game writes (or what is missing), for anything else: `game` is then left as it was.
bool ReadKeptGame(std::string_view text, ReplayedGame& game, std::string& why);

// Reads the file and replays it as ReadKeptGame does; a file that cannot be read, is not a
// regular file, or is larger than any game's log (kLargestSavedGameLog), is refused saying so.
bool LoadKeptGame(const std::filesystem::path& file, ReplayedGame& game, std::string& why);

// Each step's words said again in the language the core's texts speak now, from the game's own
// lines; everything else of `game` stays as it was.
void RewordKeptGame(ReplayedGame& game);

}  // namespace yamagara
