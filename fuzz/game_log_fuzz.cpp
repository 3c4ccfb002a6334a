// Any bytes as a game log, read by the log checker: it never crashes, reads the bytes cut into
// pieces exactly as it reads them whole, names a line in every refusal and shows nothing of the
// log but printable text; a log of a game in progress that it takes leaves a whole table with
// the human to play.
#include <string>
#include <string_view>

#include "files/game_log_check.h"
#include "fuzz/fuzz_support.h"

using namespace yamagara;
using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  GameLogSummary summary;
  std::string why;
  const bool passed = CheckGameLog(text, summary, why);
  Check(passed == why.empty(), "a refusal says why, a pass says nothing");
  Check(passed || why.starts_with("line "), "every refusal names a line");
  for (const char c : why)
    Check(c >= 0x20 && c < 0x7f, "a refusal shows the log only as printable text");
  Check(!passed || (summary.Games > 0 && summary.Months == 12 * summary.Games),
        "a passed log is whole games of twelve months");

  // The same bytes in pieces of a size the input picks.
  const std::size_t piece = 1 + (size == 0 ? 0 : data[size / 2] % 61);
  GameLogCheck pieces;
  for (std::size_t at = 0; at < size; at += piece)
    if (!pieces.Feed(text.substr(at, piece))) break;
  Check(pieces.Finish() == passed && pieces.Why() == why, "pieces read as the whole");

  TableState table;
  RuleSet rules;
  std::string inProgress;
  if (ReplayGameInProgress(text, table, rules, inProgress)) {
    Check(!passed, "a game in progress is no finished game");
    std::string detail;
    Check(TableIsConsistent(table, &detail), "the table reached is whole");
    Check(table.YamafudaCount > 0 && table.TukiNo >= 1 && table.TukiNo <= 12,
          "the game in progress is mid-month");
    Check((table.OyaNo + kYamafudaSlots - table.YamafudaCount) % kPlayerCount == kHuman,
          "the human is to play");
  } else {
    Check(inProgress.starts_with("line "), "a game not taken names a line");
  }
  return 0;
}
