// The field and the captured piles: which field cards a card meets, the computer players' pick
// of two, and where taken cards go.
#pragma once

#include <array>
#include <vector>

#include "model/table_state.h"

namespace yamagara {

// Field slots holding cards of a card's month, in ascending slot order; -1 past the count.
struct BafudaMatch {
  std::array<int, 4> Slots{-1, -1, -1, -1};
  int Count = 0;
};

BafudaMatch MatchBafuda(const TableState& t, FudaNo card);

// Of two matching field slots (in slot order) the one with the more valuable card; equal
// values go to the second.
int ComChooseBafuda(const TableState& t, int first, int second);

// The card goes into the first empty slot of the player's pile of its value.
void AppendToPile(TableState& t, int player, FudaNo card);

// The cards go into the player's piles by value, in list order.
void TakeFudas(TableState& t, int player, const std::vector<FudaNo>& cards);

// The lowest empty field slot; -1 when all twelve hold a card.
int LowestEmptyBafuda(const TableState& t);

}  // namespace yamagara
