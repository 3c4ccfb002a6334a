// The end of a game: the final totals ranked with ties shared, as the rows of the game result
// window (the records count placings with GamePlacings of scoring/records.h).
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "model/players.h"

namespace yamagara {

// The first `count` values in place, ascending; a selection sort that takes the first of equal
// smallest values.
void SortAscending(std::span<std::int16_t> values, int count);

// One row of the game result window, first place at the top.
struct GameResultRow {
  int Placing = 0;         // 1..3; 0 when the row shows no placing (a three-way draw)
  int Player = -1;         // the player named on the row; -1 when no one is
  bool Draw = false;       // the row tells a three-way draw in place of a name
  std::int16_t Score = 0;  // a final total, highest on the top row

  bool operator==(const GameResultRow&) const = default;
};

using GameResultRows = std::array<GameResultRow, kPlayerCount>;

GameResultRows MakeGameResultRows(const std::array<std::int16_t, kPlayerCount>& totals);

}  // namespace yamagara
