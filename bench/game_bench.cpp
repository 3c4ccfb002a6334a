// Whole games per second: twelve months of three computer-strength players over the real game
// sequence with a silent table, no pacing and no files.
#include <benchmark/benchmark.h>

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

BENCHMARK(BM_WholeGameOrdinarySeat0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeGameChildSeat0)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace yamagara
