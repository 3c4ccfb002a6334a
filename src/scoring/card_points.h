// What captured cards are worth: a card's points, whether a player took a card, the torifuda
// total, the month's dekiyaku points and the fuke test.
#pragma once

#include <cstdint>

#include "model/rules.h"
#include "model/table_state.h"

namespace yamagara {

// 20, 10, 5 or 1; 0 for an empty slot. The value also names the pile the card goes to.
constexpr std::int16_t FudaScore(FudaNo f) {
  return f == kNoFuda ? std::int16_t{0} : static_cast<std::int16_t>(FudaPointsOf(f));
}

// -1 if the card lies in any of the player's captured piles, else 0.
std::int16_t HasTorifuda(const TableState& t, int player, FudaNo f);

// The points of the player's captured cards, 0..264.
std::int16_t TorifudaTotal(const TableState& t, int player);

// The points of the dekiyaku the player made this month (flags set by the detection).
std::int16_t DekiyakuTotal(const TableState& t, const RuleSet& rules, int player);

// With fuke played, the first player (0, 1, 2) whose torifuda total is 20 or less; else -1.
int FukePlayer(const TableState& t, const RuleSet& rules);

}  // namespace yamagara
