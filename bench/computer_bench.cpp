// How long the computer players take to choose a card: one choice on a table in mid-month at
// each strength, the master through whole months, and whole months in which every seat chooses
// at ordinary strength.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "../tests/computer/month_play.h"
#include "computer/beginner_choice.h"
#include "computer/card_choice.h"
#include "computer/master_choice.h"
#include "computer/yaku_tracking.h"
#include "model/rules.h"
#include "model/table_state.h"

namespace yamagara {
namespace {

constexpr int kTables = 64;
constexpr int kTurnsBeforeMidMonth = 9;  // three rounds: some cards captured, stock at 12

struct MidMonth {
  TableState table;
  int player;
};

// Tables dealt from a fixed seed and played three rounds in, each with the player to move next.
std::vector<MidMonth> MidMonthTables(const RuleSet& rules) {
  std::mt19937 rng(8888);
  std::vector<MidMonth> tables;
  while (static_cast<int>(tables.size()) < kTables) {
    TableState t = month_play::Deal(rng, rules, static_cast<int>(tables.size()) % kPlayerCount);
    int turns = 0;
    int next = -1;
    // Play up to the tenth turn and stop there by handing back an empty slot.
    month_play::PlayMonth(t, [&](TableState& table, int player) {
      if (turns++ == kTurnsBeforeMidMonth) {
        next = player;
        return -1;
      }
      return ChooseFudaOrdinary(table, rules, player);
    });
    ResetYakuStatus(t);
    tables.push_back({t, next});
  }
  return tables;
}

void BM_ChooseFudaOrdinary(benchmark::State& state) {
  const RuleSet rules = DefaultRuleSet();
  std::vector<MidMonth> tables = MidMonthTables(rules);
  std::size_t i = 0;
  for (auto _ : state) {
    MidMonth& m = tables[i++ % tables.size()];
    // Each call refreshes the tracking from scratch, as the first choice after a capture does.
    ResetYakuStatus(m.table);
    benchmark::DoNotOptimize(ChooseFudaOrdinary(m.table, rules, m.player));
  }
}
BENCHMARK(BM_ChooseFudaOrdinary);

void BM_ChooseFudaChild(benchmark::State& state) {
  const RuleSet rules = DefaultRuleSet();
  const std::vector<MidMonth> tables = MidMonthTables(rules);
  std::size_t i = 0;
  for (auto _ : state) {
    const MidMonth& m = tables[i++ % tables.size()];
    benchmark::DoNotOptimize(ChooseFudaChild(m.table, rules, m.player));
  }
}
BENCHMARK(BM_ChooseFudaChild);

void BM_ChooseFudaBeginner(benchmark::State& state) {
  const RuleSet rules = DefaultRuleSet();
  const std::vector<MidMonth> tables = MidMonthTables(rules);
  std::size_t i = 0;
  for (auto _ : state) {
    const MidMonth& m = tables[i++ % tables.size()];
    benchmark::DoNotOptimize(ChooseFudaBeginner(m.table, rules, m.player));
  }
}
BENCHMARK(BM_ChooseFudaBeginner);

// The master in mid-month (four or five cards in hand, twelve in the stock).
void BM_ChooseFudaMaster(benchmark::State& state) {
  const RuleSet rules = DefaultRuleSet();
  const std::vector<MidMonth> tables = MidMonthTables(rules);
  SearchRandom random(1);
  std::size_t i = 0;
  for (auto _ : state) {
    const MidMonth& m = tables[i++ % tables.size()];
    benchmark::DoNotOptimize(
        ChooseFudaMaster(m.table, rules, m.player, SeatStrengthsOf(rules), random));
  }
}
BENCHMARK(BM_ChooseFudaMaster)->Unit(benchmark::kMillisecond);

// The master's costliest choice: the first of a month, seven cards and the whole stock ahead.
void BM_ChooseFudaMasterFirstTurn(benchmark::State& state) {
  const RuleSet rules = DefaultRuleSet();
  std::mt19937 rng(4848);
  std::vector<TableState> deals;
  for (int k = 0; k < kTables; ++k) deals.push_back(month_play::Deal(rng, rules, k % 3));
  SearchRandom random(1);
  std::size_t i = 0;
  for (auto _ : state) {
    const TableState& t = deals[i++ % deals.size()];
    benchmark::DoNotOptimize(ChooseFudaMaster(t, rules, t.OyaNo, SeatStrengthsOf(rules), random));
  }
}
BENCHMARK(BM_ChooseFudaMasterFirstTurn)->Unit(benchmark::kMillisecond);

// Every choice the master makes in whole months, one seat in turn, the plays seen so far in
// hand: the median and the worst time of one choice, besides the mean.
void BM_MasterChoicesThroughMonths(benchmark::State& state) {
  const RuleSet rules = DefaultRuleSet();
  std::mt19937 rng(2026);
  SearchRandom random(1);
  std::vector<double> seconds;
  int month = 0;
  for (auto _ : state) {
    const int seat = month % kPlayerCount;
    TableState t = month_play::Deal(rng, rules, month++ % kPlayerCount);
    SeenPlays seen;
    month_play::PlayMonth(t, [&](TableState& table, int player) {
      int slot;
      if (player == seat) {
        const auto start = std::chrono::steady_clock::now();
        slot = ChooseFudaMaster(table, rules, player, SeatStrengthsOf(rules), random, {}, &seen);
        seconds.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      } else {
        slot = ChooseFudaOrdinary(table, rules, player);
      }
      seen.Record(table, player, slot);
      return slot;
    });
  }
  std::sort(seconds.begin(), seconds.end());
  state.counters["median_ms"] = seconds.empty() ? 0 : 1e3 * seconds[seconds.size() / 2];
  state.counters["worst_ms"] = seconds.empty() ? 0 : 1e3 * seconds.back();
  state.counters["choices"] = static_cast<double>(seconds.size());
}
BENCHMARK(BM_MasterChoicesThroughMonths)->Unit(benchmark::kMillisecond)->Iterations(60);

// A whole month, 21 ordinary choices and the plays between them; items are choices.
void BM_MonthOfOrdinaryChoices(benchmark::State& state) {
  const RuleSet rules = DefaultRuleSet();
  std::mt19937 rng(4848);
  std::vector<TableState> deals;
  for (int k = 0; k < kTables; ++k) deals.push_back(month_play::Deal(rng, rules, k % 3));
  std::size_t i = 0;
  std::int64_t choices = 0;
  for (auto _ : state) {
    TableState t = deals[i++ % deals.size()];
    month_play::PlayMonth(t, [&](TableState& table, int player) {
      ++choices;
      return ChooseFudaOrdinary(table, rules, player);
    });
    benchmark::DoNotOptimize(t);
  }
  state.SetItemsProcessed(choices);
}
BENCHMARK(BM_MonthOfOrdinaryChoices);

void BM_MonthOfChildChoices(benchmark::State& state) {
  const RuleSet rules = DefaultRuleSet();
  std::mt19937 rng(4848);
  std::vector<TableState> deals;
  for (int k = 0; k < kTables; ++k) deals.push_back(month_play::Deal(rng, rules, k % 3));
  std::size_t i = 0;
  std::int64_t choices = 0;
  for (auto _ : state) {
    TableState t = deals[i++ % deals.size()];
    month_play::PlayMonth(t, [&](TableState& table, int player) {
      ++choices;
      return ChooseFudaChild(table, rules, player);
    });
    benchmark::DoNotOptimize(t);
  }
  state.SetItemsProcessed(choices);
}
BENCHMARK(BM_MonthOfChildChoices);

}  // namespace
}  // namespace yamagara
