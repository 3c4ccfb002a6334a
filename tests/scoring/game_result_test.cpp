// The game result window's rows for every pattern of ties, and the selection sort behind them.
#include "scoring/game_result.h"

#include <gtest/gtest.h>

#include <vector>

namespace yamagara {
namespace {

struct RowsCase {
  std::array<std::int16_t, 3> totals;
  GameResultRows rows;
};

class GameResultRowsTest : public ::testing::TestWithParam<RowsCase> {};

TEST_P(GameResultRowsTest, PlacesNamesAndScores) {
  EXPECT_EQ(MakeGameResultRows(GetParam().totals), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Ties, GameResultRowsTest,
    ::testing::Values(RowsCase{{120, -50, -70},
                               {{{"１着：", "人間", "120点"},
                                 {"２着：", "弥次郎兵衛", "-50点"},
                                 {"３着：", "喜多八", "-70点"}}}},
                      RowsCase{{-70, -50, 120},
                               {{{"１着：", "喜多八", "120点"},
                                 {"２着：", "弥次郎兵衛", "-50点"},
                                 {"３着：", "人間", "-70点"}}}},
                      // the top two tie: the two in player order, then the last
                      RowsCase{{-10, 60, 60},
                               {{{"１着：", "弥次郎兵衛", "60点"},
                                 {"１着：", "喜多八", "60点"},
                                 {"３着：", "人間", "-10点"}}}},
                      RowsCase{{60, -10, 60},
                               {{{"１着：", "人間", "60点"},
                                 {"１着：", "喜多八", "60点"},
                                 {"３着：", "弥次郎兵衛", "-10点"}}}},
                      // the bottom two tie: the winner, then the two in player order
                      RowsCase{{30, -15, -15},
                               {{{"１着：", "人間", "30点"},
                                 {"２着：", "弥次郎兵衛", "-15点"},
                                 {"２着：", "喜多八", "-15点"}}}},
                      RowsCase{{-15, -15, 30},
                               {{{"１着：", "喜多八", "30点"},
                                 {"２着：", "人間", "-15点"},
                                 {"２着：", "弥次郎兵衛", "-15点"}}}},
                      RowsCase{{0, 0, 0},
                               {{{"", "引き分け", "0点"}, {"", "", "0点"}, {"", "", "0点"}}}}));

TEST(SortAscending, SortsOnlyTheFirstCountValues) {
  std::vector<std::int16_t> v{5, -3, 9, 0, -7};
  SortAscending(v, 4);
  EXPECT_EQ(v, (std::vector<std::int16_t>{-3, 0, 5, 9, -7}));
  SortAscending(v, 5);
  EXPECT_EQ(v, (std::vector<std::int16_t>{-7, -3, 0, 5, 9}));
  std::vector<std::int16_t> one{4};
  SortAscending(one, 1);
  EXPECT_EQ(one[0], 4);
}

}  // namespace
}  // namespace yamagara
