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
  rows[0].Score = std::to_string(high) + "点";
  rows[1].Score = std::to_string(mid) + "点";
  rows[2].Score = std::to_string(low) + "点";

  auto name = [](int p) { return std::string(PlayerNameOf(p)); };
  // The two players other than `one`, in player order.
  auto others = [](int one) { return std::pair{one == 0 ? 1 : 0, one == 2 ? 1 : 2}; };
  auto firstWith = [&](std::int16_t v) {
    for (int p = 0; p < kPlayerCount; ++p)
      if (totals[p] == v) return p;
    return 0;
  };

  if (low == mid && mid == high) {
    rows[0].Player = "引き分け";
  } else if (mid == high) {
    rows[0].Placing = rows[1].Placing = "１着：";
    rows[2].Placing = "３着：";
    const int last = firstWith(low);
    const auto [a, b] = others(last);
    rows[0].Player = name(a);
    rows[1].Player = name(b);
    rows[2].Player = name(last);
  } else if (low == mid) {
    rows[0].Placing = "１着：";
    rows[1].Placing = rows[2].Placing = "２着：";
    const int top = firstWith(high);
    const auto [a, b] = others(top);
    rows[0].Player = name(top);
    rows[1].Player = name(a);
    rows[2].Player = name(b);
  } else {
    rows[0].Placing = "１着：";
    rows[1].Placing = "２着：";
    rows[2].Placing = "３着：";
    for (int p = 0; p < kPlayerCount; ++p) {
      const int row = totals[p] == high ? 0 : totals[p] == mid ? 1 : 2;
      rows[row].Player = name(p);
    }
  }
  return rows;
}

}  // namespace yamagara
