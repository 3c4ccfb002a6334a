// The engine's hot steps one at a time: the deal's shuffle, the table check the simulator makes
// after every half turn, the captured-card test, the dekiyaku a player holds and the computer
// players' dekiyaku tracking, each on tables taken from real months of play.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "../tests/computer/month_play.h"
#include "computer/card_choice.h"
#include "computer/yaku_tracking.h"
#include "flow/random.h"
#include "model/table_state.h"
#include "scoring/card_points.h"
#include "scoring/dekiyaku.h"

namespace yamagara {
namespace {

// Every table a month passes through, from the deal to the last draw, over a few months.
std::vector<TableState> TablesOfPlay(const RuleSet& rules) {
  std::mt19937 rng(2718);
  std::vector<TableState> tables;
  for (int month = 0; month < 16; ++month) {
    TableState t = month_play::Deal(rng, rules, month % kPlayerCount);
    month_play::PlayMonth(t, [&](TableState& table, int player) {
      tables.push_back(table);
      return ChooseFudaOrdinary(table, rules, player);
    });
  }
  return tables;
}

// One month's shuffle: a thousand swaps of two positions drawn by the seeded source.
void BM_DealShuffle(benchmark::State& state) {
  SeededRandom random(7);
  std::array<FudaNo, kFudaCount> deck{};
  for (int i = 0; i < kFudaCount; ++i) deck[i] = static_cast<FudaNo>(i);
  for (auto _ : state) {
    random.SwapShuffle(deck, 1000);
    benchmark::DoNotOptimize(deck);
  }
}
BENCHMARK(BM_DealShuffle);

void BM_TableIsConsistent(benchmark::State& state) {
  const std::vector<TableState> tables = TablesOfPlay(DefaultRuleSet());
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(TableIsConsistent(tables[i++ % tables.size()]));
}
BENCHMARK(BM_TableIsConsistent);

// All 48 cards asked after for each player.
void BM_HasTorifuda(benchmark::State& state) {
  const std::vector<TableState> tables = TablesOfPlay(DefaultRuleSet());
  std::size_t i = 0;
  for (auto _ : state) {
    const TableState& t = tables[i++ % tables.size()];
    int held = 0;
    for (int p = 0; p < kPlayerCount; ++p)
      for (FudaNo f = 0; f < kFudaCount; ++f) held += HasTorifuda(t, p, f) == kTrue;
    benchmark::DoNotOptimize(held);
  }
  state.SetItemsProcessed(state.iterations() * kPlayerCount * kFudaCount);
}
BENCHMARK(BM_HasTorifuda);

// The month's settlement asks it of every dekiyaku for every player.
void BM_MeetsDekiyaku(benchmark::State& state) {
  const std::vector<TableState> tables = TablesOfPlay(DefaultRuleSet());
  std::size_t i = 0;
  for (auto _ : state) {
    const TableState& t = tables[i++ % tables.size()];
    int made = 0;
    for (int p = 0; p < kPlayerCount; ++p)
      for (int n = 0; n < kDekiyakuKinds; ++n) made += MeetsDekiyaku(t, p, n);
    benchmark::DoNotOptimize(made);
  }
  state.SetItemsProcessed(state.iterations() * kPlayerCount * kDekiyakuKinds);
}
BENCHMARK(BM_MeetsDekiyaku);

// The tracking from scratch, as the first choice after a capture makes it.
void BM_UpdateYakuStatus(benchmark::State& state) {
  const RuleSet rules = DefaultRuleSet();
  std::vector<TableState> tables = TablesOfPlay(rules);
  std::size_t i = 0;
  for (auto _ : state) {
    TableState& t = tables[i++ % tables.size()];
    ResetYakuStatus(t);
    UpdateYakuStatus(t, rules);
    benchmark::DoNotOptimize(t.YakuStatus);
  }
}
BENCHMARK(BM_UpdateYakuStatus);

}  // namespace
}  // namespace yamagara
