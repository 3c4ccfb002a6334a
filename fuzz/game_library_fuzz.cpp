// Any bytes as a kept game's file and as a line of the library's index: the summary never
// crashes, names a line in every refusal, and gives only facts in their ranges (placings the
// finals give, no dekiyaku in more than twelve months); every game summarised comes back from its
// index line whole, and a line the index takes is read back the same after it is written again.
#include <string>
#include <string_view>

#include "files/game_library.h"
#include "fuzz/fuzz_support.h"
#include "scoring/records.h"

using namespace yamagara;
using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  KeptGame g = SummariseKeptGame(text);
  if (g.Readable()) {
    Check(g.FaultLine == 0, "a readable game names no line");
    Check(g.Placings == GamePlacings(g.Totals), "the placings are the finals'");
    for (const int months : g.Dekiyaku) Check(months >= 0 && months <= 12, "at most twelve months");
  } else {
    Check(g.FaultLine >= 1, "a refusal names a line");
  }
  g.File = "20261220-093015.jsonl";
  g.Size = size;
  g.MtimeNs = static_cast<std::int64_t>(size) * 1'000'000'007;
  g.Ended = 20261220093015;
  const std::optional<KeptGame> back = FromIndexLine(IndexLine(g));
  Check(back && *back == g, "a game comes back whole from its index line");

  if (const std::optional<KeptGame> line = FromIndexLine(text)) {
    const std::optional<KeptGame> again = FromIndexLine(IndexLine(*line));
    Check(again && *again == *line, "an index line taken reads back the same once rewritten");
  }
  return 0;
}
