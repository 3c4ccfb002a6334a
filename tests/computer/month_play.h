// A bare month of play for exercising the card choice: deal, then each player in turn plays
// the chosen hand card and draws from the stock by the game's half-turn rule. Nothing else of the
// game (dekiyaku flags, settlement, pacing) is done here.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <numeric>
#include <random>
#include <vector>

#include "computer/yaku_tracking.h"
#include "model/half_turn.h"
#include "model/rules.h"
#include "model/table_state.h"

namespace yamagara::month_play {

// The half turn by the game's own rule; of two field cards the computer players' pick.
inline void PlayHalfTurn(TableState& t, HalfTurn plan) {
  if (plan.NeedsChoice())
    ChooseMatch(t, plan, ComChooseBafuda(t, plan.Match.Slots[0], plan.Match.Slots[1]));
  ApplyHalfTurn(t, plan);
}

// A dealt table from the generator: seven cards each, six on the field, twenty-one in the stock,
// dealt again while the field holds a whole month.
inline TableState Deal(std::mt19937& rng, const RuleSet& rules, int oya) {
  TableState t = ClearedTable();
  BuildYakuPriority(t, rules);
  for (;;) {
    std::array<FudaNo, kFudaCount> deck{};
    std::iota(deck.begin(), deck.end(), FudaNo{0});
    std::shuffle(deck.begin(), deck.end(), rng);
    int k = 0;
    for (auto& p : t.Players)
      for (auto& slot : p.Tefuda) slot = deck[k++];
    for (int s = 0; s < 6; ++s) t.BafudaCards[s] = deck[k++];
    for (auto& slot : t.YamafudaCards) slot = deck[k++];
    t.YamafudaCount = kYamafudaSlots;
    SyncCardSets(t);
    if (FindDealtFour(t).Count == 0) break;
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
    PlayHalfTurn(t, PlanTefudaPlay(t, player, slot));
    PlayHalfTurn(t, PlanYamafudaDraw(t, player));
    player = (player + 1) % kPlayerCount;
  }
}

// The cards the player cannot see (the other hands and the stock) dealt anew into the same
// slots.
inline TableState ShuffleHidden(const TableState& t, int player, std::mt19937& rng) {
  TableState u = t;
  std::vector<FudaNo*> slots;
  for (int p = 0; p < kPlayerCount; ++p)
    if (p != player)
      for (auto& s : u.Players[p].Tefuda)
        if (s != kNoFuda) slots.push_back(&s);
  for (int i = 0; i < u.YamafudaCount; ++i) slots.push_back(&u.YamafudaCards[i]);
  std::vector<FudaNo> cards;
  for (FudaNo* s : slots) cards.push_back(*s);
  std::shuffle(cards.begin(), cards.end(), rng);
  for (std::size_t i = 0; i < slots.size(); ++i) *slots[i] = cards[i];
  SyncCardSets(u);
  return u;
}

}  // namespace yamagara::month_play
