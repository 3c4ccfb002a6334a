#include "computer/beginner_choice.h"

#include <array>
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
  // Judged with the field card the beginner itself would take of two.
  TableState after = t;
  ApplyHalfTurnAs(after, PlanTefudaPlay(t, player, slot), ComStrength::Beginner);
  for (int n = 0; n < kDekiyakuKinds; ++n)
    if (rules.YakuRule[n].Enabled == kTrue && MeetsDekiyaku(after, player, n) &&
        !MeetsDekiyaku(t, player, n))
      return true;
  return false;
}

// Whether the field holds a card of the month, and one above chaff, which catches the
// beginner's eye.
struct FieldOfTuki {
  bool any = false;
  bool aboveChaff = false;
};

FieldOfTuki FieldOf(const TableState& t, int tuki) {
  FieldOfTuki f;
  for (FudaNo b : t.BafudaCards)
    if (b != kNoFuda && TukiOf(b) == tuki) {
      f.any = true;
      if (FudaScore(b) > 1) f.aboveChaff = true;
    }
  return f;
}

// Hand cards that take something: the cheapest (the leftmost of equals) of those that would
// make no dekiyaku, and the first of those that would make one.
struct Captures {
  int plain = -1;
  int dekiyaku = -1;

  void Add(const std::array<FudaNo, kTefudaSlots>& hand, int slot, bool makesDekiyaku) {
    if (makesDekiyaku) {
      if (dekiyaku == -1) dekiyaku = slot;
    } else if (plain == -1 || FudaScore(hand[slot]) < FudaScore(hand[plain])) {
      plain = slot;
    }
  }
};

// The leftmost hand card that takes nothing; -1 when every card takes something.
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
  // The captures of a card above chaff (what it sees) and of anything at all.
  const auto& hand = t.Players[player].Tefuda;
  Captures seen;
  Captures any;
  for (int s = 0; s < kTefudaSlots; ++s) {
    if (hand[s] == kNoFuda) continue;
    const FieldOfTuki field = FieldOf(t, TukiOf(hand[s]));
    if (!field.any) continue;
    const bool makesDekiyaku = CompletesDekiyaku(t, rules, player, s);
    any.Add(hand, s, makesDekiyaku);
    if (field.aboveChaff) seen.Add(hand, s, makesDekiyaku);
  }
  if (seen.plain != -1) return seen.plain;
  // What it sees would make its own dekiyaku: that slips while it has another capture.
  if (seen.dekiyaku != -1) return any.plain != -1 ? any.plain : seen.dekiyaku;
  // Chaff on the field does not catch its eye: a card that takes nothing goes, when there is
  // one; with nothing to take at all, that is its leftmost card.
  if (const int s = FirstNonMatchingSlot(t, player); s != -1) return s;
  // Every card it holds takes chaff.
  const int s = any.plain != -1 ? any.plain : any.dekiyaku;
  assert(s != -1);
  return s;
}

int BeginnerChooseBafuda(const TableState& t, int first, int second) {
  return FudaScore(t.BafudaCards[second]) == kHikari && FudaScore(t.BafudaCards[first]) != kHikari
             ? second
             : first;
}

}  // namespace yamagara
