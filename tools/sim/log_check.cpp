// yamagara-log-check: replays game logs (the simulator's, or the games/*.jsonl the desktop game
// keeps) by the game's rules and says whether every line is what the game would have written.
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "flow/game_log_check.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: yamagara-log-check LOG...\n";
    return 2;
  }
  int bad = 0;
  for (int i = 1; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    if (!in) {
      std::cerr << argv[i] << ": cannot read\n";
      ++bad;
      continue;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    yamagara::GameLogSummary summary;
    std::string why;
    if (!yamagara::CheckGameLog(text, summary, why)) {
      std::cerr << argv[i] << ": " << why << "\n";
      ++bad;
      continue;
    }
    std::cout << argv[i] << ": " << summary.Games << " games, " << summary.Months
              << " months; last totals " << summary.LastTotals[0] << " " << summary.LastTotals[1]
              << " " << summary.LastTotals[2] << "\n";
  }
  return bad == 0 ? 0 : 1;
}
