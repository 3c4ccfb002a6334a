// Sets of cards as 48-bit masks, one bit a card (bit n is card n): the hands, the captured cards,
// the field and the stock as a search asks after them, with the masks of a month and of a value.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "model/cards.h"
#include "model/players.h"

namespace yamagara {

using FudaMask = std::uint64_t;

inline constexpr FudaMask kAllFuda = (FudaMask{1} << kFudaCount) - 1;

// The card's bit; no bit for an empty slot or an impossible value.
constexpr FudaMask FudaBit(int f) { return IsFuda(f) ? FudaMask{1} << f : FudaMask{0}; }

constexpr FudaMask MaskOf(std::span<const FudaNo> cards) {
  FudaMask m = 0;
  for (FudaNo f : cards) m |= FudaBit(f);
  return m;
}

// The four cards of month 1..12: a month's cards are four neighbouring bits.
constexpr FudaMask TukiMask(int tuki) { return FudaMask{0xF} << (4 * (tuki - 1)); }

// The cards worth the points (20, 10, 5 or 1).
constexpr FudaMask PointsMask(int points) {
  FudaMask m = 0;
  for (int f = 0; f < kFudaCount; ++f)
    if (FudaPointsOf(static_cast<FudaNo>(f)) == points) m |= FudaBit(f);
  return m;
}

inline constexpr FudaMask kHikariFuda = PointsMask(20);
inline constexpr FudaMask kTaneFuda = PointsMask(10);
inline constexpr FudaMask kTanzakuFuda = PointsMask(5);
inline constexpr FudaMask kKasuFuda = PointsMask(1);

// How many cards the set holds. Written out rather than left to the processor's count
// instruction, which the baseline x86-64 target the game is built for lacks.
constexpr int CardCount(FudaMask m) {
  m = m - ((m >> 1) & 0x5555555555555555ULL);
  m = (m & 0x3333333333333333ULL) + ((m >> 2) & 0x3333333333333333ULL);
  m = (m + (m >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
  return static_cast<int>((m * 0x0101010101010101ULL) >> 56);
}

// The lowest card of a set that is not empty.
constexpr FudaNo LowestFuda(FudaMask m) { return static_cast<FudaNo>(__builtin_ctzll(m)); }

// Where every card lies, as the search asks it. The arrays of the table stay the truth (the
// files and the view read them); these follow them, so a search can test and count in a step.
struct CardSets {
  std::array<FudaMask, kPlayerCount> Tefuda{};    // each player's hand
  std::array<FudaMask, kPlayerCount> Torifuda{};  // each player's captured cards, all four piles
  FudaMask Bafuda = 0;                            // the field
  FudaMask Yamafuda = 0;                          // the stock, below its count

  bool operator==(const CardSets&) const = default;

  // Everybody's captured cards.
  FudaMask Captured() const { return Torifuda[0] | Torifuda[1] | Torifuda[2]; }
};

}  // namespace yamagara
