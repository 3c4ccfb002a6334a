// 対局の一覧 opened over 10,000 kept games, each a real game's file, as the player opens it from
// the ヘルプ menu: the window made, the list read from the index, the statistics and the chart
// drawn, until the window is on the screen. Prints the wall time of each opening and exits 1
// when the slowest passes half a second.
//
//   library_window_bench [openings]      (Qt's offscreen platform unless another is asked for)
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "files/game_library.h"
#include "support/kept_games.h"
#include "windows/library/library_window.h"

namespace fs = std::filesystem;
using namespace yamagara;

namespace {

constexpr int kGames = 10'000;
constexpr int kDistinctGames = 40;
constexpr double kLimitSeconds = 0.5;

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int openings = argc > 1 ? std::clamp(std::atoi(argv[1]), 1, 100) : 5;
  std::string tmpl = (fs::temp_directory_path() / "yamagara-library-XXXXXX").string();
  if (!::mkdtemp(tmpl.data())) return 2;
  const fs::path root = tmpl;
  const fs::path games = root / "games";
  bench::KeepRealGames(games, kGames, kDistinctGames, [](RuleSet& rules, int n) {
    rules.Com1Strength = static_cast<std::int16_t>(n % 4 == 0 ? 1 : -1);
  });

  QElapsedTimer clock;
  clock.start();
  const GameLibrary first = LoadGameLibrary(games);
  std::printf("first opening, every game read and the index written: %.3f s (%d games)\n",
              static_cast<double>(clock.nsecsElapsed()) / 1e9, first.ReadFromFiles);

  double slowest = 0;
  for (int n = 0; n < openings; ++n) {
    clock.restart();
    {
      LibraryWindow w(nullptr, root);
      w.show();
      if (!QTest::qWaitForWindowExposed(&w)) return 2;
      QApplication::processEvents();
      const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
      slowest = std::max(slowest, seconds);
      std::printf("opening %d: %.3f s, %d rows\n", n + 1, seconds, w.Model()->rowCount());
      if (w.Model()->rowCount() != kGames) return 2;
    }
  }
  std::error_code ec;
  fs::remove_all(root, ec);
  std::printf("slowest opening %.3f s (limit %.1f s)\n", slowest, kLimitSeconds);
  return slowest <= kLimitSeconds ? 0 : 1;
}
