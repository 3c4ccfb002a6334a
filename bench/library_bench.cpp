// The library of kept games over 10,000 finished games, each a real game's file: opening it when
// the index beside the games matches them (the ordinary case), the list's filter, order and
// statistics over them, and the first opening, which reads every game and writes the index.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "files/game_library.h"
#include "support/kept_games.h"

namespace yamagara {
namespace {

namespace fs = std::filesystem;

constexpr int kGames = 10'000;
constexpr int kDistinctGames = 40;

// A folder of kGames files made of kDistinctGames real games, each played by the game's own
// sequence with the computer players' choice in seat 0 and logged as the desktop game keeps it.
class KeptGames {
 public:
  KeptGames() {
    std::string tmpl = (fs::temp_directory_path() / "yamagara-library-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) std::abort();
    root_ = tmpl;
    games_ = root_ / "games";
    bench::KeepRealGames(games_, kGames, kDistinctGames, [](RuleSet& rules, int n) {
      rules.Com2Strength = static_cast<std::int16_t>(n % 3 == 0 ? 0 : -1);
    });
  }
  ~KeptGames() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  const fs::path& Games() const { return games_; }

 private:
  fs::path root_;
  fs::path games_;
};

KeptGames& Folder() {
  static KeptGames folder;
  return folder;
}

// What the window does as it opens: the library, the filter, the order and the statistics.
void OpenLibrary(benchmark::State& state, bool withIndex) {
  const fs::path& games = Folder().Games();
  LoadGameLibrary(games);
  std::size_t listed = 0;
  for (auto _ : state) {
    if (!withIndex) {
      state.PauseTiming();
      fs::remove(LibraryIndexPath(games));
      state.ResumeTiming();
    }
    const GameLibrary library = LoadGameLibrary(games);
    if (library.ReadFromFiles != (withIndex ? 0 : kGames)) state.SkipWithError("index not used");
    std::vector<const KeptGame*> list = FilterKeptGames(library.Games, {});
    const LibraryStatistics s = StatisticsOf(list);
    const std::vector<double> means = RunningMeans(list);
    SortKeptGames(list, LibraryColumn::Ended, true);
    listed += list.size();
    benchmark::DoNotOptimize(s);
    benchmark::DoNotOptimize(means.data());
  }
  if (listed != static_cast<std::size_t>(kGames) * state.iterations())
    state.SkipWithError("not every game listed");
  state.counters["games"] = kGames;
}

void BM_OpenLibraryWithIndex(benchmark::State& state) { OpenLibrary(state, true); }
void BM_OpenLibraryReadingEveryGame(benchmark::State& state) { OpenLibrary(state, false); }

// Each column's order over the whole list, as a click on its title gives it.
void BM_SortLibrary(benchmark::State& state) {
  const GameLibrary library = LoadGameLibrary(Folder().Games());
  std::vector<const KeptGame*> list = FilterKeptGames(library.Games, {});
  const auto column = static_cast<LibraryColumn>(state.range(0));
  for (auto _ : state) {
    SortKeptGames(list, column, true);
    SortKeptGames(list, column, false);
    benchmark::DoNotOptimize(list.data());
  }
}

BENCHMARK(BM_OpenLibraryWithIndex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenLibraryReadingEveryGame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SortLibrary)->DenseRange(0, kLibraryColumns - 1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace yamagara
