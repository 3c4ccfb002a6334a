/*
 * Checks the card arithmetic and fixed tables without a game. A card is a number from 0 to 47,
 * four in a row to a month, and month, place and points are worked out from it. The ranking and
 * the player helpers are compared with values written out here, so a change to either must be made
 * in both places.
 */
#include "model/cards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "model/fuda_order.h"
#include "model/players.h"

namespace yamagara {
namespace {

TEST(Cards, PointsByClassAddUpToThreeTimes88) {
  const std::set<int> lights = {0, 8, 28, 40, 44};
  const std::set<int> tens = {4, 12, 16, 20, 24, 29, 32, 36, 41};
  const std::set<int> ribbons = {1, 5, 9, 13, 17, 21, 25, 33, 37, 42};
  int total = 0;
  for (FudaNo f = 0; f < kFudaCount; ++f) {
    const int expected = lights.count(f) ? 20 : tens.count(f) ? 10 : ribbons.count(f) ? 5 : 1;
    EXPECT_EQ(FudaPointsOf(f), expected) << "card " << f;
    total += FudaPointsOf(f);
  }
  // 5 cards of 20, 9 of 10, 10 of 5 and the other 24 of 1: 100 + 90 + 50 + 24 = 264, or 3 × 88.
  EXPECT_EQ(total, 264);
}

TEST(Cards, MonthComparisonNeverMatchesAnEmptySlot) {
  EXPECT_TRUE(SameTuki(3, 0));
  EXPECT_FALSE(SameTuki(4, 3));
  EXPECT_FALSE(SameTuki(kNoFuda, 0));  // -1 / 4 truncates to month 1's quotient
  EXPECT_FALSE(SameTuki(2, kNoFuda));
  EXPECT_FALSE(SameTuki(kNoFuda, kNoFuda));
  // 47 / 4 = 11 gives the twelfth month; 42 = 4 × 10 + 2 gives place 2, counted from 0.
  EXPECT_EQ(TukiOf(47), 12);
  EXPECT_EQ(PlaceOf(42), 2);
}

TEST(FudaOrder, IsAPermutationFromTheCraneToTheLastIris) {
  FudaOrderTable order{};
  InitFudaOrder(order);
  EXPECT_EQ(order[1], 0);
  EXPECT_EQ(order[48], 19);
  // Entry 0 stands outside the ranking, whose positions run from 1 to 48, so it is left out here.
  std::vector<FudaNo> cards(order.begin() + 1, order.end());
  std::sort(cards.begin(), cards.end());
  for (int i = 0; i < kFudaCount; ++i) EXPECT_EQ(cards[i], i);
  for (int pos = 1; pos <= kFudaCount; ++pos) EXPECT_EQ(FudaOrderPos(order[pos]), pos);
}

// The computer players' whole ranking, most wanted first: a swap of any two entries changes what
// they keep and what they throw away.
TEST(FudaOrder, RanksEveryCardAsTheComputerPlayersDo) {
  const FudaOrderTable expected = {kNoFuda, 0,  28, 44, 8,  40, 32, 4,  1,  5,  9,  21, 33,
                                   37,      24, 36, 20, 13, 17, 25, 41, 42, 12, 16, 29, 2,
                                   3,       10, 11, 46, 47, 45, 30, 31, 43, 6,  7,  22, 23,
                                   34,      35, 38, 39, 14, 15, 26, 27, 18, 19};
  EXPECT_EQ(StandardFudaOrder(), expected);
}

TEST(Players, NamesAndTheLastPlayer) {
  EXPECT_EQ(PlayerNameOf(0), "人間");
  EXPECT_EQ(PlayerNameOf(1), "弥次郎兵衛");
  EXPECT_EQ(PlayerNameOf(2), "喜多八");
  EXPECT_EQ(BikiOf(0), 2);
  EXPECT_EQ(BikiOf(1), 0);
  EXPECT_EQ(BikiOf(2), 1);
  EXPECT_EQ(sizeof(PlayerRecord), kPlayerRecordValues * sizeof(std::int16_t));
}

}  // namespace
}  // namespace yamagara
