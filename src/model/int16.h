// 16-bit arithmetic for scores and counters: totals saturate at the 16-bit limits instead of
// wrapping, so an extreme rule set can never turn a winner's total negative.
#pragma once

#include <cstdint>
#include <limits>

namespace yamagara {

constexpr std::int16_t Saturate16(long long v) {
  if (v > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
  if (v < std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
  return static_cast<std::int16_t>(v);
}

constexpr std::int16_t Add16(std::int16_t a, long long b) { return Saturate16(a + b); }

}  // namespace yamagara
