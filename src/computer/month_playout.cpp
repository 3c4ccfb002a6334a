/*
 * Advances a month on the caller's table, half turn by half turn. A turn applies the hand play
 * before it plans the stock draw, since the draw must match against the field that play leaves.
 * WithDrawnCardInHand stands apart: it edits a copy and leaves its argument alone.
 */
#include "computer/month_playout.h"

#include <algorithm>
#include <cassert>

#include "computer/beginner_choice.h"
#include "computer/card_choice.h"

namespace yamagara {

void ApplyHalfTurnAs(TableState& t, HalfTurn plan, ComStrength strength) {
  // Only the beginner has its own pick between two matches; a child's seat picks as the ordinary
  // one does.
  if (plan.NeedsChoice()) {
    const int first = plan.Match.Slots[0];
    const int second = plan.Match.Slots[1];
    [[maybe_unused]] const bool chosen =
        ChooseMatch(t, plan,
                    strength == ComStrength::Beginner ? BeginnerChooseBafuda(t, first, second)
                                                      : ComChooseBafuda(t, first, second));
    assert(chosen);
  }
  ApplyHalfTurn(t, plan);
}

void PlayTurnAs(TableState& t, int player, int slot, ComStrength strength) {
  ApplyHalfTurnAs(t, PlanTefudaPlay(t, player, slot), strength);
  ApplyHalfTurnAs(t, PlanYamafudaDraw(t, player), strength);
}

int ChooseBySimpleStrength(TableState& t, const RuleSet& rules, ComStrength strength, int player) {
  switch (strength) {
    case ComStrength::Child:
      return ChooseFudaChild(t, rules, player);
    case ComStrength::Beginner:
      return ChooseFudaBeginner(t, rules, player);
    case ComStrength::Ordinary:
    case ComStrength::Master:
      break;
  }
  return ChooseFudaOrdinary(t, rules, player);
}

TableState WithDrawnCardInHand(const TableState& t, int player, int& slot) {
  TableState v = t;
  auto& hand = v.Players[player].Tefuda;
  slot = static_cast<int>(std::find(hand.begin(), hand.end(), kNoFuda) - hand.begin());
  assert(slot < kTefudaSlots && v.YamafudaCount > 0);
  // The stock's top is its last filled index: at a count of 5, card 4 moves and 4 remain. The card
  // sets must follow, or they would disagree with the arrays.
  --v.YamafudaCount;
  hand[slot] = v.YamafudaCards[v.YamafudaCount];
  v.YamafudaCards[v.YamafudaCount] = kNoFuda;
  v.Sets.Yamafuda &= ~FudaBit(hand[slot]);
  v.Sets.Tefuda[player] |= FudaBit(hand[slot]);
  return v;
}

}  // namespace yamagara
