// A folder of kept games for the library's benchmarks: real games played by the game's own
// sequence, the computer players' choice in seat 0, each logged as the desktop game keeps it.
#pragma once

#include <filesystem>
#include <functional>

#include "model/rules.h"

namespace yamagara::bench {

// Writes `count` game files into `games` (made if missing), named as the game names its files,
// each a copy of one of `distinct` games played anew; `vary` sets the rules of the n-th of those
// games before it starts.
void KeepRealGames(const std::filesystem::path& games, int count, int distinct,
                   const std::function<void(RuleSet& rules, int n)>& vary);

}  // namespace yamagara::bench
