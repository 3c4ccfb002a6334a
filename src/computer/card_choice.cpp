#include "computer/card_choice.h"

#include <cassert>

#include "computer/yaku_tracking.h"
#include "model/card_sets.h"
#include "model/fuda_order.h"
#include "model/players.h"
#include "scoring/card_points.h"

namespace yamagara {
namespace {

// The 24 cards worth 20, 10 or 5 points stand first in the card order.
constexpr int kValuableCount = 24;
constexpr FudaMask kValuable = kHikariFuda | kTaneFuda | kTanzakuFuda;

[[maybe_unused]] bool IsPlayer(int player) { return player >= 0 && player < kPlayerCount; }
[[maybe_unused]] bool IsTuki(int tuki) { return tuki >= 1 && tuki <= 12; }

std::int16_t Flag(bool b) { return b ? kTrue : kFalse; }

[[maybe_unused]] bool HandHoldsCard(const TableState& t, int player) {
  return t.Sets.Tefuda[player] != 0;
}

// The month's cards among a set, 0..4: its four bits counted by a table of sixteen.
int TukiCount(FudaMask cards, int tuki) {
  constexpr int kBits[16] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};
  return kBits[(cards >> (4 * (tuki - 1))) & 0xF];
}

// The month's two top cards (the phoenix alone for month 12).
FudaMask TopPairOf(int tuki) {
  const FudaNo first = FirstFudaOfTuki(tuki);
  return tuki == 12 ? FudaBit(first) : FudaBit(first) | FudaBit(first + 1);
}

// Every month that has a card in the set, as the set of all four cards of each.
FudaMask WholeMonthsOf(FudaMask cards) {
  // Each month's four bits folded onto its lowest, then spread back over all four.
  FudaMask months = cards | (cards >> 1);
  months |= months >> 2;
  return (months & 0x111111111111ULL) * 0xF;
}

// What a player's hand can do on the field, worked out once for a choice. A slot is open when
// playing it can still change who takes its month's cards.
struct HandReach {
  FudaMask open = 0;      // the months of the hand that are open, all four cards of each
  FudaMask takeable = 0;  // field cards an open hand card of their month would take
  FudaMask playable = 0;  // open hand cards that would take a field card of their month

  HandReach(const TableState& t, int player) {
    const CardSets& sets = t.Sets;
    const FudaMask hand = sets.Tefuda[player];
    for (FudaMask rest = hand; rest != 0;) {
      const int tuki = TukiOf(LowestFuda(rest));
      rest &= ~TukiMask(tuki);
      if (!TukiIsClosed(sets, player, tuki)) open |= TukiMask(tuki);
    }
    takeable = sets.Bafuda & open;
    playable = hand & open & WholeMonthsOf(sets.Bafuda);
  }
};

// A capture of `target`'s month from the field: the month's best hand card, if it is open.
int SlotTakingFromField(const TableState& t, int player, const HandReach& reach, FudaNo target) {
  return reach.takeable & FudaBit(target) ? TefudaSlotForTuki(t, player, TukiOf(target)) : -1;
}

// A capture made by playing `target` itself from the hand onto a field card of its month.
int SlotPlayingFromHand(const TableState& t, int player, const HandReach& reach, FudaNo target) {
  return reach.playable & FudaBit(target) ? TefudaSlotOf(t, player, target) : -1;
}

// Which holders a dekiyaku step looks at: this player's own dekiyaku, or the other two's.
enum class Whose { kOwn, kRivals };

bool Targets(const YakuStatusRecord& status, int player, Whose whose) {
  if (status.Reachable != -1 || status.Holder == -1 || status.TargetFuda == kNoFuda) return false;
  return whose == Whose::kOwn ? status.Holder == player : status.Holder != player;
}

// Steps 1 to 4: take a dekiyaku's target card: this player's own first, then the rivals', each
// from the field first, then from the hand; within each step in priority order. One pass over
// the priorities finds the first slot of every step.
int ChooseForTargets(const TableState& t, const RuleSet& rules, int player,
                     const HandReach& reach) {
  std::array<int, 4> first{-1, -1, -1, -1};  // own from the field, own from the hand, rivals' ...
  for (int i = 0; i < kDekiyakuKinds; ++i) {
    const int y = t.YakuPriority[i];
    assert(y >= 0 && y < kDekiyakuKinds);
    if (y < 0 || y >= kDekiyakuKinds) continue;
    const YakuStatusRecord& status = t.YakuStatus[y];
    if (!Targets(status, player, Whose::kOwn) && !Targets(status, player, Whose::kRivals)) continue;
    if (!FlagIsOn(rules.YakuRule[y].Enabled)) continue;
    const int step = status.Holder == player ? 0 : 2;
    if (first[step] == -1) first[step] = SlotTakingFromField(t, player, reach, status.TargetFuda);
    if (first[step + 1] == -1)
      first[step + 1] = SlotPlayingFromHand(t, player, reach, status.TargetFuda);
  }
  for (int s : first)
    if (s != -1) return s;
  return -1;
}

// Steps 5 and 6: the wanted cards of every reachable, enabled dekiyaku in priority order, as
// the wanted list holds them; the first the hand can take from the field, else the first it can
// take by playing it. One pass over the list finds both.
int ChooseWanted(const TableState& t, const RuleSet& rules, int player, const HandReach& reach) {
  const FudaMask within = reach.takeable | reach.playable;
  if (within == 0) return -1;
  const auto& table = DekiyakuTable();
  const auto& sets = DekiyakuSets();
  FudaNo fromField = kNoFuda;
  FudaNo fromHand = kNoFuda;
  for (int i = 0; i < kDekiyakuKinds && fromField == kNoFuda; ++i) {
    const int y = t.YakuPriority[i];
    assert(IsDekiyakuNo(y));
    if (!IsDekiyakuNo(y) || (sets[y].Wanted & within) == 0 || t.YakuStatus[y].Reachable != -1 ||
        !FlagIsOn(rules.YakuRule[y].Enabled))
      continue;
    for (FudaNo f : table[y].WantedFudas) {
      if (reach.takeable & FudaBit(f)) {
        fromField = f;
        break;
      }
      if (fromHand == kNoFuda && (reach.playable & FudaBit(f))) fromHand = f;
    }
  }
  if (fromField != kNoFuda) return TefudaSlotForTuki(t, player, TukiOf(fromField));
  if (fromHand != kNoFuda) return TefudaSlotOf(t, player, fromHand);
  return -1;
}

// The first of the valuable cards in the card order that the set holds, or kNoFuda.
FudaNo FirstValuable(FudaMask cards) {
  if ((cards & kValuable) == 0) return kNoFuda;
  const FudaOrderTable& order = StandardFudaOrder();
  for (int i = 1; i <= kValuableCount; ++i)
    if (cards & FudaBit(order[i])) return order[i];
  return kNoFuda;
}

// Steps 7 and 8: the most valuable card within reach, from the field first, then from the hand.
int ChooseValuable(const TableState& t, int player, const HandReach& reach) {
  if (const FudaNo f = FirstValuable(reach.takeable); f != kNoFuda)
    return TefudaSlotForTuki(t, player, TukiOf(f));
  if (const FudaNo f = FirstValuable(reach.playable); f != kNoFuda)
    return TefudaSlotOf(t, player, f);
  return -1;
}

// Step 10 (and the child's step 2): a card whose month is settled costs nothing to play.
int ChooseClosedTuki(const TableState& t, int player, const HandReach& reach) {
  const auto& hand = t.Players[player].Tefuda;
  for (int s = 0; s < kTefudaSlots; ++s)
    if (hand[s] != kNoFuda && (reach.open & FudaBit(hand[s])) == 0) return s;
  return -1;
}

// Step 11 (and the child's step 3): chaff of a month whose two top cards are gone to one player
// can no longer help anybody.
int ChooseSpentKasu(const TableState& t, int player) {
  if ((t.Sets.Tefuda[player] & kKasuFuda) == 0) return -1;
  const auto& hand = t.Players[player].Tefuda;
  for (int s = 0; s < kTefudaSlots; ++s) {
    const FudaNo f = hand[s];
    if (f != kNoFuda && FudaScore(f) == 1 && TopPairHolder(t, TukiOf(f)) != -1) return s;
  }
  return -1;
}

// The least wanted card among the hand cards in `eligible`; the first slot wins a tie, which
// unique positions never produce. -1 when none is eligible.
int LeastWantedSlot(const TableState& t, int player, FudaMask eligible) {
  const auto& hand = t.Players[player].Tefuda;
  int best = -1;
  int bestPos = 0;
  for (int s = 0; s < kTefudaSlots; ++s) {
    const FudaNo f = hand[s];
    if (f == kNoFuda || (eligible & FudaBit(f)) == 0) continue;
    const int pos = FudaOrderPos(f);
    if (best == -1 || pos > bestPos) {
      best = s;
      bestPos = pos;
    }
  }
  return best;
}

}  // namespace

std::int16_t TukiOnBafuda(const TableState& t, int tuki) {
  assert(IsTuki(tuki));
  return Flag(t.Sets.Bafuda & TukiMask(tuki));
}

int TefudaSlotOf(const TableState& t, int player, FudaNo f) {
  assert(IsPlayer(player));
  assert(IsFuda(f));
  if ((t.Sets.Tefuda[player] & FudaBit(f)) == 0) return -1;
  const auto& hand = t.Players[player].Tefuda;
  for (int s = 0; s < kTefudaSlots; ++s)
    if (hand[s] == f) return s;
  return -1;
}

int TefudaSlotForTuki(const TableState& t, int player, int tuki) {
  assert(IsPlayer(player));
  assert(IsTuki(tuki));
  // The lowest card number is the month's most valuable.
  const FudaMask inHand = t.Sets.Tefuda[player] & TukiMask(tuki);
  return inHand == 0 ? -1 : TefudaSlotOf(t, player, LowestFuda(inHand));
}

// Captures take a month's cards in pairs or fours, so each case leaves no card of the month
// unaccounted for (with three on the field, the fourth is the card played).
bool TukiIsClosed(const CardSets& sets, int player, int tuki) {
  assert(IsPlayer(player));
  assert(IsTuki(tuki));
  const int f = TukiCount(sets.Bafuda, tuki);
  const int h = TukiCount(sets.Tefuda[player], tuki);
  const bool c = (sets.Captured() & TukiMask(tuki)) != 0;
  return f == 3 || (f == 2 && h == 2) || (f == 1 && (h == 3 || c)) || h == 4 || (c && h == 2);
}

int TopPairHolder(const TableState& t, int tuki) {
  assert(IsTuki(tuki));
  const FudaMask pair = TopPairOf(tuki);
  for (int p = 0; p < kPlayerCount; ++p)
    if ((t.Sets.Torifuda[p] & pair) == pair) return p;
  return -1;
}

FudaMask RivalTargetMonths(const TableState& t, int player) {
  FudaMask months = 0;
  for (const YakuStatusRecord& status : t.YakuStatus)
    if (status.Reachable == -1 && status.Holder != player && status.TargetFuda != kNoFuda &&
        IsFuda(status.TargetFuda))
      months |= TukiMask(TukiOf(status.TargetFuda));
  return months;
}

int ChooseFudaOrdinary(TableState& t, const RuleSet& rules, int player) {
  assert(IsPlayer(player));
  assert(HandHoldsCard(t, player));

  UpdateYakuStatus(t, rules);
  const HandReach reach(t, player);

  if (const int s = ChooseForTargets(t, rules, player, reach); s != -1) return s;

  // A card wanted by several dekiyaku is judged at its first entry; later entries repeat it.
  if (const int s = ChooseWanted(t, rules, player, reach); s != -1) return s;

  if (const int s = ChooseValuable(t, player, reach); s != -1) return s;
  if (const int s = ChooseClosedTuki(t, player, reach); s != -1) return s;
  if (const int s = ChooseSpentKasu(t, player); s != -1) return s;

  // Keep away from the months another player is one card short in; if every card lies in
  // such a month, the least wanted goes anyway.
  const int safe = LeastWantedSlot(t, player, ~RivalTargetMonths(t, player));
  if (safe != -1) return safe;
  return LeastWantedSlot(t, player, kAllFuda);
}

int ChooseFudaChild(const TableState& t, [[maybe_unused]] const RuleSet& rules, int player) {
  assert(IsPlayer(player));
  assert(HandHoldsCard(t, player));
  const HandReach reach(t, player);

  // The most valuable card within reach, wherever it lies, field or hand.
  if (const FudaNo f = FirstValuable(reach.takeable | reach.playable); f != kNoFuda)
    return reach.takeable & FudaBit(f) ? TefudaSlotForTuki(t, player, TukiOf(f))
                                       : TefudaSlotOf(t, player, f);

  if (const int s = ChooseClosedTuki(t, player, reach); s != -1) return s;
  if (const int s = ChooseSpentKasu(t, player); s != -1) return s;
  return LeastWantedSlot(t, player, kAllFuda);
}

}  // namespace yamagara
