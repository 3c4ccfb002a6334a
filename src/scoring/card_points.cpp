/*
 * Scores the captured piles from the table's slots rather than its card sets. The fuke test builds
 * on the torifuda total, while the dekiyaku total only reads flags, so detection must have run
 * before it.
 */
#include "scoring/card_points.h"

#include <cassert>
#include <span>

#include "model/int16.h"

namespace yamagara {
namespace {

bool PileHolds(std::span<const FudaNo> pile, FudaNo f) {
  for (FudaNo slot : pile)
    if (slot == f) return true;
  return false;
}

// Stops at the first empty slot, so a pile must be filled from slot 0 without gaps; a card behind
// a gap would score nothing.
int PileCount(std::span<const FudaNo> pile) {
  int n = 0;
  while (n < static_cast<int>(pile.size()) && pile[n] != kNoFuda) ++n;
  return n;
}

}  // namespace

std::int16_t PilesHoldValue(const TableState& t, int player, FudaNo f) {
  assert(player >= 0 && player < kPlayerCount);
  const PlayerRecord& r = t.Players[player];
  const bool held = PileHolds(r.Hikari, f) || PileHolds(r.Tane, f) || PileHolds(r.Tanzaku, f) ||
                    PileHolds(r.Kasu, f);
  return held ? kTrue : kFalse;
}

std::int16_t TorifudaTotal(const TableState& t, int player) {
  assert(player >= 0 && player < kPlayerCount);
  const PlayerRecord& r = t.Players[player];
  return static_cast<std::int16_t>(20 * PileCount(r.Hikari) + 10 * PileCount(r.Tane) +
                                   5 * PileCount(r.Tanzaku) + PileCount(r.Kasu));
}

std::int16_t DekiyakuTotal(const TableState& t, const RuleSet& rules, int player) {
  assert(player >= 0 && player < kPlayerCount);
  long long total = 0;
  for (int n = 0; n < kDekiyakuKinds; ++n)
    if (t.Players[player].Dekiyaku[n] == kTrue) total += rules.YakuRule[n].Points;
  return Saturate16(total);
}

int FukePlayer(const TableState& t, const RuleSet& rules) {
  if (!FlagIsOn(rules.FukeRule)) return -1;
  // The first match wins, not the lowest total: with 20, 15 and 229 the answer is player 0.
  for (int p = 0; p < kPlayerCount; ++p)
    if (TorifudaTotal(t, p) <= 20) return p;
  return -1;
}

}  // namespace yamagara
