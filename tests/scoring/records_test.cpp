/*
 * Checks how a finished game's totals become placings, how results are added to the long-term
 * records, and how the win rate is computed from them. The emphasis is on extremes: ties, counters
 * at the sixteen-bit limits and negative placing counts.
 */
#include "scoring/records.h"

#include <gtest/gtest.h>

namespace yamagara {
namespace {

// A finished game's table: final totals and this game's dekiyaku counters.
TableState Finished(std::int16_t g0, std::int16_t g1, std::int16_t g2) {
  TableState t;
  t.Players[0].GameScore = g0;
  t.Players[1].GameScore = g1;
  t.Players[2].GameScore = g2;
  t.TukiNo = 13;
  return t;
}

TEST(GamePlacings, EveryPatternOfTies) {
  struct Case {
    std::array<std::int16_t, 3> totals;
    std::array<int, 3> placing;
  };
  // Tied players share the better placing and the next one is skipped, so 100, 100, -200 gives 1,
  // 1, 3. A three-way tie gives everyone 4 instead of 1.
  const Case cases[] = {
      {{120, -50, -70}, {1, 2, 3}}, {{-70, -50, 120}, {3, 2, 1}},    {{100, 100, -200}, {1, 1, 3}},
      {{-10, 60, 60}, {3, 1, 1}},   {{50, -25, -25}, {1, 2, 2}},     {{-25, 50, -25}, {2, 1, 2}},
      {{0, 0, 0}, {4, 4, 4}},       {{-32768, 32767, 0}, {3, 1, 2}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GamePlacings(c.totals), c.placing)
        << c.totals[0] << " " << c.totals[1] << " " << c.totals[2];
}

TEST(RecordGameResult, CountersAndTotalsStopAtTheSixteenBitLimits) {
  RecordFileRecords r{};
  // Each sum below passes a limit: 32700 + 200 = 32900 stops at 32767, -32700 - 200 = -32900 stops
  // at -32768, and 32760 + 11 = 32771 stops at 32767.
  r[0].TotalScore = 32700;
  r[1].TotalScore = -32700;
  r[0].TyakujunCount[kTyakujun1] = 32767;
  r[2].DekiyakuMade[3] = 32760;
  r[2].DekiyakuTuki[3] = 32760;
  TableState t = Finished(200, -200, 0);
  t.Players[2].DekiyakuCount[3] = 11;
  AddGameResult(r, t, DefaultRuleSet());
  EXPECT_EQ(r[0].TotalScore, 32767);
  EXPECT_EQ(r[1].TotalScore, -32768);
  EXPECT_EQ(r[0].TyakujunCount[kTyakujun1], 32767);
  EXPECT_EQ(r[2].DekiyakuMade[3], 32767);
  EXPECT_EQ(r[2].DekiyakuTuki[3], 32767);
  EXPECT_EQ(WinRatePercent(r[0]), 100);
}

TEST(WinRate, RoundsDownAndNeverDividesByZero) {
  struct Case {
    std::array<std::int16_t, 4> placings;
    const char* text;
  };
  // The rate is first places x 100 divided by the sum of the four counters, and a sum of zero or
  // less gives 0. The sum needs more than sixteen bits: 4 x 32767 = 131068. Rounding is towards
  // zero, so -3276800 / 32766 gives -100, not -101.
  const Case cases[] = {
      {{0, 0, 0, 0}, "0％"},
      {{1, 1, 1, 0}, "33％"},
      {{2, 0, 1, 0}, "66％"},
      {{1, 0, 0, 1}, "50％"},
      {{32767, 32767, 32767, 32767}, "25％"},
      // A hand-edited file: the games are the plain sum of the four counters.
      {{5, -5, 0, 0}, "0％"},
      {{-3, 0, 0, 0}, "0％"},
      {{1, -32768, 1, 0}, "0％"},
      {{5, -4, 0, 0}, "500％"},
      {{-3, 4, 0, 0}, "-300％"},
      {{-32768, -32768, -32768, -32768}, "0％"},
      {{32767, -32768, 0, 2}, "3276700％"},
      {{-32768, 32767, 32767, 0}, "-100％"},
  };
  for (const Case& c : cases) {
    RecordFileRecord r;
    r.TyakujunCount = c.placings;
    EXPECT_EQ(WinRateText(r), c.text);
  }
}

}  // namespace
}  // namespace yamagara
