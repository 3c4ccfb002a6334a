// The month settlement: fuke before 雨シマ before the ordinary settlement, the numbers and texts
// of the month result, the game totals and the next dealer.
#include "scoring/month_settlement.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <span>
#include <vector>

#include "scoring/card_points.h"
#include "scoring/dekiyaku.h"
#include "support/captures.h"

namespace yamagara {
namespace {

using ::testing::ElementsAre;

using testing::Capture;

// A month's end: players 0 and 1 captured the listed cards, player 2 everything else.
TableState MonthEnd(std::initializer_list<FudaNo> p0, std::initializer_list<FudaNo> p1,
                    int tuki = 4) {
  TableState t = ClearedTable();
  t.TukiNo = static_cast<std::int16_t>(tuki);
  std::array<bool, kFudaCount> taken{};
  for (FudaNo f : p0) {
    Capture(t, 0, {f});
    taken[f] = true;
  }
  for (FudaNo f : p1) {
    Capture(t, 1, {f});
    taken[f] = true;
  }
  for (FudaNo f = 0; f < kFudaCount; ++f)
    if (!taken[f]) Capture(t, 2, {f});
  return t;
}

// The worked example: totals 120, 100, 44; player 0 made 赤短 and 花見, player 1 猪鹿蝶.
TableState WorkedExample() {
  return MonthEnd({1, 5, 9, 8, 32, 44, 40, 4, 12, 16, 2, 3, 6, 7, 10},
                  {24, 36, 20, 0, 28, 29, 41, 13, 33});
}

TEST(SettleMonthScores, WorkedExampleOfTheOrdinarySettlement) {
  TableState t = WorkedExample();
  ASSERT_EQ(TorifudaTotal(t, 0), 120);
  ASSERT_EQ(TorifudaTotal(t, 1), 100);
  ASSERT_EQ(TorifudaTotal(t, 2), 44);
  t.Players[0].GameScore = 10;
  t.Players[2].GameScore = -5;
  const MonthSettlement s = SettleMonthScores(t, DefaultRuleSet());
  EXPECT_EQ(s.Mode, SettlementMode::Ordinary);
  EXPECT_THAT(s.Torifuda, ElementsAre(32, 12, -44));
  EXPECT_THAT(s.Score, ElementsAre(122, 12, -134));
  EXPECT_THAT(s.Total, ElementsAre(132, 12, -139));
  EXPECT_EQ(t.Players[0].GameScore, 132);
  EXPECT_EQ(t.Players[2].GameScore, -139);
  EXPECT_THAT(s.Dekiyaku[0], ElementsAre(MadeDekiyaku{kAkaTan, 40}, MadeDekiyaku{kHanami, 20}));
  EXPECT_THAT(s.Dekiyaku[1], ElementsAre(MadeDekiyaku{kInoSikaTyou, 30}));
  EXPECT_TRUE(s.Dekiyaku[2].empty());
  EXPECT_EQ(s.FukePlayer, -1);
  EXPECT_EQ(s.AmeSimaPlayer, -1);
  EXPECT_EQ(s.SettledMonth, 4);
  EXPECT_EQ(t.Players[0].DekiyakuCount[kAkaTan], 1);
  EXPECT_EQ(t.TukiNo, 4);  // the caller advances the month
  EXPECT_EQ(NextOyaOf(s.Score, 2), 0);
}

TEST(SettleMonthScores, DekiyakuListFollowsTheRuleSetsPoints) {
  TableState t = WorkedExample();
  RuleSet rules = DefaultRuleSet();
  rules.YakuRule[kAkaTan].Points = 300;
  rules.YakuRule[kHanami].Enabled = kFalse;
  const MonthSettlement s = SettleMonthScores(t, rules);
  EXPECT_THAT(s.Dekiyaku[0], ElementsAre(MadeDekiyaku{kAkaTan, 300}));
  // 2 x 300 - 30 = 570 on top of the balance 32.
  EXPECT_THAT(s.Score, ElementsAre(32 + 570, 12 + 60 - 300, -44 - 330));
}

struct FukeCase {
  std::int16_t settlement;
  SettlementMode mode;
  std::array<std::int16_t, 3> shown;  // TorifudaScore and Score alike
  int nextOya;                        // from dealer 1
};

class FukeTest : public ::testing::TestWithParam<FukeCase> {};

// Totals 150, 96 and 18: player 2 is the fuke player. Player 1 also holds the four willow cards
// with 雨シマ voiding on: fuke goes first.
TEST_P(FukeTest, FukeComesFirstAndIsSettledAsTheRulesSay) {
  const FukeCase& c = GetParam();
  std::vector<FudaNo> ones;
  for (FudaNo f = 0; f < kFudaCount; ++f)
    if (FudaScore(f) == 1 && f != 43) ones.push_back(f);
  TableState t = MonthEnd({44, 4,  12, 16, 20, 24, 29,      32,      36,      1,       5,      9,
                           13, 17, 21, 25, 33, 37, ones[0], ones[1], ones[2], ones[3], ones[4]},
                          {40, 41, 42, 43, 0, 8, 28});
  ASSERT_EQ(TorifudaTotal(t, 0), 150);
  ASSERT_EQ(TorifudaTotal(t, 1), 96);
  ASSERT_EQ(TorifudaTotal(t, 2), 18);
  t.Players[0].GameScore = 7;
  RuleSet rules = DefaultRuleSet();
  rules.AmeSimaNagashi = kTrue;
  rules.FukeSettlement = c.settlement;
  const MonthSettlement s = SettleMonthScores(t, rules);
  EXPECT_EQ(s.Mode, c.mode);
  EXPECT_EQ(s.FukePlayer, 2);
  // The captured points are kept for the window's 内訳, though the month does not count them.
  EXPECT_THAT(s.CardPoints, ElementsAre(150, 96, 18));
  EXPECT_EQ(s.Torifuda, c.shown);
  EXPECT_EQ(s.Score, c.shown);
  EXPECT_EQ(s.Total[0], 7 + c.shown[0]);
  EXPECT_EQ(s.AmeSimaPlayer, -1);
  EXPECT_THAT(s.Dekiyaku, ::testing::Each(::testing::IsEmpty()));
  // No detection in a fuke month: player 0's lights count for nothing.
  EXPECT_THAT(t.Players[0].Dekiyaku, ::testing::Each(0));
  EXPECT_EQ(NextOyaOf(s.Score, 1), c.nextOya);
}

INSTANTIATE_TEST_SUITE_P(Settlements, FukeTest,
                         ::testing::Values(FukeCase{-1, SettlementMode::Fuke, {-88, -88, 176}, 2},
                                           FukeCase{0, SettlementMode::NoContest, {0, 0, 0}, 1}));

TEST(SettleMonthScores, WithFukeOffAPoorPlayerPaysLikeAnyOther) {
  // Player 0 takes nothing at all; player 1 the four 松 cards; player 2 the rest.
  TableState t = MonthEnd({}, {0, 1, 2, 3});
  RuleSet rules = DefaultRuleSet();
  rules.FukeRule = kFalse;
  const MonthSettlement s = SettleMonthScores(t, rules);
  EXPECT_EQ(s.Mode, SettlementMode::Ordinary);
  EXPECT_EQ(s.Torifuda[0], -88);
  EXPECT_EQ(s.Score[0] + s.Score[1] + s.Score[2], 0);
}

TEST(SettleMonthScores, AmeSimaVoidsTheDekiyakuButNotTheCardPoints) {
  // Totals 150, 60, 54; player 1 holds cards 40 to 43, player 0 made 赤短 and more.
  TableState t = MonthEnd({0, 8, 28, 44, 1, 5, 9, 4, 12, 16, 20, 24, 2, 3, 6, 7, 10},
                          {40, 41, 42, 43, 32, 36, 11, 14, 15, 18});
  ASSERT_EQ(TorifudaTotal(t, 0), 150);
  ASSERT_EQ(TorifudaTotal(t, 1), 60);
  ASSERT_EQ(TorifudaTotal(t, 2), 54);
  RuleSet rules = DefaultRuleSet();
  rules.AmeSimaNagashi = kTrue;
  const MonthSettlement s = SettleMonthScores(t, rules);
  EXPECT_EQ(s.Mode, SettlementMode::AmeSima);
  EXPECT_THAT(s.Torifuda, ElementsAre(62, -28, -34));
  EXPECT_THAT(s.Score, ElementsAre(62, -28, -34));
  EXPECT_EQ(s.AmeSimaPlayer, 1);
  EXPECT_EQ(s.FukePlayer, -1);
  EXPECT_THAT(s.Dekiyaku, ::testing::Each(::testing::IsEmpty()));
  EXPECT_THAT(t.Players[0].Dekiyaku, ::testing::Each(0));
  EXPECT_THAT(t.Players[0].DekiyakuCount, ::testing::Each(0));

  // With the voiding off the same table is settled ordinarily.
  TableState u = t;
  rules.AmeSimaNagashi = kFalse;
  EXPECT_EQ(SettleMonthScores(u, rules).Mode, SettlementMode::Ordinary);
  EXPECT_EQ(u.Players[1].Dekiyaku[kAmeSima], kTrue);
}

TEST(SettleMonthScores, TotalsStopAtTheSixteenBitLimits) {
  TableState t = WorkedExample();
  t.Players[0].GameScore = std::numeric_limits<std::int16_t>::max() - 10;
  t.Players[2].GameScore = std::numeric_limits<std::int16_t>::min() + 10;
  const MonthSettlement s = SettleMonthScores(t, DefaultRuleSet());
  EXPECT_EQ(s.Total[0], std::numeric_limits<std::int16_t>::max());
  EXPECT_EQ(s.Total[2], std::numeric_limits<std::int16_t>::min());
}

TEST(NextOyaOf, OnlyAStrictlyHighestMonthScoreMovesTheDeal) {
  struct Case {
    std::array<std::int16_t, 3> scores;
    int current, next;
  };
  for (const Case& c :
       {Case{{122, 12, -134}, 2, 0}, Case{{-88, -88, 176}, 0, 2}, Case{{10, 40, -50}, 0, 1},
        Case{{30, 30, -60}, 2, 2}, Case{{-60, 30, 30}, 0, 0}, Case{{0, 0, 0}, 1, 1}})
    EXPECT_EQ(NextOyaOf(c.scores, c.current), c.next)
        << c.scores[0] << " " << c.scores[1] << " " << c.scores[2];
}

}  // namespace
}  // namespace yamagara
