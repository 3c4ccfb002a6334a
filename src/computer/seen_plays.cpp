#include "computer/seen_plays.h"

#include <cassert>

namespace yamagara {

TableState PublicViewOf(const TableState& t) {
  TableState v = t;
  for (PlayerRecord& p : v.Players) p.Tefuda.fill(kNoFuda);
  v.YamafudaCards.fill(kNoFuda);
  v.Sets.Tefuda = {};
  v.Sets.Yamafuda = 0;
  return v;
}

void SeenPlays::Record(const TableState& t, int player, int slot) {
  // A month holds seven plays a player; a table resumed or built by hand may bring more.
  if (count_ == static_cast<int>(plays_.size())) return;
  SeenPlay& p = plays_[count_++];
  p.Before = PublicViewOf(t);
  p.Player = player;
  p.Slot = slot;
  p.Card = t.Players[player].Tefuda[slot];
  assert(IsFuda(p.Card));
}

}  // namespace yamagara
