// The 48 cards: numbering, months, places and where each image lies on the card sheet.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>

namespace yamagara {

using FudaNo = std::int16_t;

inline constexpr FudaNo kNoFuda = -1;  // an empty slot, everywhere
inline constexpr int kFudaCount = 48;
inline constexpr std::int16_t kTrue = -1;  // flags are -1 / 0 in memory and on disk
inline constexpr std::int16_t kFalse = 0;

constexpr bool IsFuda(int f) { return f >= 0 && f < kFudaCount; }

// Month 1..12 of a card.
constexpr int TukiOf(FudaNo f) {
  assert(IsFuda(f));
  return f / 4 + 1;
}

// Place 0..3 within its month.
constexpr int PlaceOf(FudaNo f) {
  assert(IsFuda(f));
  return f % 4;
}

// Two slot values hold cards of one month. -1 / 4 truncates to month 1's quotient, so an
// empty slot is excluded explicitly: it never matches anything.
constexpr bool SameTuki(FudaNo a, FudaNo b) {
  return a != kNoFuda && b != kNoFuda && a / 4 == b / 4;
}

// The first card of month m (1..12).
constexpr FudaNo FirstFudaOfTuki(int tuki) {
  assert(tuki >= 1 && tuki <= 12);
  return static_cast<FudaNo>(4 * tuki - 4);
}

// A card's points: place 0 is 10, place 1 is 5, places 2 and 3 are 1, except the 20-point cards
// 0, 8, 28, 40, 44, the 10-point cards 29 and 41, the 5-point card 42 and the 1-point card 45.
constexpr int FudaPointsOf(FudaNo f) {
  assert(IsFuda(f));
  switch (f) {
    case 0:
    case 8:
    case 28:
    case 40:
    case 44:
      return 20;
    case 29:
    case 41:
      return 10;
    case 42:
      return 5;
    case 45:
      return 1;
    default:
      break;
  }
  constexpr int kByPlace[4] = {10, 5, 1, 1};
  return kByPlace[f % 4];
}

}  // namespace yamagara
