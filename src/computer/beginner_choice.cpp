#include "computer/beginner_choice.h"

#include <cassert>

#include "computer/card_choice.h"
#include "computer/month_playout.h"
#include "scoring/card_points.h"
#include "scoring/dekiyaku.h"

namespace yamagara {
namespace {

constexpr int kHikari = 20;

// A 20-point card is never missed: on the field with a hand card of its month, or in the hand
// with a field card of its month.
int SlotTakingHikari(const TableState& t, int player) {
  for (FudaNo b : t.BafudaCards)
    if (b != kNoFuda && FudaScore(b) == kHikari)
      if (const int s = TefudaSlotForTuki(t, player, TukiOf(b)); s != -1) return s;
  const auto& hand = t.Players[player].Tefuda;
  for (int s = 0; s < kTefudaSlots; ++s)
    if (hand[s] != kNoFuda && FudaScore(hand[s]) == kHikari &&
        TukiOnBafuda(t, TukiOf(hand[s])) == kTrue)
      return s;
  return -1;
}

// Whether playing the slot would make a dekiyaku the player has not made yet this month.
bool CompletesDekiyaku(const TableState& t, const RuleSet& rules, int player, int slot) {
  // Judged as if the more valuable of two field cards went with it, as the ordinary rule takes.
  TableState after = t;
  ApplyHalfTurnAs(after, PlanTefudaPlay(t, player, slot), ComStrength::Ordinary);
  for (int n = 0; n < kDekiyakuKinds; ++n)
    if (rules.YakuRule[n].Enabled == kTrue && MeetsDekiyaku(after, player, n) &&
        !MeetsDekiyaku(t, player, n))
      return true;
  return false;
}

// The cheapest hand card (the leftmost of equals) that matches anything on the field; one that
// would make a dekiyaku is passed over while there is another.
int CheapestMatchingSlot(const TableState& t, const RuleSet& rules, int player) {
  const auto& hand = t.Players[player].Tefuda;
  int passedOver = -1;
  int best = -1;
  for (int s = 0; s < kTefudaSlots; ++s) {
    if (hand[s] == kNoFuda || TukiOnBafuda(t, TukiOf(hand[s])) == kFalse) continue;
    if (!CompletesDekiyaku(t, rules, player, s)) {
      if (best == -1 || FudaScore(hand[s]) < FudaScore(hand[best])) best = s;
      continue;
    }
    if (passedOver == -1) passedOver = s;
  }
  return best != -1 ? best : passedOver;
}

// With nothing to take, the leftmost card goes.
int FirstHeldSlot(const TableState& t, int player) {
  const auto& hand = t.Players[player].Tefuda;
  for (int s = 0; s < kTefudaSlots; ++s)
    if (hand[s] != kNoFuda) return s;
  return -1;
}

// Every field card of a month the hand holds is chaff.
bool OnlyChaffToTake(const TableState& t, int player) {
  for (FudaNo b : t.BafudaCards)
    if (b != kNoFuda && FudaScore(b) > 1 && TefudaSlotForTuki(t, player, TukiOf(b)) != -1)
      return false;
  return true;
}

int FirstNonMatchingSlot(const TableState& t, int player) {
  const auto& hand = t.Players[player].Tefuda;
  for (int s = 0; s < kTefudaSlots; ++s)
    if (hand[s] != kNoFuda && TukiOnBafuda(t, TukiOf(hand[s])) == kFalse) return s;
  return -1;
}

}  // namespace

int ChooseFudaBeginner(const TableState& t, const RuleSet& rules, int player) {
  assert(player >= 0 && player < kPlayerCount);
  if (const int s = SlotTakingHikari(t, player); s != -1) return s;
  if (const int s = CheapestMatchingSlot(t, rules, player); s != -1) {
    // Chaff on the field does not catch the eye: with only chaff to take, a card that takes
    // nothing goes instead, when there is one.
    if (FudaScore(t.Players[player].Tefuda[s]) > 1 || !OnlyChaffToTake(t, player)) return s;
    if (const int d = FirstNonMatchingSlot(t, player); d != -1) return d;
    return s;
  }
  const int s = FirstHeldSlot(t, player);
  assert(s != -1);
  return s;
}

}  // namespace yamagara
