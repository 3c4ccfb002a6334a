/*
 * Ranks three final totals into display rows, highest first. A copy is sorted, ties are read from
 * the sorted values, and the players are then found again by matching their totals. Tied players
 * stand in player order.
 */
#include "scoring/game_result.h"

#include <cassert>
#include <utility>

namespace yamagara {

void SortAscending(std::span<std::int16_t> values, int count) {
  assert(count >= 0 && count <= static_cast<int>(values.size()));
  for (int i = 0; i + 1 < count; ++i) {
    int m = i;
    for (int j = i + 1; j < count; ++j)
      if (values[j] < values[m]) m = j;
    std::swap(values[i], values[m]);
  }
}

GameResultRows MakeGameResultRows(const std::array<std::int16_t, kPlayerCount>& totals) {
  std::array<std::int16_t, kPlayerCount> sorted = totals;
  SortAscending(sorted, kPlayerCount);
  const std::int16_t low = sorted[0], mid = sorted[1], high = sorted[2];

  GameResultRows rows;
  rows[0].Score = high;
  rows[1].Score = mid;
  rows[2].Score = low;

  // The two players other than `one`, in player order.
  auto others = [](int one) { return std::pair{one == 0 ? 1 : 0, one == 2 ? 1 : 2}; };
  auto firstWith = [&](std::int16_t v) {
    for (int p = 0; p < kPlayerCount; ++p)
      if (totals[p] == v) return p;
    return 0;
  };

  // Only the top row is marked as a draw; all three keep their score, with Placing 0 and Player
  // -1.
  if (low == mid && mid == high) {
    rows[0].Draw = true;
  } else if (mid == high) {
    // Totals 50, -100, 50 give the rows to players 0, 2 and 1, with placings 1, 1 and 3.
    rows[0].Placing = rows[1].Placing = 1;
    rows[2].Placing = 3;
    const int last = firstWith(low);
    const auto [a, b] = others(last);
    rows[0].Player = a;
    rows[1].Player = b;
    rows[2].Player = last;
  } else if (low == mid) {
    // Totals -30, 60, -30 give the rows to players 1, 0 and 2, with placings 1, 2 and 2.
    rows[0].Placing = 1;
    rows[1].Placing = rows[2].Placing = 2;
    const int top = firstWith(high);
    const auto [a, b] = others(top);
    rows[0].Player = top;
    rows[1].Player = a;
    rows[2].Player = b;
  } else {
    rows[0].Placing = 1;
    rows[1].Placing = 2;
    rows[2].Placing = 3;
    for (int p = 0; p < kPlayerCount; ++p) {
      // The three totals differ here, so each player lands on a row of their own.
      const int row = totals[p] == high ? 0 : totals[p] == mid ? 1 : 2;
      rows[row].Player = p;
    }
  }
  return rows;
}

}  // namespace yamagara
