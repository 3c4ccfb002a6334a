// Builds tables in which players have captured given cards.
#pragma once

#include <initializer_list>

#include "model/table_state.h"
#include "scoring/card_points.h"

namespace yamagara::testing {

inline TableState EmptyTable() {
  // Only the card slots are filled here; the other members keep TableState's defaults.
  TableState t;
  for (auto& p : t.Players) {
    p.Tefuda.fill(kNoFuda);
    p.Hikari.fill(kNoFuda);
    p.Tane.fill(kNoFuda);
    p.Tanzaku.fill(kNoFuda);
    p.Kasu.fill(kNoFuda);
  }
  t.BafudaCards.fill(kNoFuda);
  t.YamafudaCards.fill(kNoFuda);
  return t;
}

template <std::size_t N>
void Append(std::array<FudaNo, N>& pile, FudaNo f) {
  // The first free slot is taken, so a pile filled from empty has no gaps. A full pile stays
  // unchanged.
  for (auto& s : pile)
    if (s == kNoFuda) {
      s = f;
      return;
    }
}

// Files each card into the player's pile of its value.
inline void Capture(TableState& t, int player, std::initializer_list<int> cards) {
  // The card is only added to a pile: it is not taken from a hand, the field or the stock, and
  // t.Sets is not updated.
  PlayerRecord& r = t.Players[player];
  for (int c : cards) {
    const auto f = static_cast<FudaNo>(c);
    switch (FudaScore(f)) {
      case 20:
        Append(r.Hikari, f);
        break;
      case 10:
        Append(r.Tane, f);
        break;
      case 5:
        Append(r.Tanzaku, f);
        break;
      default:
        Append(r.Kasu, f);
        break;
    }
  }
}

}  // namespace yamagara::testing
