// The rule of a half turn: matching, the choice of two, capturing and laying a card down.
#include "model/half_turn.h"

#include <cassert>
#include <span>

namespace yamagara {

// Slots are filled from index 0 upward, so Slots[0] is the lowest match. The bound of 4 keeps the
// write inside the array.
BafudaMatch MatchBafuda(const TableState& t, FudaNo card) {
  BafudaMatch m;
  for (int slot = 0; slot < kBafudaSlots; ++slot)
    if (SameTuki(t.BafudaCards[slot], card) && m.Count < 4) m.Slots[m.Count++] = slot;
  return m;
}

namespace {

// What the card does on the field: one match is taken, three are all taken (a month's fourth
// card gathers its month), two wait for the choice, none lays the card down.
HalfTurn Plan(const TableState& t, HalfTurn plan) {
  // Plan changes only its own copy of the plan, not the table. Its result tells ApplyHalfTurn what
  // to do: a set To lays the card down, otherwise the card and whatever is in Took are captured.
  plan.Match = MatchBafuda(t, plan.Card);
  switch (plan.Match.Count) {
    case 0:
      plan.To = LowestEmptyBafuda(t);
      // With no empty slot To stays -1, which ApplyHalfTurn treats as a capture with nothing
      // taken.
      plan.FullField = plan.To == -1;
      break;
    case 1:
      plan.Took.Add(t.BafudaCards[plan.Match.Slots[0]], plan.Match.Slots[0]);
      break;
    // Took stays empty and NeedsChoice() holds until ChooseMatch names the slot.
    case 2:
      break;
    default:
      // Stops at 3, the room in TakenFudas, even if Match counts four.
      for (int i = 0; i < 3; ++i)
        plan.Took.Add(t.BafudaCards[plan.Match.Slots[i]], plan.Match.Slots[i]);
      break;
  }
  return plan;
}

}  // namespace

HalfTurn PlanTefudaPlay(const TableState& t, int player, int slot) {
  assert(IsFuda(t.Players[player].Tefuda[slot]));
  HalfTurn plan;
  plan.FromTefuda = true;
  plan.Player = player;
  plan.Slot = slot;
  plan.Card = t.Players[player].Tefuda[slot];
  return Plan(t, plan);
}

HalfTurn PlanYamafudaDraw(const TableState& t, int player) {
  assert(t.YamafudaCount > 0);
  HalfTurn plan;
  plan.FromTefuda = false;
  plan.Player = player;
  plan.Card = t.YamafudaCards[t.YamafudaCount - 1];
  return Plan(t, plan);
}

// Setting Chosen ends NeedsChoice(), so a second call returns false and Took cannot gain both
// matches.
bool ChooseMatch(const TableState& t, HalfTurn& plan, int slot) {
  if (!plan.NeedsChoice() || (slot != plan.Match.Slots[0] && slot != plan.Match.Slots[1]))
    return false;
  plan.Chosen = slot;
  plan.Took.Add(t.BafudaCards[slot], slot);
  return true;
}

void ApplyHalfTurn(TableState& t, const HalfTurn& plan) {
  assert(!plan.NeedsChoice());
  // Where assert is compiled out, this return still leaves the table untouched.
  if (plan.NeedsChoice()) return;
  if (plan.FromTefuda) {
    t.Players[plan.Player].Tefuda[plan.Slot] = kNoFuda;
    // Sets mirrors the slots, and TableIsConsistent compares the two, so every move must change
    // both.
    t.Sets.Tefuda[plan.Player] &= ~FudaBit(plan.Card);
  } else {
    const int top = t.YamafudaCount - 1;
    assert(t.YamafudaCards[top] == plan.Card);
    // Clearing from the top keeps the stock packed: with 21 cards, slot 20 is emptied and the
    // count becomes 20.
    t.YamafudaCards[top] = kNoFuda;
    t.YamafudaCount = static_cast<std::int16_t>(top);
    t.Sets.Yamafuda &= ~FudaBit(plan.Card);
  }
  if (plan.To != -1) {
    t.BafudaCards[plan.To] = plan.Card;
    t.Sets.Bafuda |= FudaBit(plan.Card);
    return;
  }
  AppendToPile(t, plan.Player, plan.Card);
  for (int i = 0; i < plan.Took.Count; ++i) {
    AppendToPile(t, plan.Player, plan.Took.Cards[i]);
    t.BafudaCards[plan.Took.Slots[i]] = kNoFuda;
    t.Sets.Bafuda &= ~FudaBit(plan.Took.Cards[i]);
  }
}

BafudaMatch FindDealtFour(const TableState& t) {
  for (int tuki = 1; tuki <= 12; ++tuki) {
    const BafudaMatch m = MatchBafuda(t, FirstFudaOfTuki(tuki));
    if (m.Count == 4) return m;
  }
  return {};
}

void TakeDealtFour(TableState& t, int taker, const BafudaMatch& four) {
  // An empty result of FindDealtFour has Count 0 and changes nothing.
  for (int i = 0; i < four.Count; ++i) {
    const FudaNo card = t.BafudaCards[four.Slots[i]];
    AppendToPile(t, taker, card);
    t.BafudaCards[four.Slots[i]] = kNoFuda;
    t.Sets.Bafuda &= ~FudaBit(card);
  }
}

int ComChooseBafuda(const TableState& t, int first, int second) {
  const auto value = [&t](int slot) {
    const FudaNo f = t.BafudaCards[slot];
    return f == kNoFuda ? 0 : FudaPointsOf(f);
  };
  // The strict comparison gives ties to second: 10 against 10 picks second, 10 against 5 picks
  // first.
  return value(first) > value(second) ? first : second;
}

void AppendToPile(TableState& t, int player, FudaNo card) {
  // The span refers to the record's own array, so assigning to slot changes the table itself.
  const std::span<FudaNo> pile = PileFor(t.Players[player], card);
  for (FudaNo& slot : pile) {
    if (slot == kNoFuda) {
      slot = card;
      t.Sets.Torifuda[player] |= FudaBit(card);
      return;
    }
  }
  // Each pile has a slot for every card of its value, so this cannot be reached.
  assert(false && "captured pile overflow");
}

int LowestEmptyBafuda(const TableState& t) {
  for (int slot = 0; slot < kBafudaSlots; ++slot)
    if (t.BafudaCards[slot] == kNoFuda) return slot;
  return -1;
}

}  // namespace yamagara
