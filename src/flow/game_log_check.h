// Reads a game log (tools/sim/FORMAT.md) and replays it by the game's own rules: every card
// dealt, played and drawn, every capture, every month's settlement and the end must be what the
// game would have made of them. The simulator's logs and the desktop game's games/*.jsonl pass.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/players.h"

namespace yamagara {

struct GameLogSummary {
  int Games = 0;  // games ended in the log
  int Months = 0;
  // The final totals of the last game.
  std::array<std::int16_t, kPlayerCount> LastTotals{};
};

// True when the whole text is well-formed and every line agrees with the replay; otherwise
// false, with `why` saying which line and what is wrong.
bool CheckGameLog(std::string_view text, GameLogSummary& summary, std::string& why);

}  // namespace yamagara
