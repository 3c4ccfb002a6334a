// Whole games per second: twelve months of three computer-strength players over the real game
// sequence with a silent table, no pacing and no files; and the cost of one half turn planned
// and applied on a copy of the table, as a move search does it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "computer/card_choice.h"
#include "flow/game.h"
#include "flow/silent_view.h"

namespace yamagara {
namespace {

// Seat 0 plays the ordinary choice or the child choice.
void PlayGames(benchmark::State& state, bool ordinarySeat0) {
  SilentView view;
  SeededRandom random(2024);
  Game game(view, random, ".", 0.0);
  game.SetKeepRecords(false);
  view.Attach(game);
  const RuleSet rules = DefaultRuleSet();
  std::int64_t checksum = 0;
  for (auto _ : state) {
    game.NewGame(rules);
    while (game.Table().GameState == kStateHumanToPlay) {
      TableState copy = game.Table();
      game.OnTefudaDoubleClick(ordinarySeat0 ? ChooseFudaOrdinary(copy, rules, 0)
                                             : ChooseFudaChild(copy, rules, 0));
    }
    checksum += game.Table().Players[0].GameScore;
  }
  benchmark::DoNotOptimize(checksum);
  state.SetItemsProcessed(state.iterations());
  state.counters["games/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_WholeGameOrdinarySeat0(benchmark::State& state) { PlayGames(state, true); }
void BM_WholeGameChildSeat0(benchmark::State& state) { PlayGames(state, false); }

// Dealt tables from a seeded shuffle: seven cards each, six on the field, the rest in the stock.
std::vector<TableState> DealtTables(int count) {
  SeededRandom random(77);
  std::vector<TableState> tables;
  for (int n = 0; n < count; ++n) {
    std::array<FudaNo, kFudaCount> deck{};
    std::iota(deck.begin(), deck.end(), FudaNo{0});
    for (int i = kFudaCount - 1; i > 0; --i) std::swap(deck[i], deck[random.Below(i + 1)]);
    TableState t = ClearedTable();
    int k = 0;
    for (auto& p : t.Players)
      for (auto& slot : p.Tefuda) slot = deck[k++];
    for (int s = 0; s < 6; ++s) t.BafudaCards[s] = deck[k++];
    for (auto& slot : t.YamafudaCards) slot = deck[k++];
    t.YamafudaCount = kYamafudaSlots;
    SyncCardSets(t);
    tables.push_back(t);
  }
  return tables;
}

// The half turn done, of two field cards the computer players' pick; the cards it took.
int Apply(TableState& t, HalfTurn plan) {
  if (plan.NeedsChoice())
    ChooseMatch(t, plan, ComChooseBafuda(t, plan.Match.Slots[0], plan.Match.Slots[1]));
  ApplyHalfTurn(t, plan);
  return plan.Took.Count;
}

// Every hand card of seat 1 played on a copy of the table, then the stock's top card drawn.
void BM_HalfTurnPlanAndApply(benchmark::State& state) {
  const std::vector<TableState> tables = DealtTables(64);
  std::size_t next = 0;
  std::int64_t taken = 0;
  for (auto _ : state) {
    const TableState& t = tables[next++ % tables.size()];
    for (int slot = 0; slot < kTefudaSlots; ++slot) {
      TableState copy = t;
      taken += Apply(copy, PlanTefudaPlay(copy, 1, slot));
      taken += Apply(copy, PlanYamafudaDraw(copy, 1));
    }
  }
  benchmark::DoNotOptimize(taken);
  state.SetItemsProcessed(state.iterations() * kTefudaSlots * 2);
}

BENCHMARK(BM_HalfTurnPlanAndApply);
BENCHMARK(BM_WholeGameOrdinarySeat0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeGameChildSeat0)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace yamagara
