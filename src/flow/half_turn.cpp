// The field and the captured piles: which field cards a card meets and where taken cards go.
#include "flow/half_turn.h"

#include <cassert>
#include <span>

#include "scoring/card_points.h"

namespace yamagara {

BafudaMatch MatchBafuda(const TableState& t, FudaNo card) {
  BafudaMatch m;
  for (int slot = 0; slot < kBafudaSlots; ++slot)
    if (SameTuki(t.BafudaCards[slot], card) && m.Count < 4) m.Slots[m.Count++] = slot;
  return m;
}

int ComChooseBafuda(const TableState& t, int first, int second) {
  return FudaScore(t.BafudaCards[first]) > FudaScore(t.BafudaCards[second]) ? first : second;
}

void AppendToPile(TableState& t, int player, FudaNo card) {
  const std::span<FudaNo> pile = PileFor(t.Players[player], card);
  for (FudaNo& slot : pile) {
    if (slot == kNoFuda) {
      slot = card;
      return;
    }
  }
  // Each pile has a slot for every card of its value, so this cannot be reached.
  assert(false && "captured pile overflow");
}

void TakeFudas(TableState& t, int player, const std::vector<FudaNo>& cards) {
  for (FudaNo card : cards) AppendToPile(t, player, card);
}

int LowestEmptyBafuda(const TableState& t) {
  for (int slot = 0; slot < kBafudaSlots; ++slot)
    if (t.BafudaCards[slot] == kNoFuda) return slot;
  return -1;
}

}  // namespace yamagara
