// yamagara-review: 名人's verdict on a kept game (or on every game of a simulator's log): for each
// choice seat 0 made, the expected month points of every option, the chosen one's loss against
// the best and its mark, one JSON object a line; then a summary line per game, and for a log of
// several games a last line over them all.
#include <sys/stat.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "flow/game_review.h"

namespace {

constexpr unsigned kMostSamples = 1u << 20;
constexpr unsigned kMostJobs = 256;

// A whole number of digits only, from `low` to `high`.
bool ParseCount(std::string_view text, unsigned low, unsigned high, unsigned& out) {
  // Nine digits are at most 999999999, which fits a 32-bit unsigned, so the conversion below
  // cannot overflow. Longer text is refused even if it is only padded with zeros.
  if (text.empty() || text.size() > 9) return false;
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  unsigned v = 0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  if (v < low || v > high) return false;
  out = v;
  return true;
}

// Returns the exit status for wrong usage, so that main can print and leave in one statement.
int Usage(const std::string& error) {
  if (!error.empty()) std::cerr << "yamagara-review: " << error << "\n";
  std::cerr << "usage: yamagara-review [--samples N] [--jobs N] GAME.jsonl\n"
               "Values every choice seat 0 made in a kept game (or in each game of a simulator\n"
               "log) by the master's look-ahead from what seat 0 could see, and prints one JSON\n"
               "object a choice, then a summary line a game.\n"
               "Exit status: 0 reviewed, 1 the log cannot be read or does not replay, 2 usage.\n";
  return 2;
}

std::string Fixed(double v) {
  // Values that would round to zero are set to zero, so that -0.004 prints as "0.00" and not
  // "-0.00".
  if (std::fabs(v) < 0.005) v = 0;
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", v);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  yamagara::ReviewSettings settings;
  std::string path;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Both options take the next word as their value, whatever it looks like, and a repeated
    // option overwrites the earlier one.
    if (arg == "--samples" || arg == "--jobs") {
      if (i + 1 >= argc) return Usage(std::string(arg) + " wants a value");
      const std::string_view value = argv[++i];
      unsigned v = 0;
      const unsigned high = arg == "--samples" ? kMostSamples : kMostJobs;
      const unsigned low = arg == "--samples" ? 2 : 1;
      if (!ParseCount(value, low, high, v))
        return Usage(std::string(arg) + " wants a whole number from " + std::to_string(low) +
                     " to " + std::to_string(high) + ", not \"" + std::string(value) + "\"");
      (arg == "--samples" ? settings.Values.Samples : settings.Jobs) = static_cast<int>(v);
    } else if (arg.starts_with("--") || !path.empty()) {
      return Usage("unknown option \"" + std::string(arg) + "\"");
    } else {
      path = arg;
    }
  }
  if (path.empty()) return Usage("no log given");
  struct stat st {};
  // Opening a folder for reading can succeed on some systems and fail only at the first read, so
  // it is caught here by name. If stat itself fails, the open below reports the trouble.
  if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    std::cerr << path << ": a folder, not a log\n";
    return 1;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << path << ": cannot be read\n";
    return 1;
  }
  // These run over all games of the log. The sum and the sum of squares are enough for the mean
  // and spread, so no single loss has to be kept.
  int games = 0;
  long choices = 0;
  double sum = 0, squares = 0;
  std::array<long, 4> marks{};
  std::string why;
  const auto outcome = yamagara::ReviewGameLog(
      in, settings,
      [&](const yamagara::ReviewedGame& game) {
        for (const yamagara::ReviewedChoice& c : game.Choices) {
          std::cout << yamagara::ChoiceJson(game, c) << "\n";
          const double loss = c.ChosenOption().Loss;
          sum += loss;
          squares += loss * loss;
          // The mark is used as an index and must lie in 0..3; the total line below names the
          // marks in the same order.
          ++marks[static_cast<int>(c.Mark)];
          ++choices;
        }
        std::cout << yamagara::GameSummaryJson(game) << "\n";
        ++games;
      },
      why);
  if (outcome != yamagara::ReviewOutcome::Done) {
    // Flushed first so that the lines already printed come before the message when both streams go
    // to one place.
    std::cout.flush();
    std::cerr << path << ": " << why << "\n";
    return 1;
  }
  // With a single game the total would only cover what its own summary line covers.
  if (games > 1) {
    const auto n = static_cast<double>(choices);
    const double mean = choices == 0 ? 0 : sum / n;
    // Sample deviation from the running sums, which needs two choices at least. Losses of 1 and 3
    // give mean 2, squares 10 and sqrt((10 - 2 * 4) / 1) = 1.41. Rounding can push the difference
    // slightly below zero, hence the max before the root.
    const double sd =
        choices < 2 ? 0 : std::sqrt(std::max(0.0, (squares - n * mean * mean) / (n - 1)));
    // Half the width of the normal 95 % interval, 1.96 standard errors: 1.96 * 1.41 / sqrt(2) =
    // 1.96 for the two losses above, so the interval prints as 0.04 to 3.96.
    const double half = choices == 0 ? 0 : 1.96 * sd / std::sqrt(static_cast<double>(choices));
    std::cout << "{\"ev\":\"total\",\"games\":" << games << ",\"choices\":" << choices
              << ",\"meanloss\":" << Fixed(mean) << ",\"interval\":[" << Fixed(mean - half) << ","
              << Fixed(mean + half) << "],\"marks\":{";
    for (int m = 0; m < 4; ++m)
      std::cout << (m > 0 ? "," : "") << "\""
                << yamagara::ChoiceMarkName(static_cast<yamagara::ChoiceMark>(m))
                << "\":" << marks[m];
    std::cout << "}}\n";
  }
  // An output error noted by the stream, as on a full disk, makes the run fail even though the log
  // was reviewed.
  return std::cout.good() ? 0 : 1;
}
