// Whole games per second: twelve months of three computer-strength players over the real game
// sequence with a silent table, no pacing and no files.
#include <benchmark/benchmark.h>

#include "computer/card_choice.h"
#include "flow/game.h"

namespace yamagara {
namespace {

class BenchView : public TableView {
 public:
  Game* game = nullptr;
  void PaceWait(double) override {}
  void DrawBafuda(const TableState&) override {}
  void DrawTefuda(const TableState&) override {}
  void DrawToriFuda(const TableState&, int) override {}
  void CoverEmptyComTefuda(const TableState&) override {}
  void DrawBafudaFrame(int, std::uint32_t) override {}
  void DrawTefudaFrame(int, std::uint32_t) override {}
  void EraseBafuda(int) override {}
  void ShowDrawnFuda(FudaNo, std::uint32_t) override {}
  void ShowFudaOnBafuda(FudaNo, int, std::uint32_t) override {}
  void ClearTable() override {}
  void EmptyMonthPictures() override {}
  void DrawYamafudaFaceDown() override {}
  void DrawYamafudaGone() override {}
  void EraseComTefuda(int, int) override {}
  void ShowOyaMark(int) override {}
  void HideOyaMark(int) override {}
  void SetTukiHyouzi(std::string_view) override {}
  void SetProgressResult(std::string_view) override {}
  void EnableGameMenu(bool) override {}
  void EnableMainWindow(bool) override {}
  void EnableResumeItem(bool) override {}
  void WaitBafudaChoice(const TableState& t, int first, int second) override {
    game->OnBafudaClick(ComChooseBafuda(t, first, second));
  }
  void RunOyaKime() override { game->PickOyaKimeFuda(0); }
  void DisableOyaKimeFudas() override {}
  void ShowOyaKimeFuda(int, FudaNo) override {}
  void SetOyaKimePlayer(int, std::string_view) override {}
  void CloseOyaKime() override {}
  MonthResultChoice ShowMonthResult(const MonthSettlement&, bool last) override {
    return last ? MonthResultChoice::EndGame : MonthResultChoice::NextMonth;
  }
  GameResultChoice ShowGameResult(const GameResultRows&) override { return GameResultChoice::Ok; }
  void ShowRecordRoom() override {}
  void ShowMessage(std::string_view, std::string_view) override {}
};

// Seat 0 plays the ordinary choice or the child choice.
void PlayGames(benchmark::State& state, bool ordinarySeat0) {
  BenchView view;
  SeededRandom random(2024);
  Game game(view, random, ".", 0.0);
  game.SetKeepRecords(false);
  view.game = &game;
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
