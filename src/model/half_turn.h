// The rule of a half turn, from the table alone: a card played from a hand or drawn from the
// stock meets the field, takes what it may, or lies down in the lowest empty slot. Planning
// reads a table and applying changes one; neither allocates, so a search may plan and apply
// on copies of the table as often as it likes.
#pragma once

#include <array>
#include <cstddef>

#include "model/table_state.h"

namespace yamagara {

// Field slots holding cards of a card's month, in ascending slot order; -1 past the count.
struct BafudaMatch {
  std::array<int, 4> Slots{-1, -1, -1, -1};
  int Count = 0;
};

// The field cards a half turn takes, in capture order, and the slots they lay in.
struct TakenFudas {
  std::array<FudaNo, 3> Cards{kNoFuda, kNoFuda, kNoFuda};
  std::array<int, 3> Slots{-1, -1, -1};
  int Count = 0;

  const FudaNo* begin() const { return Cards.data(); }
  const FudaNo* end() const { return Cards.data() + Count; }
  std::size_t size() const { return static_cast<std::size_t>(Count); }
  bool empty() const { return Count == 0; }
  void Add(FudaNo card, int slot) {
    Cards[Count] = card;
    Slots[Count] = slot;
    ++Count;
  }
};

// One half turn, planned before it is applied and told to the game's observer after.
struct HalfTurn {
  bool FromTefuda = true;
  int Player = 0;
  int Slot = -1;  // the hand slot; -1 for a draw
  FudaNo Card = kNoFuda;
  BafudaMatch Match;       // the field slots of the card's month
  int Chosen = -1;         // of two matches, the slot taken; -1 until chosen and otherwise
  TakenFudas Took;         // the field cards captured
  int To = -1;             // the field slot the card is put into; -1 when it does not stay
  bool FullField = false;  // no match and no empty field slot: the player keeps the card

  // Two field cards match and the player has not yet said which one the card takes.
  bool NeedsChoice() const { return Match.Count == 2 && Chosen == -1; }
  // The field slot the card is shown on when it captures.
  int MeetsAt() const { return Chosen != -1 ? Chosen : Match.Slots[0]; }
};

BafudaMatch MatchBafuda(const TableState& t, FudaNo card);

// The card in the player's hand slot meets the field.
HalfTurn PlanTefudaPlay(const TableState& t, int player, int slot);
// The stock's top card meets the field.
HalfTurn PlanYamafudaDraw(const TableState& t, int player);
// Of two matching field slots, the one the card takes; false, and the plan unchanged, for any
// other slot or a plan that has no such choice.
bool ChooseMatch(const TableState& t, HalfTurn& plan, int slot);
// The half turn done on the table: the card leaves the hand or the stock, then it and the field
// cards it took go to the player's piles (the card first), or it lies at the slot planned, or,
// with the field full, it goes to the player's piles alone. A plan that still needs its choice
// is not applied.
void ApplyHalfTurn(TableState& t, const HalfTurn& plan);

// Four cards of one month on a dealt field (the lowest such month): its slots; Count 0 when the
// field has no such month.
BafudaMatch FindDealtFour(const TableState& t);
// The four cards go to the taker's piles in slot order and leave the field.
void TakeDealtFour(TableState& t, int taker, const BafudaMatch& four);

// Of two matching field slots (in slot order) the one with the more valuable card; equal
// values go to the second.
int ComChooseBafuda(const TableState& t, int first, int second);

// The card goes into the first empty slot of the player's pile of its value.
void AppendToPile(TableState& t, int player, FudaNo card);

// The lowest empty field slot; -1 when all twelve hold a card.
int LowestEmptyBafuda(const TableState& t);

}  // namespace yamagara
