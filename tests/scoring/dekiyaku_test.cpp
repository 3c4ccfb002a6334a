/*
 * Runs dekiyaku detection on tables of captured cards and compares the flags and counters it
 * leaves in the player records with the expected ones. A test fills the piles with Capture,
 * adjusts a copy of the default rules, calls DetectDekiyaku on the table and reads the flags back
 * through Made. The check for voiding by the willow cards needs no detection beforehand, while the
 * month result's list is read after it. Detection adds to the counters, so each case starts from a
 * fresh table.
 */
#include "scoring/dekiyaku.h"

#include <gtest/gtest.h>

#include <set>

#include "scoring/month_settlement.h"
#include "support/captures.h"

namespace yamagara {
namespace {

using testing::Capture;

std::set<int> Made(const TableState& t, int player) {
  std::set<int> made;
  for (int n = 0; n < kDekiyakuKinds; ++n)
    if (t.Players[player].Dekiyaku[n] == kTrue) made.insert(n);
  return made;
}

struct DetectCase {
  const char* name;
  std::initializer_list<int> cards;
  std::initializer_list<int> disabled;
  std::set<int> expected;
};

TEST(DetectDekiyaku, WithdrawsWhatALargerOneContains) {
  // A disabled dekiyaku withdraws nothing: with five lights and 五光 off, 四光 stands, and with both
  // off 松桐坊 appears. Card 42 does not count towards the ribbon totals, so six other ribbons plus
  // 42 stay 六短 instead of becoming 七短. 赤短, 青短 and くさ remain beside 七短, which withdraws only 六短.
  // One card may serve several dekiyaku, as card 13 does for くさ and 藤シマ.
  const DetectCase cases[] = {
      {"five lights", {0, 8, 28, 40, 44}, {}, {kGoko}},
      {"five lights, 五光 off", {0, 8, 28, 40, 44}, {kGoko}, {kSiko}},
      {"five lights, 五光 and 四光 off", {0, 8, 28, 40, 44}, {kGoko, kSiko}, {kMatuKiriBozu}},
      {"four lights without the rain man", {0, 8, 28, 44}, {}, {kSiko}},
      {"crane, moon, phoenix", {0, 28, 44}, {}, {kMatuKiriBozu}},
      {"のみ", {8, 28, 32}, {}, {kNomi}},
      {"のみ off gives 月見 and 花見", {8, 28, 32}, {kNomi}, {kTukimi, kHanami}},
      {"nine ribbons without 42",
       {1, 5, 9, 13, 17, 21, 25, 33, 37},
       {},
       {kNanaTan, kAoTan, kAkaTan, kKusa}},
      {"six ribbons and the willow ribbon", {1, 5, 13, 17, 21, 33, 42}, {}, {kRokuTan}},
      {"seven ribbons with 赤短 and 青短",
       {1, 5, 9, 21, 33, 37, 13},
       {},
       {kNanaTan, kAkaTan, kAoTan}},
      {"くさ and 藤シマ share card 13", {12, 13, 14, 15, 17, 25}, {}, {kKusa, kFujiSima}},
      {"五光 with 表菅原 and 桐シマ",
       {0, 4, 8, 28, 40, 44, 45, 46, 47},
       {},
       {kGoko, kOmoteSugawara, kKiriSima}},
      {"a disabled dekiyaku is never counted", {24, 36, 20}, {kInoSikaTyou}, {}},
      {"雨シマ like any other when voiding is off", {40, 41, 42, 43}, {}, {kAmeSima}},
  };
  for (const DetectCase& c : cases) {
    TableState t = ClearedTable();
    Capture(t, 1, c.cards);
    t.Players[1].DekiyakuCount[kSiko] = 2;  // counts from earlier months are kept
    RuleSet rules = DefaultRuleSet();
    for (int n : c.disabled) rules.YakuRule[n].Enabled = kFalse;
    DetectDekiyaku(t, rules);
    EXPECT_EQ(Made(t, 1), c.expected) << c.name;
    EXPECT_TRUE(Made(t, 0).empty()) << c.name;
    for (int n = 0; n < kDekiyakuKinds; ++n) {
      // The counter for 四光 was seeded with 2, so it must end at 3 when 四光 is made and at 2
      // otherwise. The other counters start at 0 and end at 0 or 1.
      const int before = n == kSiko ? 2 : 0;
      EXPECT_EQ(t.Players[1].DekiyakuCount[n], before + (c.expected.count(n) ? 1 : 0))
          << c.name << ", dekiyaku " << n;
    }
  }
}

TEST(DetectDekiyaku, EveryPlayerIsDetectedOnItsOwnCards) {
  TableState t = ClearedTable();
  Capture(t, 0, {1, 5, 9});
  Capture(t, 2, {21, 33, 37});
  DetectDekiyaku(t, DefaultRuleSet());
  EXPECT_EQ(Made(t, 0), std::set<int>{kAkaTan});
  EXPECT_TRUE(Made(t, 1).empty());
  EXPECT_EQ(Made(t, 2), std::set<int>{kAoTan});
}

// Detection reads each dekiyaku's cards from the table: all of them make it, any one missing
// does not. The withdrawals are switched off by disabling every other dekiyaku.
TEST(DetectDekiyaku, NeedsEveryCardTheTableLists) {
  for (const DekiyakuEntry& e : DekiyakuTable()) {
    // Entries without a fixed card list, which any sufficient choice of cards could make, have no
    // single card to leave out.
    if (e.Fudas.empty()) continue;
    SCOPED_TRACE(e.Caption);
    const int n = IndexOf(e.No);
    RuleSet only = DefaultRuleSet();
    for (int other = 0; other < kDekiyakuKinds; ++other)
      if (other != n) only.YakuRule[other].Enabled = kFalse;
    // The pass with -1 captures the full list and must make the dekiyaku. Each later pass leaves
    // out one card, so a list of three cards takes four passes.
    for (int missing = -1; missing < static_cast<int>(e.Fudas.size()); ++missing) {
      TableState t = ClearedTable();
      for (int i = 0; i < static_cast<int>(e.Fudas.size()); ++i)
        if (i != missing) Capture(t, 2, {e.Fudas[i]});
      DetectDekiyaku(t, only);
      EXPECT_EQ(Made(t, 2), missing == -1 ? std::set<int>{n} : std::set<int>{})
          << "without card " << (missing == -1 ? -1 : e.Fudas[missing]);
    }
  }
}

TEST(AmeSimaPlayer, OnlyWithVoidingOnAndAllFourWillowCards) {
  TableState t = ClearedTable();
  Capture(t, 2, {40, 41, 42, 43});
  RuleSet rules = DefaultRuleSet();
  EXPECT_EQ(AmeSimaPlayer(t, rules), -1);
  rules.AmeSimaNagashi = kTrue;
  rules.YakuRule[kAmeSima].Enabled = kFalse;  // voiding does not depend on the dekiyaku's switch
  EXPECT_EQ(AmeSimaPlayer(t, rules), 2);

  // All four cards are captured here, but split between two players, so nobody holds the full set.
  TableState three = ClearedTable();
  Capture(three, 0, {40, 41, 42});
  Capture(three, 1, {43});
  EXPECT_EQ(AmeSimaPlayer(three, rules), -1);
}

// The month result lists each made dekiyaku with the points of the game's rules.
TEST(MadeDekiyakuOf, ListsEachMadeDekiyakuWithItsPoints) {
  TableState t = ClearedTable();
  Capture(t, 1, {0, 28, 44, 21, 33, 37});
  RuleSet rules = DefaultRuleSet();
  // A value changed from the default shows that the points are read from the given rules. Cards 0,
  // 28 and 44 make 松桐坊, which keeps its default 20 in the same list.
  rules.YakuRule[kAoTan].Points = 125;
  DetectDekiyaku(t, rules);
  EXPECT_EQ(MadeDekiyakuOf(t, rules, 1),
            (std::vector<MadeDekiyaku>{{kMatuKiriBozu, 20}, {kAoTan, 125}}));
  EXPECT_TRUE(MadeDekiyakuOf(t, rules, 0).empty());
  EXPECT_EQ(TanzakuCount(ClearedTable(), 0), 0);
}

}  // namespace
}  // namespace yamagara
