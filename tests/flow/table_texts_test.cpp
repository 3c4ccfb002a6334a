// The texts the table shows: the score line under the field and the month beside it.
#include <gtest/gtest.h>

#include "flow/table_view.h"

namespace yamagara {
namespace {

TEST(ScoreLineText, NamesEachPlayersOwnScore) {
  struct Case {
    std::array<std::int16_t, kPlayerCount> scores;
    const char* line;
  };
  for (const Case& c : {
           Case{{0, 0, 0}, "人間： 0点    弥次朗兵衛： 0点    喜多八： 0点"},
           Case{{12, -3, 457}, "人間： 12点    弥次朗兵衛： -3点    喜多八： 457点"},
           Case{{-120, 85, 35}, "人間： -120点    弥次朗兵衛： 85点    喜多八： 35点"},
       }) {
    TableState t = ClearedTable();
    for (int p = 0; p < kPlayerCount; ++p) t.Players[p].GameScore = c.scores[p];
    EXPECT_EQ(ScoreLineText(t), c.line);
  }
}

TEST(TukiText, PlainDigitsAndTheMonthSign) {
  EXPECT_EQ(TukiText(2), "2月");
  EXPECT_EQ(TukiText(12), "12月");
}

}  // namespace
}  // namespace yamagara
