// Reads a game log (tools/sim/FORMAT.md) and replays it by the game's own rules: every card
// dealt, played and drawn, every capture, every month's settlement and the end must be what the
// game would have made of them, in the order the game writes them. The simulator's logs and the
// desktop game's games/*.jsonl pass; anything the game would not have written is refused with the
// number of the line it is on.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "files/game_events.h"
#include "files/game_log.h"
#include "model/half_turn.h"
#include "model/players.h"
#include "model/rules.h"
#include "model/table_state.h"

namespace yamagara {

// The longest line a log may hold. The game's longest (a game line) is about 300 bytes; a longer
// line is refused as soon as it is seen, so that reading a log takes little memory whatever it
// holds.
inline constexpr std::size_t kLongestLogLine = std::size_t{64} * 1024;

struct GameLogSummary {
  int Games = 0;  // games ended in the log
  int Months = 0;
  // The final totals of the last game.
  std::array<std::int16_t, kPlayerCount> LastTotals{};
};

// What a replay shows, line by line, to whoever follows it: each line once it is accepted, the
// table as the line found it. A line that a later check refuses is never shown.
class GameLogWatcher {
 public:
  virtual ~GameLogWatcher() = default;
  // A game line: the game's number and how seat 0 played it ("human", "ordinary", ...).
  virtual void GameBegins(std::int64_t line, std::int64_t game, const std::string& seat0,
                          const RuleSet& rules) = 0;
  // A month dealt: the table after the deal, before any four of a month is taken.
  virtual void MonthDealt(std::int64_t line, const TableState& t) = 0;
  // A hand card or a draw: the table before it, and the half turn with its choice of two field
  // cards (if it had one) made as the log says.
  virtual void HalfTurnPlayed(std::int64_t line, const TableState& before,
                              const HalfTurn& played) = 0;
  // The month settled: the table at its end and seat by seat the month's points.
  virtual void MonthSettled(std::int64_t line, const TableState& t,
                            const std::array<std::int16_t, kPlayerCount>& score) = 0;
  // The game's end line.
  virtual void GameEnds(std::int64_t line, const std::array<std::int16_t, kPlayerCount>& total) = 0;
};

// A log read piece by piece, as it comes from a file or a pipe: only the line being read is held.
class GameLogCheck {
 public:
  GameLogCheck();
  ~GameLogCheck();
  GameLogCheck(const GameLogCheck&) = delete;
  GameLogCheck& operator=(const GameLogCheck&) = delete;

  // The next bytes of the log, cut anywhere. False from the first refused line on.
  bool Feed(std::string_view bytes);
  // The end of the log: true when everything fed was whole games, each line what the game writes.
  bool Finish();
  // "line N: what is wrong" once something was refused.
  const std::string& Why() const;
  const GameLogSummary& Summary() const;
  // Shows every accepted line from now on to `watcher` (null: to nobody).
  void Watch(GameLogWatcher* watcher);

  // Told of every game event the lines fed make, as the game tells them while it plays: the game
  // line, the dealer draw, each deal, four of a month taken, each half turn (the table already
  // updated), each settlement and the end. Nothing is told of a refused line.
  void SetEvents(GameEvents* events);
  // The table, the rules and the marks of the game the lines fed so far have reached.
  const TableState& Table() const;
  const RuleSet& Rules() const;
  const GameMarks& Marks() const;

 private:
  friend bool ReplayGameInProgress(std::string_view log, TableState& table, RuleSet& rules,
                                   std::string& why);
  struct State;
  std::unique_ptr<State> s_;
};

// True when the whole text is well-formed and every line agrees with the replay; otherwise
// false, with `why` saying which line and what is wrong.
bool CheckGameLog(std::string_view text, GameLogSummary& summary, std::string& why);

// The log of a game still being played, as it stands when the game is saved: one game's lines,
// no end, the last line leaving the human to play a hand card. On success `table` holds what the
// log decides of the table it reached (hands, field, stock, captured cards, dekiyaku counts,
// scores, month and dealer) and `rules` the game's rules; otherwise `why` says which line is not
// what the game would have written, or what is missing.
bool ReplayGameInProgress(std::string_view log, TableState& table, RuleSet& rules,
                          std::string& why);

}  // namespace yamagara
