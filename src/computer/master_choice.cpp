#include "computer/master_choice.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

#include "computer/card_choice.h"
#include "scoring/card_points.h"
#include "scoring/month_settlement.h"

namespace yamagara {
namespace {

// The cards this player cannot see, in card order: none of its hand, the field or any captured
// pile. Sorted so that where they really lie can make no difference to the search.
struct Unseen {
  std::array<FudaNo, kFudaCount> Cards{};
  int Count = 0;
};

Unseen UnseenBy(const TableState& t, int player) {
  std::array<bool, kFudaCount> seen{};
  for (FudaNo f : t.Players[player].Tefuda)
    if (f != kNoFuda) seen[f] = true;
  for (FudaNo f : t.BafudaCards)
    if (f != kNoFuda) seen[f] = true;
  Unseen u;
  for (int f = 0; f < kFudaCount; ++f)
    if (!seen[f] && HasTorifuda(t, 0, static_cast<FudaNo>(f)) == kFalse &&
        HasTorifuda(t, 1, static_cast<FudaNo>(f)) == kFalse &&
        HasTorifuda(t, 2, static_cast<FudaNo>(f)) == kFalse)
      u.Cards[u.Count++] = static_cast<FudaNo>(f);
  return u;
}

// One guess at the hidden cards: the unseen cards shuffled into the other hands' occupied slots
// and the stock.
void DealUnseen(TableState& t, int player, Unseen u, SearchRandom& random) {
  for (int i = u.Count - 1; i > 0; --i) std::swap(u.Cards[i], u.Cards[random.Below(i + 1)]);
  int k = 0;
  for (int p = 0; p < kPlayerCount; ++p) {
    if (p == player) continue;
    for (FudaNo& slot : t.Players[p].Tefuda)
      if (slot != kNoFuda) slot = u.Cards[k++];
  }
  for (int i = 0; i < t.YamafudaCount; ++i) t.YamafudaCards[i] = u.Cards[k++];
  assert(k == u.Count);
  SyncCardSets(t);
}

// What the month's settlement gives the player after the candidate and the rest of the month.
int PlayedOutScore(const TableState& guess, const RuleSet& rules, int player, int slot,
                   const SeatStrengths& seats) {
  TableState t = guess;
  PlayTurnQuietly(t, player, slot);
  PlayOutMonth(t, rules, seats, (player + 1) % kPlayerCount);
  return SettleMonthScores(t, rules).Score[player];
}

}  // namespace

SeatStrengths SeatStrengthsOf(const RuleSet& rules) {
  return {ComStrength::Ordinary, ComStrengthOf(rules.Com1Strength),
          ComStrengthOf(rules.Com2Strength)};
}

int ChooseFudaMaster(const TableState& t, const RuleSet& rules, int player,
                     const SeatStrengths& seats, SearchRandom& random,
                     const MasterOptions& options) {
  std::array<int, kTefudaSlots> candidates{};
  int n = 0;
  for (int s = 0; s < kTefudaSlots; ++s)
    if (t.Players[player].Tefuda[s] != kNoFuda) candidates[n++] = s;
  assert(n > 0);
  if (n == 1) return candidates[0];

  // The ordinary choice is the master's default; the look-ahead must show a clear gain over it,
  // measured sample by sample against it, to play another card.
  TableState ordinaryView = t;
  const int ordinarySlot = ChooseFudaOrdinary(ordinaryView, rules, player);
  int base = 0;
  while (candidates[base] != ordinarySlot) ++base;

  const Unseen unseen = UnseenBy(t, player);
  std::array<double, kTefudaSlots> sum{};
  std::array<double, kTefudaSlots> squares{};
  std::array<int, kTefudaSlots> score{};
  TableState guess = t;
  for (int k = 0; k < options.Samples; ++k) {
    // Every candidate meets the same guess, so their differences are the candidates' own.
    DealUnseen(guess, player, unseen, random);
    for (int c = 0; c < n; ++c)
      score[c] = PlayedOutScore(guess, rules, player, candidates[c], seats);
    for (int c = 0; c < n; ++c) {
      const double d = score[c] - score[base];
      sum[c] += d;
      squares[c] += d * d;
    }
  }
  const double samples = options.Samples;
  int best = base;
  double bestGain = 0;
  for (int c = 0; c < n; ++c) {
    const double mean = sum[c] / samples;
    const double variance = std::max(0.0, squares[c] / samples - mean * mean);
    const double margin = options.Margin * std::sqrt(variance / samples);
    if (mean > margin && mean - margin > bestGain) {
      best = c;
      bestGain = mean - margin;
    }
  }
  return candidates[best];
}

}  // namespace yamagara
