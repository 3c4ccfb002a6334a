#include "computer/master_choice.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

#include "computer/card_choice.h"
#include "computer/hidden_deal.h"
#include "model/half_turn.h"
#include "scoring/month_settlement.h"
#include "scoring/records.h"

namespace yamagara {
namespace {

// The months of a game; in the last one the month's points settle the places.
constexpr int kLastTuki = 12;

// The chance that a normal difference of mean `gap` and spread (standard deviation) `spread`
// comes out above zero.
double ChanceAbove(double gap, double spread) {
  if (spread <= 0) return gap > 0 ? 1 : gap < 0 ? 0 : 0.5;
  return 0.5 * std::erfc(-gap / (spread * std::sqrt(2.0)));
}

// What a month's end is worth to the player: its points, and in the game's last months first the
// places it may give by the game's totals, worth `o.PlaceWorth` points a place. In the last month
// these are the game result's own places, ties shared as it ranks them (1st 2, 2nd 1, 3rd 0, the
// three equal a 2nd for everybody); in a month before it, the places the player may expect when
// every total still moves by `o.MonthSpread` points a month, each player's months apart.
double MonthEndValue(TableState& t, const RuleSet& rules, int player, const MasterOptions& o) {
  const MonthSettlement s = SettleMonthScores(t, rules);
  if (o.PlaceWorth == 0 || t.TukiNo <= kLastTuki - o.PlaceMonths) return s.Score[player];
  if (t.TukiNo >= kLastTuki) {
    const int placing = GamePlacings(s.Total)[player];
    const int places = placing == 1 ? 2 : placing == 3 ? 0 : 1;
    return places * o.PlaceWorth + s.Score[player];
  }
  // The difference of two totals moves by the months of both players still to come.
  const double spread = o.MonthSpread * std::sqrt(2.0 * (kLastTuki - t.TukiNo));
  double places = 0;
  for (int q = 0; q < kPlayerCount; ++q)
    if (q != player) places += ChanceAbove(s.Total[player] - s.Total[q], spread);
  return places * o.PlaceWorth + s.Score[player];
}

// What the month's end is worth to the player when it is played on from `next`, every seat at
// its own simple strength but the player's own next `ownTurns` turns: at each of those it plays
// every card of its hand out on this very deal and takes the best, the ordinary choice unless
// another is better.
double PlayOutSearchingOwnTurns(TableState t, const RuleSet& rules, const SeatStrengths& seats,
                                int next, int player, int ownTurns, const MasterOptions& o) {
  int p = next;
  while (t.YamafudaCount > 0 && (p != player || ownTurns == 0)) {
    PlayTurnAs(t, p, ChooseBySimpleStrength(t, rules, seats[p], p), seats[p]);
    p = (p + 1) % kPlayerCount;
  }
  if (t.YamafudaCount == 0) return MonthEndValue(t, rules, player, o);
  const int after = (player + 1) % kPlayerCount;
  const int ordinary = ChooseFudaOrdinary(t, rules, player);
  const auto value = [&](int slot) {
    TableState u = t;
    PlayTurnAs(u, player, slot, ComStrength::Ordinary);
    return PlayOutSearchingOwnTurns(u, rules, seats, after, player, ownTurns - 1, o);
  };
  double best = value(ordinary);
  for (int s = 0; s < kTefudaSlots; ++s)
    if (s != ordinary && t.Players[player].Tefuda[s] != kNoFuda) best = std::max(best, value(s));
  return best;
}

// What the month's end is worth to the player after the candidate and the rest of the month.
double PlayedOutScore(TableState t, const RuleSet& rules, int player, int slot,
                      const SeatStrengths& seats, const MasterOptions& options) {
  PlayTurnAs(t, player, slot, ComStrength::Ordinary);
  return PlayOutSearchingOwnTurns(t, rules, seats, (player + 1) % kPlayerCount, player,
                                  options.OwnTurns, options);
}

// A candidate's gain over the ordinary choice, deal by deal.
struct Gain {
  double Sum = 0;
  double Squares = 0;
  int Count = 0;
  bool Alive = true;

  void Add(double d) {
    Sum += d;
    Squares += d * d;
    ++Count;
  }
  double Mean() const { return Count == 0 ? 0 : Sum / Count; }
  double Error() const {
    if (Count == 0) return 0;
    const double m = Mean();
    return std::sqrt(std::max(0.0, Squares / Count - m * m) / Count);
  }
  double Lower(double z) const { return Mean() - z * Error(); }
  double Upper(double z) const { return Mean() + z * Error(); }
};

// Stops playing out the cards that are clearly worse than another (the ordinary choice counts
// as a gain of exactly 0); true when the choice is made.
bool Prune(std::array<Gain, kTefudaSlots>& gains, int n, int base, double z) {
  double bestLower = 0;
  for (int c = 0; c < n; ++c)
    if (gains[c].Alive) bestLower = std::max(bestLower, gains[c].Lower(z));
  int alive = 0;
  for (int c = 0; c < n; ++c) {
    if (c == base || !gains[c].Alive) continue;
    if (gains[c].Upper(z) < bestLower) gains[c].Alive = false;
    if (gains[c].Alive) ++alive;
  }
  // Only the ordinary choice left, or one card left that clearly beats it.
  return alive == 0 || (alive == 1 && bestLower > 0);
}

// The candidate 0..n-1 to play: `base` (the ordinary choice) unless another's mean gain over
// it, guess by guess, clears `options.Margin` standard errors. Every candidate still in the
// running meets the same guess, so their differences are the candidates' own.
template <typename Score>
int PickByLookAhead(int n, int base, HiddenDeals& deals, TableState guess,
                    const MasterOptions& options, Score score) {
  std::array<Gain, kTefudaSlots> gains{};
  std::array<double, kTefudaSlots> scores{};
  const int minSamples = std::min(options.MinSamples, options.Samples);
  for (int k = 1; k <= options.Samples; ++k) {
    deals.Next(guess);
    for (int c = 0; c < n; ++c)
      if (gains[c].Alive) scores[c] = score(guess, c);
    for (int c = 0; c < n; ++c)
      if (gains[c].Alive) gains[c].Add(scores[c] - scores[base]);
    if (k >= minSamples && k % options.Batch == 0 && Prune(gains, n, base, options.Drop)) break;
  }
  int best = base;
  double bestGain = 0;
  for (int c = 0; c < n; ++c) {
    const double lower = gains[c].Lower(options.Margin);
    if (gains[c].Alive && lower > bestGain) {
      best = c;
      bestGain = lower;
    }
  }
  return best;
}

}  // namespace

SeatStrengths SeatStrengthsOf(const RuleSet& rules) {
  return {ComStrength::Ordinary, ComStrengthOf(rules.Com1Strength),
          ComStrengthOf(rules.Com2Strength)};
}

int ChooseFudaMaster(const TableState& t, const RuleSet& rules, int player,
                     const SeatStrengths& seats, SearchRandom& random, const MasterOptions& options,
                     const SeenPlays* seen) {
  std::array<int, kTefudaSlots> candidates{};
  int n = 0;
  for (int s = 0; s < kTefudaSlots; ++s)
    if (t.Players[player].Tefuda[s] != kNoFuda) candidates[n++] = s;
  assert(n > 0);
  if (n == 1) return candidates[0];

  // The ordinary choice is the master's default; the look-ahead must show a clear gain over it
  // to play another card.
  TableState ordinaryView = t;
  const int ordinarySlot = ChooseFudaOrdinary(ordinaryView, rules, player);
  int base = 0;
  while (candidates[base] != ordinarySlot) ++base;

  HiddenDeals deals(t, rules, player, seats, seen, random);
  return candidates[PickByLookAhead(
      n, base, deals, t, options, [&](const TableState& guess, int c) {
        return PlayedOutScore(guess, rules, player, candidates[c], seats, options);
      })];
}

int ChooseBafudaMaster(const TableState& t, const RuleSet& rules, const HalfTurn& plan,
                       const SeatStrengths& seats, SearchRandom& random,
                       const MasterOptions& options, const SeenPlays* seen) {
  assert(plan.NeedsChoice());
  const int player = plan.Player;
  const std::array<int, 2> slots = {plan.Match.Slots[0], plan.Match.Slots[1]};
  const int base = ComChooseBafuda(t, slots[0], slots[1]) == slots[0] ? 0 : 1;
  int drawnSlot = -1;
  const TableState view = plan.FromTefuda ? t : WithDrawnCardInHand(t, player, drawnSlot);
  HiddenDeals deals(view, rules, player, seats, seen, random);
  const auto score = [&](const TableState& guess, int c) {
    TableState g = guess;
    if (!plan.FromTefuda) {
      // The drawn card back on top of the stock, where it waits.
      const FudaNo drawn = g.Players[player].Tefuda[drawnSlot];
      g.YamafudaCards[g.YamafudaCount++] = drawn;
      g.Players[player].Tefuda[drawnSlot] = kNoFuda;
      g.Sets.Yamafuda |= FudaBit(drawn);
      g.Sets.Tefuda[player] &= ~FudaBit(drawn);
    }
    HalfTurn again =
        plan.FromTefuda ? PlanTefudaPlay(g, player, plan.Slot) : PlanYamafudaDraw(g, player);
    [[maybe_unused]] const bool chosen = ChooseMatch(g, again, slots[c]);
    assert(chosen);
    ApplyHalfTurn(g, again);
    if (plan.FromTefuda) ApplyHalfTurnAs(g, PlanYamafudaDraw(g, player), ComStrength::Ordinary);
    return PlayOutSearchingOwnTurns(g, rules, seats, (player + 1) % kPlayerCount, player,
                                    options.OwnTurns, options);
  };
  return slots[PickByLookAhead(2, base, deals, view, options, score)];
}

}  // namespace yamagara
