/*
 * Decides which dekiyaku each player made by comparing the captured card sets with the masks of
 * the dekiyaku table, so the sets must be in step with the slots. Detection marks everything met,
 * then takes back what a larger dekiyaku contains. It sets flags without clearing old ones and
 * raises the counts on each run, so a second run on the same table counts the same dekiyaku again.
 */
#include "scoring/dekiyaku.h"

#include <cassert>

#include "model/int16.h"
#include "scoring/card_points.h"

namespace yamagara {
namespace {

constexpr FudaNo kYanagiTanzaku = 42;  // the willow ribbon counts for neither 七短 nor 六短

bool HoldsAll(const TableState& t, int player, DekiyakuNo y) {
  const FudaMask fudas = DekiyakuSets()[IndexOf(y)].Fudas;
  return (t.Sets.Torifuda[player] & fudas) == fudas;
}

bool Made(const PlayerRecord& r, DekiyakuNo y) { return r.Dekiyaku[IndexOf(y)] == kTrue; }

void Withdraw(PlayerRecord& r, DekiyakuNo y) {
  // Without this test a dekiyaku that was not made would still lose one from its game count.
  if (!Made(r, y)) return;
  const int n = IndexOf(y);
  r.Dekiyaku[n] = kFalse;
  r.DekiyakuCount[n] = Add16(r.DekiyakuCount[n], -1);
}

}  // namespace

int TanzakuCount(const TableState& t, int player) {
  assert(player >= 0 && player < kPlayerCount);
  return CardCount(t.Sets.Torifuda[player] & kTanzakuFuda & ~FudaBit(kYanagiTanzaku));
}

bool MeetsDekiyaku(const TableState& t, int player, DekiyakuNo y) {
  if (y == DekiyakuNo::NanaTan) return TanzakuCount(t, player) >= 7;
  // Exactly six: a seventh ribbon ends this one, so the pair needs no withdrawal in the detection.
  if (y == DekiyakuNo::RokuTan) return TanzakuCount(t, player) == 6;
  return HoldsAll(t, player, y);
}

void DetectDekiyaku(TableState& t, const RuleSet& rules) {
  for (int p = 0; p < kPlayerCount; ++p) {
    PlayerRecord& r = t.Players[p];
    for (int n = 0; n < kDekiyakuKinds; ++n) {
      if (!FlagIsOn(rules.YakuRule[n].Enabled) || !MeetsDekiyaku(t, p, DekiyakuAt(n))) continue;
      r.Dekiyaku[n] = kTrue;
      r.DekiyakuCount[n] = Add16(r.DekiyakuCount[n], 1);
    }
  }
  for (PlayerRecord& r : t.Players) {
    if (Made(r, DekiyakuNo::Goko)) {
      Withdraw(r, DekiyakuNo::Siko);
      Withdraw(r, DekiyakuNo::MatuKiriBozu);
    }
    if (Made(r, DekiyakuNo::Siko)) Withdraw(r, DekiyakuNo::MatuKiriBozu);
    if (Made(r, DekiyakuNo::Nomi)) {
      Withdraw(r, DekiyakuNo::Tukimi);
      Withdraw(r, DekiyakuNo::Hanami);
    }
  }
}

int AmeSimaPlayer(const TableState& t, const RuleSet& rules) {
  if (!FlagIsOn(rules.AmeSimaNagashi)) return -1;
  // Reads the cards, not the flags, so it works before detection and even when the dekiyaku itself
  // is disabled.
  for (int p = 0; p < kPlayerCount; ++p)
    if (HoldsAll(t, p, DekiyakuNo::AmeSima)) return p;
  return -1;
}

}  // namespace yamagara
