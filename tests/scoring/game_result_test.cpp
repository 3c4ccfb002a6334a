// The game result window's rows (placing, player, draw, score) for every pattern of ties, and the
// selection sort behind them.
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
    ::testing::Values(
        RowsCase{{120, -50, -70}, {{{1, 0, false, 120}, {2, 1, false, -50}, {3, 2, false, -70}}}},
        RowsCase{{-70, -50, 120}, {{{1, 2, false, 120}, {2, 1, false, -50}, {3, 0, false, -70}}}},
        // the top two tie: the two in player order, then the last
        RowsCase{{-10, 60, 60}, {{{1, 1, false, 60}, {1, 2, false, 60}, {3, 0, false, -10}}}},
        RowsCase{{60, -10, 60}, {{{1, 0, false, 60}, {1, 2, false, 60}, {3, 1, false, -10}}}},
        // the bottom two tie: the winner, then the two in player order
        RowsCase{{30, -15, -15}, {{{1, 0, false, 30}, {2, 1, false, -15}, {2, 2, false, -15}}}},
        RowsCase{{-15, -15, 30}, {{{1, 2, false, 30}, {2, 0, false, -15}, {2, 1, false, -15}}}},
        RowsCase{{0, 0, 0}, {{{0, -1, true, 0}, {0, -1, false, 0}, {0, -1, false, 0}}}}));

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
