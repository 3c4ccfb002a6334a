// A bare month of play for exercising the card choice: deal, then each player in turn plays
// the chosen hand card and draws from the stock, a card capturing the field cards of its month
// (of two, the more valuable). Nothing else of the game (dekiyaku flags, settlement, pacing) is
// done here.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <numeric>
#include <random>

#include "computer/yaku_tracking.h"
#include "model/rules.h"
#include "model/table_state.h"
#include "scoring/card_points.h"

namespace yamagara::month_play {

inline void PutInPile(PlayerRecord& r, FudaNo f) {
  auto put = [f](auto& pile) {
    for (auto& slot : pile)
      if (slot == kNoFuda) {
        slot = f;
        return;
      }
  };
  switch (FudaScore(f)) {
    case 20:
      return put(r.Hikari);
    case 10:
      return put(r.Tane);
    case 5:
      return put(r.Tanzaku);
    default:
      return put(r.Kasu);
  }
}

// Card f, just played or drawn by `player`, meets the field.
inline void Meet(TableState& t, int player, FudaNo f) {
  std::array<int, 4> match{};
  int n = 0;
  for (int s = 0; s < kBafudaSlots; ++s)
    if (SameTuki(t.BafudaCards[s], f) && n < 4) match[n++] = s;
  if (n == 0) {
    for (auto& slot : t.BafudaCards)
      if (slot == kNoFuda) {
        slot = f;
        return;
      }
    return;
  }
  if (n == 2 && t.BafudaCards[match[1]] < t.BafudaCards[match[0]]) match[0] = match[1];
  const int taken = n == 2 ? 1 : n;
  PutInPile(t.Players[player], f);
  for (int k = 0; k < taken; ++k) {
    PutInPile(t.Players[player], t.BafudaCards[match[k]]);
    t.BafudaCards[match[k]] = kNoFuda;
  }
}

// A dealt table from the generator: seven cards each, six on the field, twenty-one in the stock,
// dealt again while the field holds a whole month.
inline TableState Deal(std::mt19937& rng, const RuleSet& rules, int oya) {
  TableState t{};
  BuildYakuPriority(t, rules);
  for (;;) {
    std::array<FudaNo, kFudaCount> deck{};
    std::iota(deck.begin(), deck.end(), FudaNo{0});
    std::shuffle(deck.begin(), deck.end(), rng);
    for (auto& p : t.Players) {
      p.Hikari.fill(kNoFuda);
      p.Tane.fill(kNoFuda);
      p.Tanzaku.fill(kNoFuda);
      p.Kasu.fill(kNoFuda);
      p.Dekiyaku.fill(kFalse);
    }
    t.BafudaCards.fill(kNoFuda);
    int k = 0;
    for (auto& p : t.Players)
      for (auto& slot : p.Tefuda) slot = deck[k++];
    for (int s = 0; s < 6; ++s) t.BafudaCards[s] = deck[k++];
    for (auto& slot : t.YamafudaCards) slot = deck[k++];
    t.YamafudaCount = kYamafudaSlots;
    std::array<int, 13> perTuki{};
    for (int s = 0; s < 6; ++s) ++perTuki[TukiOf(t.BafudaCards[s])];
    if (*std::max_element(perTuki.begin(), perTuki.end()) < 4) break;
  }
  t.OyaNo = static_cast<std::int16_t>(oya);
  t.TukiNo = 1;
  t.GameState = kStateBusy;
  ResetYakuStatus(t);
  return t;
}

// Plays the month out. `choose(t, player)` gives the hand slot; `check(t, player, slot)` sees
// every choice before it is played.
inline void PlayMonth(TableState& t, const std::function<int(TableState&, int)>& choose,
                      const std::function<void(const TableState&, int, int)>& check = {}) {
  int player = t.OyaNo;
  while (t.YamafudaCount > 0) {
    const int slot = choose(t, player);
    if (check) check(t, player, slot);
    if (slot < 0 || slot >= kTefudaSlots || t.Players[player].Tefuda[slot] == kNoFuda) return;
    const FudaNo played = t.Players[player].Tefuda[slot];
    t.Players[player].Tefuda[slot] = kNoFuda;
    Meet(t, player, played);
    const FudaNo drawn = t.YamafudaCards[--t.YamafudaCount];
    t.YamafudaCards[t.YamafudaCount] = kNoFuda;
    Meet(t, player, drawn);
    player = (player + 1) % kPlayerCount;
  }
}

}  // namespace yamagara::month_play
