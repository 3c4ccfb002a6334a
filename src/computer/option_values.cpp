/*
 * Estimates the worth of each option by averaging month results over random deals of the unseen
 * cards. Both entry points list their options first, then give Estimate a callback that replays
 * one option on a copy of the deal and lets PlayedOut finish the month. Estimate keeps every
 * result until the last deal, because the losses are measured against a best option known only
 * then.
 */
#include "computer/option_values.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

#include "computer/card_choice.h"
#include "computer/hidden_deal.h"
#include "computer/search_random.h"
#include "scoring/month_settlement.h"

namespace yamagara {
namespace {

// The player's points when the month is played on from `next`, every seat at its own simple
// strength but the player's own next `ownTurns` turns, at each of which every hand card is tried
// on this very deal and the best kept.
int PlayedOut(TableState t, const RuleSet& rules, const SeatStrengths& seats, int next, int player,
              int ownTurns) {
  int p = next;
  // With `ownTurns` at 0 this runs until the stock is empty; otherwise it halts at the player's
  // turn to branch. Each level multiplies the work: a hand of 4 cards gives 4 playouts at one
  // searched turn, and 4 * 3 = 12 at two.
  while (t.YamafudaCount > 0 && (p != player || ownTurns == 0)) {
    PlayTurnAs(t, p, ChooseBySimpleStrength(t, rules, seats[p], p), seats[p]);
    p = (p + 1) % kPlayerCount;
  }
  if (t.YamafudaCount == 0) return SettleMonthScores(t, rules).Score[player];
  const int after = (player + 1) % kPlayerCount;
  int best = 0;
  // Lets the first result in even when it is below zero: of -30 and -10 the best is -10, not the
  // initial 0.
  bool first = true;
  for (int s = 0; s < kTefudaSlots; ++s) {
    if (t.Players[player].Tefuda[s] == kNoFuda) continue;
    TableState u = t;
    PlayTurnAs(u, player, s, ComStrength::Ordinary);
    const int v = PlayedOut(u, rules, seats, after, player, ownTurns - 1);
    if (first || v > best) best = v;
    first = false;
  }
  return best;
}

// Every option played out on the same deals; `score(guess, option)` is the player's points.
template <typename Score>
void Estimate(OptionValues& values, HiddenDeals& deals, TableState guess, int samples,
              const std::atomic<bool>* cancel, Score score) {
  const int n = values.Count;
  // The error divides by `samples` - 1, so one deal is not enough.
  samples = std::max(samples, 2);
  // One row a deal, one column an option: with 7 options, deal 2 and option 3 lie at index 17.
  std::vector<int> points(static_cast<std::size_t>(samples) * n);
  for (int k = 0; k < samples; ++k) {
    // Leaves before anything is written to `values`, so a cancelled run keeps `Samples` at 0.
    if (cancel != nullptr && cancel->load(std::memory_order_relaxed)) return;
    deals.Next(guess);
    for (int c = 0; c < n; ++c) points[static_cast<std::size_t>(k) * n + c] = score(guess, c);
  }
  const auto at = [&](int k, int c) {
    return static_cast<double>(points[static_cast<std::size_t>(k) * n + c]);
  };
  // The standard error of a mean of `samples` values whose sum and sum of squares are given.
  const auto error = [samples](double sum, double squares) {
    const double mean = sum / samples;
    // Rounding can push the difference slightly below zero, which the square root would turn into
    // NaN.
    const double variance = std::max(0.0, (squares - samples * mean * mean) / (samples - 1));
    return std::sqrt(variance / samples);
  };
  for (int c = 0; c < n; ++c) {
    double sum = 0, squares = 0;
    for (int k = 0; k < samples; ++k) {
      sum += at(k, c);
      squares += at(k, c) * at(k, c);
    }
    values.Options[c].Points = sum / samples;
    values.Options[c].Error = error(sum, squares);
  }
  values.Best = 0;
  // On equal points the earlier option stays best.
  for (int c = 1; c < n; ++c)
    if (values.Options[c].Points > values.Options[values.Best].Points) values.Best = c;
  for (int c = 0; c < n; ++c) {
    double sum = 0, squares = 0;
    for (int k = 0; k < samples; ++k) {
      // Differences are taken within a deal, so luck shared by both options cancels. If the best
      // scores 50 and 10 and another 40 and 0, each mean has an error of 20, yet the loss is 10
      // with an error of 0.
      const double d = at(k, values.Best) - at(k, c);
      sum += d;
      squares += d * d;
    }
    values.Options[c].Loss = sum / samples;
    values.Options[c].LossError = error(sum, squares);
  }
  values.Samples = samples;
}

}  // namespace

OptionValues HandOptionValues(const TableState& t, const RuleSet& rules, int player,
                              const SeatStrengths& seats, const SeenPlays* seen, std::uint64_t seed,
                              const OptionValueSettings& settings) {
  OptionValues values;
  // Empty slots are skipped, so an option's index is not its hand slot: cards in slots 0, 2 and 5
  // become options 0, 1 and 2.
  for (int s = 0; s < kTefudaSlots; ++s)
    if (t.Players[player].Tefuda[s] != kNoFuda)
      values.Options[values.Count++] = {.Slot = s, .Card = t.Players[player].Tefuda[s]};
  assert(values.Count > 0);
  // `deals` holds a reference to this source, so it must be declared first and outlive it.
  SearchRandom random(seed);
  HiddenDeals deals(t, rules, player, seats, seen, random);
  const int next = (player + 1) % kPlayerCount;
  Estimate(values, deals, t, settings.Samples, settings.Cancel,
           [&](const TableState& guess, int c) {
             TableState g = guess;
             PlayTurnAs(g, player, values.Options[c].Slot, ComStrength::Ordinary);
             return PlayedOut(g, rules, seats, next, player, settings.OwnTurns);
           });
  return values;
}

OptionValues FieldOptionValues(const TableState& t, const RuleSet& rules, const HalfTurn& plan,
                               const SeatStrengths& seats, const SeenPlays* seen,
                               std::uint64_t seed, const OptionValueSettings& settings) {
  assert(plan.NeedsChoice());
  const int player = plan.Player;
  OptionValues values;
  for (int i = 0; i < 2; ++i) {
    const int slot = plan.Match.Slots[i];
    values.Options[values.Count++] = {.Slot = slot, .Card = t.BafudaCards[slot]};
  }
  int drawnSlot = -1;
  // A waiting drawn card is already known to the player. Placed in its hand, it stays out of the
  // cards being dealt to the others and the stock.
  const TableState view = plan.FromTefuda ? t : WithDrawnCardInHand(t, player, drawnSlot);
  SearchRandom random(seed);
  HiddenDeals deals(view, rules, player, seats, seen, random);
  const int next = (player + 1) % kPlayerCount;
  Estimate(
      values, deals, view, settings.Samples, settings.Cancel, [&](const TableState& guess, int c) {
        TableState g = guess;
        if (!plan.FromTefuda) {
          // The drawn card back on top of the stock, where it waits.
          const FudaNo drawn = g.Players[player].Tefuda[drawnSlot];
          // Undoes the view's move: a count of 9 puts the card at index 9 and makes it 10, so the
          // draw planned below turns up this card again.
          g.YamafudaCards[g.YamafudaCount++] = drawn;
          g.Players[player].Tefuda[drawnSlot] = kNoFuda;
          g.Sets.Yamafuda |= FudaBit(drawn);
          g.Sets.Tefuda[player] &= ~FudaBit(drawn);
        }
        HalfTurn again =
            plan.FromTefuda ? PlanTefudaPlay(g, player, plan.Slot) : PlanYamafudaDraw(g, player);
        [[maybe_unused]] const bool chosen = ChooseMatch(g, again, values.Options[c].Slot);
        assert(chosen);
        ApplyHalfTurn(g, again);
        // A hand play still owes its draw; when the plan was the draw itself, the turn is already
        // over.
        if (plan.FromTefuda) ApplyHalfTurnAs(g, PlanYamafudaDraw(g, player), ComStrength::Ordinary);
        return PlayedOut(g, rules, seats, next, player, settings.OwnTurns);
      });
  return values;
}

}  // namespace yamagara
