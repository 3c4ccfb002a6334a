// The master and beginner strengths: what they are stored as, that they never look at hidden
// cards nor move anything, and the one play each is there for.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "computer/beginner_choice.h"
#include "computer/card_choice.h"
#include "computer/com_strength.h"
#include "computer/master_choice.h"
#include "computer/month_playout.h"
#include "month_play.h"
#include "scoring/dekiyaku.h"
#include "support/table_builder.h"

namespace yamagara {
namespace {

using testing::TableBuilder;

TEST(ComStrength, StoredValuesReadAsTheirStrengthAndAnythingElseAsChild) {
  struct Case {
    std::int16_t stored;
    ComStrength strength;
  };
  const Case cases[] = {{-1, ComStrength::Ordinary}, {0, ComStrength::Child},
                        {1, ComStrength::Master},    {2, ComStrength::Beginner},
                        {3, ComStrength::Child},     {-2, ComStrength::Child},
                        {300, ComStrength::Child}};
  for (const Case& c : cases) EXPECT_EQ(ComStrengthOf(c.stored), c.strength) << c.stored;
  for (ComStrength s :
       {ComStrength::Ordinary, ComStrength::Child, ComStrength::Master, ComStrength::Beginner})
    EXPECT_EQ(ComStrengthOf(StoredStrengthOf(s)), s);
}

enum class Tried { Master, Beginner };

int Choose(Tried tried, const TableState& t, const RuleSet& rules, int player, std::uint64_t seed) {
  if (tried == Tried::Beginner) return ChooseFudaBeginner(t, rules, player);
  SearchRandom random(seed);
  return ChooseFudaMaster(t, rules, player, SeatStrengthsOf(rules), random, {8, 2.0});
}

// Months in which one seat plays the strength under test: every choice holds a card, leaves the
// table as it was, and stays the same when the hidden cards are dealt anew.
class NeverPeeks : public ::testing::TestWithParam<Tried> {};

TEST_P(NeverPeeks, HiddenCardsNeverChangeTheChoice) {
  RuleSet rules = DefaultRuleSet();
  std::mt19937 rng(77);
  for (int month = 0; month < 6; ++month) {
    TableState t = month_play::Deal(rng, rules, month % kPlayerCount);
    const int seat = month % kPlayerCount;
    bool failed = false;
    month_play::PlayMonth(t, [&](TableState& table, int player) -> int {
      if (player != seat) return ChooseFudaOrdinary(table, rules, player);
      const std::uint64_t seed = rng();
      const TableState before = table;
      const int slot = Choose(GetParam(), table, rules, player, seed);
      EXPECT_EQ(table, before) << "the choice moved something";
      const TableState other = month_play::ShuffleHidden(table, player, rng);
      EXPECT_EQ(Choose(GetParam(), other, rules, player, seed), slot)
          << "month " << month << ": the choice depended on hidden cards";
      const bool holds =
          slot >= 0 && slot < kTefudaSlots && table.Players[player].Tefuda[slot] != kNoFuda;
      EXPECT_TRUE(holds) << "slot " << slot;
      if (!holds) failed = true;
      return slot;
    });
    ASSERT_FALSE(failed);
    ASSERT_EQ(t.YamafudaCount, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Strengths, NeverPeeks, ::testing::Values(Tried::Master, Tried::Beginner));

struct HikariCase {
  const char* what;
  std::vector<FudaNo> hand;
  std::vector<FudaNo> field;
  int slot;
};

TEST(ChooseFudaBeginner, NeverMissesATwentyPointCard) {
  const HikariCase cases[] = {
      // The glance would take 6's match with the cheapest card; the rain man comes first.
      {"on the field", {6, 41, 18}, {7, 40, 12}, 1},
      {"in the hand", {3, 28, 18}, {2, 30, 12}, 1},
      {"beside a cheaper capture", {2, 44, 19}, {45, 3}, 1},
  };
  const RuleSet rules = DefaultRuleSet();
  for (const HikariCase& c : cases) {
    const TableState t = TableBuilder().Hand(1, c.hand).Field(c.field).Build(rules);
    EXPECT_EQ(ChooseFudaBeginner(t, rules, 1), c.slot) << c.what;
  }
}

TEST(ChooseFudaBeginner, LetsItsOwnDekiyakuSlipWhileItHasAnotherCapture) {
  // 猪鹿蝶 wants 36 (10 takes 11 too); the beginner takes the chaff 10 first.
  const RuleSet rules = DefaultRuleSet();
  const TableState t =
      TableBuilder().Hand(1, {38, 10}).Field({36, 11}).Captured(1, {20, 24}).Build(rules);
  EXPECT_EQ(ChooseFudaBeginner(t, rules, 1), 1);
  // With no other capture, it takes the dekiyaku after all rather than throw a card away.
  const TableState only =
      TableBuilder().Hand(1, {38, 18}).Field({36, 11}).Captured(1, {20, 24}).Build(rules);
  EXPECT_EQ(ChooseFudaBeginner(only, rules, 1), 0);
}

TEST(ChooseFudaBeginner, PassesChaffByForACardThatTakesNothing) {
  const RuleSet rules = DefaultRuleSet();
  // Only chaff to take (3 with 2): the beginner puts down 18 instead.
  const TableState chaff = TableBuilder().Hand(1, {2, 18}).Field({3, 10}).Build(rules);
  EXPECT_EQ(ChooseFudaBeginner(chaff, rules, 1), 1);
  // A ribbon on the field catches its eye.
  const TableState ribbon = TableBuilder().Hand(1, {2, 18}).Field({1, 10}).Build(rules);
  EXPECT_EQ(ChooseFudaBeginner(ribbon, rules, 1), 0);
  // With every card matching chaff, it takes chaff.
  const TableState only = TableBuilder().Hand(1, {2, 11}).Field({3, 10}).Build(rules);
  EXPECT_EQ(ChooseFudaBeginner(only, rules, 1), 0);
}

// Mid-month, player 1 to play: taking 36 with 38 makes 猪鹿蝶, the ordinary strength's own target;
// taking the ribbon 33 with 34 makes 六短, which nobody tracks and which is worth ten times as
// much under these rules.
TableState RokuTanTable(const RuleSet& rules) {
  TableState t = TableBuilder()
                     .Hand(1, {38, 34, 46, 18})
                     .Hand(0, {4, 12, 25, 40})
                     .Hand(2, {14, 22, 26, 29})
                     .Field({36, 33, 6, 10, 43})
                     .Captured(1, {20, 24, 1, 5, 13, 17, 21, 3, 7, 15})
                     .Captured(0, {0, 2, 8, 11})
                     .Captured(2, {28, 31, 44, 47, 9})
                     .Build(rules);
  t.OyaNo = 1;
  return t;
}

TEST(ChooseFudaMaster, FindsTheDekiyakuTheOrdinaryStrengthPassesBy) {
  RuleSet rules = DefaultRuleSet();
  rules.YakuRule[kRokuTan].Points = 300;
  const TableState t = RokuTanTable(rules);
  std::string why;
  ASSERT_TRUE(TableIsConsistent(t, &why)) << why;
  ASSERT_EQ(t.YamafudaCount, 12);

  TableState ordinary = t;
  EXPECT_EQ(ChooseFudaOrdinary(ordinary, rules, 1), 0) << "the ordinary strength takes 36";
  SearchRandom random(5);
  EXPECT_EQ(ChooseFudaMaster(t, rules, 1, SeatStrengthsOf(rules), random), 1);
}

TEST(ChooseFudaMaster, KeepsToTheOrdinaryChoiceWithoutAClearGain) {
  // At the default 30 points the two dekiyaku are worth the same: no reason to leave 36.
  const RuleSet rules = DefaultRuleSet();
  const TableState t = RokuTanTable(rules);
  SearchRandom random(5);
  EXPECT_EQ(ChooseFudaMaster(t, rules, 1, SeatStrengthsOf(rules), random), 0);
}

TEST(PlayOutMonth, EndsWithTheStockEmptyAndEveryCardInPlace) {
  const RuleSet rules = DefaultRuleSet();
  std::mt19937 rng(5);
  const SeatStrengths mixes[] = {
      {ComStrength::Ordinary, ComStrength::Child, ComStrength::Beginner},
      {ComStrength::Master, ComStrength::Ordinary, ComStrength::Ordinary}};
  for (const SeatStrengths& seats : mixes) {
    TableState t = month_play::Deal(rng, rules, 2);
    PlayOutMonth(t, rules, seats, 2);
    std::string why;
    EXPECT_TRUE(TableIsConsistent(t, &why)) << why;
    EXPECT_EQ(t.YamafudaCount, 0);
    for (const PlayerRecord& r : t.Players)
      for (FudaNo f : r.Tefuda) EXPECT_EQ(f, kNoFuda);
  }
}

}  // namespace
}  // namespace yamagara
