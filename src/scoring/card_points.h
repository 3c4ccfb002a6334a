// What captured cards are worth: a card's points, whether a player took a card, the torifuda
// total, the month's dekiyaku points and the fuke test.
#pragma once

#include <cassert>
#include <cstdint>

#include "model/rules.h"
#include "model/table_state.h"

namespace yamagara {

// 20, 10, 5 or 1; 0 for an empty slot. The value also names the pile the card goes to.
constexpr std::int16_t FudaScore(FudaNo f) {
  return f == kNoFuda ? std::int16_t{0} : static_cast<std::int16_t>(FudaPointsOf(f));
}

// Whether some slot of the player's captured piles holds the value: for an empty slot or an
// impossible value, which no card set holds.
std::int16_t PilesHoldValue(const TableState& t, int player, FudaNo f);

// -1 if the card lies in any of the player's captured piles, else 0. The computer players ask
// this question thousands of times a month: the player's captured set answers it.
inline std::int16_t HasTorifuda(const TableState& t, int player, FudaNo f) {
  assert(player >= 0 && player < kPlayerCount);
  if (!IsFuda(f)) return PilesHoldValue(t, player, f);
  return (t.Sets.Torifuda[player] & FudaBit(f)) != 0 ? kTrue : kFalse;
}

// The points of the player's captured cards, 0..264.
std::int16_t TorifudaTotal(const TableState& t, int player);

// The points of the dekiyaku the player made this month (flags set by the detection).
std::int16_t DekiyakuTotal(const TableState& t, const RuleSet& rules, int player);

// With fuke played, the first player (0, 1, 2) whose torifuda total is 20 or less; else -1.
int FukePlayer(const TableState& t, const RuleSet& rules);

}  // namespace yamagara
