// 名人's verdict on a whole game against the game itself, side by side: the simulator's work for
// one game with 名人 in seat 0 (the same game sequence, a silent table), and the review of such a
// game at the review's default deals, on one thread and on four.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "computer/master_choice.h"
#include "files/game_log.h"
#include "flow/game.h"
#include "flow/game_review.h"
#include "flow/silent_view.h"

namespace yamagara {
namespace {

// One game with 名人 in seat 0, as yamagara-sim --seat0 master plays it; its log when asked.
std::string MasterGame(std::uint64_t seed, bool logged) {
  SilentView view;
  SeededRandom random(seed);
  SearchRandom search(seed ^ 0x5eed);
  Game game(view, random, ".", 0.0);
  game.SetKeepRecords(false);
  game.SetSearchSeed(seed ^ 0xc0ffee);
  view.Attach(game);
  std::ostringstream out;
  GameLogWriter writer(game.Table(), "master", out);
  if (logged) game.SetEvents(&writer);
  const RuleSet rules = DefaultRuleSet();
  game.NewGame(rules);
  while (game.Table().GameState == kStateHumanToPlay)
    game.OnTefudaDoubleClick(ChooseFudaMaster(
        game.Table(), game.Rules(), 0, SeatStrengthsOf(game.Rules()), search, {}, &game.Seen()));
  return out.str();
}

void BM_SimulatorGameMasterSeat0(benchmark::State& state) {
  std::uint64_t seed = 1;
  for (auto _ : state) benchmark::DoNotOptimize(MasterGame(seed++, false));
  state.counters["games/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimulatorGameMasterSeat0)->Unit(benchmark::kMillisecond)->Iterations(8);

void BM_ReviewWholeGame(benchmark::State& state) {
  ReviewSettings settings;  // the default deals a choice
  settings.Jobs = static_cast<int>(state.range(0));
  std::uint64_t seed = 1;
  int choices = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::istringstream log(MasterGame(seed++, true));
    state.ResumeTiming();
    std::string why;
    ReviewGameLog(
        log, settings,
        [&](const ReviewedGame& g) { choices += static_cast<int>(g.Choices.size()); }, why);
  }
  state.counters["choices/s"] =
      benchmark::Counter(static_cast<double>(choices), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReviewWholeGame)
    ->Arg(1)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4)
    ->UseRealTime();

}  // namespace
}  // namespace yamagara
