// The game log in JSON Lines, one object per line (tools/sim/FORMAT.md): written by the
// simulator for its runs and by the desktop game for every game it finishes.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "files/game_events.h"
#include "model/rules.h"
#include "model/table_state.h"

namespace yamagara {

class GameLogWriter : public GameEvents {
 public:
  // `table` is the game's own table, read for the dekiyaku flags at each settlement; `seat0`
  // says who played seat 0 ("human" for the desktop game).
  GameLogWriter(const TableState& table, std::string seat0, std::ostream& out);

  // A new output, for a game resumed over the log kept so far.
  void SetOutput(std::ostream& out) { out_ = &out; }
  // The number the next game line gets, less one.
  void SetGamesWritten(int games) { games_ = games; }

  void OnGameStart(const RuleSet& rules) override;
  void OnOyaKime(const std::array<std::int16_t, 4>& cards, const std::array<int, 3>& picks,
                 int oya) override;
  void OnDeal(int month, int oya, const std::array<FudaNo, kFudaCount>& deck) override;
  void OnYonmai(int taker, const std::array<FudaNo, 4>& cards) override;
  void OnHalfTurn(const HalfTurn& turn) override;
  void OnSettle(const MonthSettlement& settled, int nextOya) override;
  void OnGameEnd(const std::array<std::int16_t, kPlayerCount>& totals,
                 const std::array<int, kPlayerCount>& placings) override;

 private:
  void Line(const std::string& s);

  const TableState& table_;
  std::string seat0_;
  std::ostream* out_;
  int games_ = 0;
};

// What a game line may say of its game besides the rules, each mark written only when it holds,
// so that an ordinary game's line is as it always was: a practice game played on from a kept
// game's table ("practice":true), a game in which 名人's hint was shown ("assisted":true).
struct GameMarks {
  bool Practice = false;
  bool Assisted = false;

  bool operator==(const GameMarks&) const = default;
};

// `log` with its first line, a game line, carrying `marks` as well as the marks it has: each mark
// it lacks goes before the line's last brace. A log that does not start with a game line, and
// one that has every mark asked for, come back as they are.
std::string MarkedGameLog(std::string_view log, GameMarks marks);

// "fuke", "nocontest", "amesima", "ordinary".
std::string_view SettlementModeName(SettlementMode mode);

}  // namespace yamagara
