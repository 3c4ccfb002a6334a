#include "computer/card_choice.h"

#include <cassert>

#include "computer/yaku_tracking.h"
#include "model/fuda_order.h"
#include "model/players.h"
#include "scoring/card_points.h"

namespace yamagara {
namespace {

// The 24 cards worth 20, 10 or 5 points stand first in the card order.
constexpr int kValuableCount = 24;

[[maybe_unused]] bool IsPlayer(int player) { return player >= 0 && player < kPlayerCount; }
[[maybe_unused]] bool IsTuki(int tuki) { return tuki >= 1 && tuki <= 12; }
[[maybe_unused]] bool IsSlot(int slot) { return slot >= 0 && slot < kTefudaSlots; }

std::int16_t Flag(bool b) { return b ? kTrue : kFalse; }

[[maybe_unused]] bool HandHoldsCard(const TableState& t, int player) {
  for (FudaNo f : t.Players[player].Tefuda)
    if (f != kNoFuda) return true;
  return false;
}

// A slot is open when playing it can still change who takes its month's cards.
bool IsOpen(const TableState& t, int player, int slot) {
  return IsClosedTuki(t, player, slot) == kFalse;
}

// A capture of `target`'s month from the field: the month's best hand card, if it is open.
int SlotTakingFromField(const TableState& t, int player, FudaNo target) {
  if (IsOnBafuda(t, target) == kFalse) return -1;
  const int s = TefudaSlotForTuki(t, player, TukiOf(target));
  return s != -1 && IsOpen(t, player, s) ? s : -1;
}

// A capture made by playing `target` itself from the hand onto a field card of its month.
int SlotPlayingFromHand(const TableState& t, int player, FudaNo target) {
  const int s = TefudaSlotOf(t, player, target);
  return s != -1 && TukiOnBafuda(t, TukiOf(target)) == kTrue && IsOpen(t, player, s) ? s : -1;
}

// Which holders a dekiyaku step looks at: this player's own dekiyaku, or the other two's.
enum class Whose { kOwn, kRivals };

bool Targets(const YakuStatusRecord& status, int player, Whose whose) {
  if (status.Reachable != -1 || status.Holder == -1 || status.TargetFuda == kNoFuda) return false;
  return whose == Whose::kOwn ? status.Holder == player : status.Holder != player;
}

// Steps 1 to 4: take a dekiyaku's target card, from the field first, then from the hand.
int ChooseForTargets(const TableState& t, const RuleSet& rules, int player, Whose whose,
                     bool fromField) {
  for (int i = 0; i < kDekiyakuKinds; ++i) {
    const int y = t.YakuPriority[i];
    assert(y >= 0 && y < kDekiyakuKinds);
    if (y < 0 || y >= kDekiyakuKinds || !FlagIsOn(rules.YakuRule[y].Enabled)) continue;
    const YakuStatusRecord& status = t.YakuStatus[y];
    if (!Targets(status, player, whose)) continue;
    const int s = fromField ? SlotTakingFromField(t, player, status.TargetFuda)
                            : SlotPlayingFromHand(t, player, status.TargetFuda);
    if (s != -1) return s;
  }
  return -1;
}

// Step 10 (and the child's step 2): a card whose month is settled costs nothing to play.
int ChooseClosedTuki(const TableState& t, int player) {
  const auto& hand = t.Players[player].Tefuda;
  for (int s = 0; s < kTefudaSlots; ++s)
    if (hand[s] != kNoFuda && IsClosedTuki(t, player, s) == kTrue) return s;
  return -1;
}

// Step 11 (and the child's step 3): chaff of a month whose two top cards are gone to one player
// can no longer help anybody.
int ChooseSpentKasu(const TableState& t, int player) {
  const auto& hand = t.Players[player].Tefuda;
  for (int s = 0; s < kTefudaSlots; ++s) {
    const FudaNo f = hand[s];
    if (f != kNoFuda && FudaScore(f) == 1 && TopPairHolder(t, TukiOf(f)) != -1) return s;
  }
  return -1;
}

// The least wanted card among the slots `eligible` admits; the first slot wins a tie, which
// unique positions never produce.
template <typename Eligible>
int LeastWantedSlot(const TableState& t, int player, Eligible eligible) {
  const auto& hand = t.Players[player].Tefuda;
  int best = -1;
  int bestPos = 0;
  for (int s = 0; s < kTefudaSlots; ++s) {
    const FudaNo f = hand[s];
    if (f == kNoFuda || !eligible(f)) continue;
    const int pos = FudaOrderPos(f);
    if (best == -1 || pos > bestPos) {
      best = s;
      bestPos = pos;
    }
  }
  return best;
}

}  // namespace

std::int16_t IsOnBafuda(const TableState& t, FudaNo f) {
  assert(IsFuda(f));
  for (FudaNo b : t.BafudaCards)
    if (b == f) return kTrue;
  return kFalse;
}

std::int16_t TukiOnBafuda(const TableState& t, int tuki) {
  assert(IsTuki(tuki));
  const FudaNo first = FirstFudaOfTuki(tuki);
  for (FudaNo b : t.BafudaCards)
    if (SameTuki(b, first)) return kTrue;
  return kFalse;
}

std::int16_t TukiCaptured(const TableState& t, int tuki) {
  assert(IsTuki(tuki));
  const FudaNo first = FirstFudaOfTuki(tuki);
  for (int p = 0; p < kPlayerCount; ++p)
    for (int k = 0; k < 4; ++k)
      if (HasTorifuda(t, p, static_cast<FudaNo>(first + k)) == kTrue) return kTrue;
  return kFalse;
}

int TefudaSlotOf(const TableState& t, int player, FudaNo f) {
  assert(IsPlayer(player));
  assert(IsFuda(f));
  const auto& hand = t.Players[player].Tefuda;
  for (int s = 0; s < kTefudaSlots; ++s)
    if (hand[s] == f) return s;
  return -1;
}

int TefudaSlotForTuki(const TableState& t, int player, int tuki) {
  assert(IsPlayer(player));
  assert(IsTuki(tuki));
  const FudaNo first = FirstFudaOfTuki(tuki);
  const auto& hand = t.Players[player].Tefuda;
  int best = -1;
  for (int s = 0; s < kTefudaSlots; ++s)
    if (SameTuki(hand[s], first) && (best == -1 || hand[s] < hand[best])) best = s;
  return best;
}

int TefudaTukiCount(const TableState& t, int player, int tuki) {
  assert(IsPlayer(player));
  assert(IsTuki(tuki));
  const FudaNo first = FirstFudaOfTuki(tuki);
  int n = 0;
  for (FudaNo f : t.Players[player].Tefuda)
    if (SameTuki(f, first)) ++n;
  return n;
}

std::int16_t IsClosedTuki(const TableState& t, int player, int slot) {
  assert(IsPlayer(player));
  assert(IsSlot(slot));
  const FudaNo card = t.Players[player].Tefuda[slot];
  assert(card != kNoFuda);
  const int tuki = TukiOf(card);
  int f = 0;
  for (FudaNo b : t.BafudaCards)
    if (SameTuki(b, card)) ++f;
  const int h = TefudaTukiCount(t, player, tuki);
  const bool c = TukiCaptured(t, tuki) == kTrue;
  // Captures take a month's cards in pairs or fours, so each case leaves no card of the month
  // unaccounted for (with three on the field, the fourth is the card played).
  return Flag(f == 3 || (f == 2 && h == 2) || (f == 1 && (h == 3 || c)) || h == 4 || (c && h == 2));
}

int TopPairHolder(const TableState& t, int tuki) {
  assert(IsTuki(tuki));
  const FudaNo first = FirstFudaOfTuki(tuki);
  for (int p = 0; p < kPlayerCount; ++p) {
    // The paulownia's phoenix stands alone above three chaff cards.
    const bool holds = tuki == 12 ? HasTorifuda(t, p, first) == kTrue
                                  : HasTorifuda(t, p, first) == kTrue &&
                                        HasTorifuda(t, p, static_cast<FudaNo>(first + 1)) == kTrue;
    if (holds) return p;
  }
  return -1;
}

std::int16_t RivalTargetTuki(const TableState& t, int player, int tuki) {
  assert(IsPlayer(player));
  assert(IsTuki(tuki));
  for (const YakuStatusRecord& status : t.YakuStatus)
    if (status.Reachable == -1 && status.Holder != player && status.TargetFuda != kNoFuda &&
        IsFuda(status.TargetFuda) && TukiOf(status.TargetFuda) == tuki)
      return kTrue;
  return kFalse;
}

int ChooseFudaOrdinary(TableState& t, const RuleSet& rules, int player) {
  assert(IsPlayer(player));
  assert(HandHoldsCard(t, player));

  UpdateYakuStatus(t, rules);

  // Dekiyaku targets: this player's own first, then the rivals', each from the field first.
  for (Whose whose : {Whose::kOwn, Whose::kRivals})
    for (bool fromField : {true, false})
      if (const int s = ChooseForTargets(t, rules, player, whose, fromField); s != -1) return s;

  WantedList wanted;
  wanted.fill(kNoFuda);
  BuildWantedList(t, rules, wanted);
  // A card wanted by several dekiyaku is judged at its first entry; later entries repeat it.
  for (int i = 1; i <= kWantedListSize; ++i)
    if (wanted[i] != kNoFuda)
      if (const int s = SlotTakingFromField(t, player, wanted[i]); s != -1) return s;
  for (int i = 1; i <= kWantedListSize; ++i)
    if (wanted[i] != kNoFuda)
      if (const int s = SlotPlayingFromHand(t, player, wanted[i]); s != -1) return s;

  const FudaOrderTable& order = StandardFudaOrder();
  for (int i = 1; i <= kValuableCount; ++i)
    if (const int s = SlotTakingFromField(t, player, order[i]); s != -1) return s;
  for (int i = 1; i <= kValuableCount; ++i)
    if (const int s = SlotPlayingFromHand(t, player, order[i]); s != -1) return s;

  if (const int s = ChooseClosedTuki(t, player); s != -1) return s;
  if (const int s = ChooseSpentKasu(t, player); s != -1) return s;

  // Keep away from the months another player is one card short in; if every card lies in
  // such a month, the least wanted goes anyway.
  const int safe = LeastWantedSlot(
      t, player, [&](FudaNo f) { return RivalTargetTuki(t, player, TukiOf(f)) == kFalse; });
  if (safe != -1) return safe;
  return LeastWantedSlot(t, player, [](FudaNo) { return true; });
}

int ChooseFudaChild(const TableState& t, [[maybe_unused]] const RuleSet& rules, int player) {
  assert(IsPlayer(player));
  assert(HandHoldsCard(t, player));

  // The most valuable card within reach, wherever it lies, field or hand.
  const FudaOrderTable& order = StandardFudaOrder();
  for (int i = 1; i <= kValuableCount; ++i) {
    if (const int s = SlotTakingFromField(t, player, order[i]); s != -1) return s;
    if (const int s = SlotPlayingFromHand(t, player, order[i]); s != -1) return s;
  }

  if (const int s = ChooseClosedTuki(t, player); s != -1) return s;
  if (const int s = ChooseSpentKasu(t, player); s != -1) return s;
  return LeastWantedSlot(t, player, [](FudaNo) { return true; });
}

}  // namespace yamagara
