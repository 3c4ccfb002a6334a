/*
 * Checks card values, the lookup of captured cards, point totals and the choice of the fuke player
 * on small hand-built tables. Capture files cards by FudaScore, so the pile and total checks rest
 * on the values tested first. The tables need not hold the whole deck; a case lists just the cards
 * that matter to it.
 */
#include "scoring/card_points.h"

#include <gtest/gtest.h>

#include "support/captures.h"

namespace yamagara {
namespace {

using testing::Capture;

TEST(FudaScore, TheExceptionsOfMonthsEightElevenAndTwelve) {
  EXPECT_EQ(FudaScore(29), 10);
  EXPECT_EQ(FudaScore(30), 1);
  EXPECT_EQ(FudaScore(41), 10);
  EXPECT_EQ(FudaScore(42), 5);
  EXPECT_EQ(FudaScore(43), 1);
  EXPECT_EQ(FudaScore(45), 1);
  EXPECT_EQ(FudaScore(kNoFuda), 0);
  // The whole deck is worth 5 x 20 + 9 x 10 + 10 x 5 + 24 x 1 = 264 points, which is 88 for each
  // of three players.
  int sum = 0;
  for (FudaNo f = 0; f < kFudaCount; ++f) sum += FudaScore(f);
  EXPECT_EQ(sum, 264);
}

TEST(HasTorifuda, LooksInEveryPileButNowhereElse) {
  TableState t = ClearedTable();
  // 24 chaff fill Kasu: the last one lands in slot 23.
  Capture(t, 1, {2,  3,  6,  7,  10, 11, 14, 15, 18, 19, 22, 23,
                 26, 27, 30, 31, 34, 35, 38, 39, 43, 45, 46, 47});
  ASSERT_EQ(t.Players[1].Kasu[23], 47);
  EXPECT_EQ(HasTorifuda(t, 1, 47), kTrue);
  Capture(t, 0, {0, 29});
  EXPECT_EQ(HasTorifuda(t, 0, 29), kTrue);
  t.BafudaCards[0] = 5;
  t.Players[2].Tefuda[0] = 9;
  EXPECT_EQ(HasTorifuda(t, 0, 5), kFalse);
  EXPECT_EQ(HasTorifuda(t, 2, 9), kFalse);
  EXPECT_EQ(TorifudaTotal(t, 1), 24);
}

struct FukeCase {
  const char* name;
  std::initializer_list<int> cards[3];
  std::int16_t fukeRule;
  int expected;
};

TEST(FukePlayer, TwentyOrLessFirstInPlayerOrder) {
  // The limit of 20 is inclusive, and the lowest player number decides, not the lowest total: with
  // 120, 18 and 15 points the answer is player 1, although player 2 has fewer.
  const FukeCase cases[] = {
      {"two tens make 20: fuke", {{4, 12}, {0, 8, 28, 40, 44}, {20, 24, 32, 36, 41, 29}}, -1, 0},
      {"one chaff more makes 21",
       {{4, 12, 2}, {0, 8, 28, 40, 44}, {20, 24, 32, 36, 41, 29}},
       -1,
       -1},
      {"a player with nothing", {{0, 8, 28}, {}, {40, 44}}, -1, 1},
      {"the lower-numbered player first", {{}, {}, {0}}, -1, 0},
      {"120, 18, 15",
       {{0, 8, 28, 40, 44, 4, 12}, {16, 2, 3, 6, 7, 10, 11, 14, 15}, {13, 17, 25}},
       -1,
       1},
      {"fuke not played", {{}, {}, {}}, 0, -1},
  };
  for (const FukeCase& c : cases) {
    TableState t = ClearedTable();
    for (int p = 0; p < 3; ++p) Capture(t, p, c.cards[p]);
    RuleSet rules = DefaultRuleSet();
    rules.FukeRule = c.fukeRule;
    EXPECT_EQ(FukePlayer(t, rules), c.expected) << c.name;
  }
}

TEST(DekiyakuTotal, AddsThePointsOfTheFlagsSet) {
  TableState t = ClearedTable();
  const RuleSet rules = DefaultRuleSet();
  EXPECT_EQ(DekiyakuTotal(t, rules, 0), 0);
  // The flags are set by hand without any captured cards, so the total can come only from the
  // flags and the points in the rules.
  t.Players[0].Dekiyaku[6] = kTrue;  // 赤短 40
  t.Players[0].Dekiyaku[9] = kTrue;  // 花見 20
  EXPECT_EQ(DekiyakuTotal(t, rules, 0), 60);
  EXPECT_EQ(DekiyakuTotal(t, rules, 1), 0);
}

}  // namespace
}  // namespace yamagara
