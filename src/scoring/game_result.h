// The end of a game: the final totals ranked with ties shared, as the rows of the game result
// window (the records count placings with GamePlacings of scoring/records.h).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "model/players.h"

namespace yamagara {

// The first `count` values in place, ascending; a selection sort that takes the first of equal
// smallest values.
void SortAscending(std::span<std::int16_t> values, int count);

// One row of the game result window, first place at the top.
struct GameResultRow {
  std::string Placing;  // "１着：", "２着：", "３着：" or empty
  std::string Player;   // a name, "引き分け" or empty
  std::string Score;    // "120点"

  bool operator==(const GameResultRow&) const = default;
};

using GameResultRows = std::array<GameResultRow, kPlayerCount>;

GameResultRows MakeGameResultRows(const std::array<std::int16_t, kPlayerCount>& totals);

}  // namespace yamagara
