#include "computer/card_choice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "computer/yaku_tracking.h"
#include "model/table_state.h"
#include "month_play.h"
#include "scoring/dekiyaku.h"
#include "support/table_builder.h"

namespace yamagara {
namespace {

using testing::NoDekiyakuRules;
using testing::TableBuilder;
using Cards = std::vector<FudaNo>;

// ---- the predicates ----

struct ClosedCase {
  const char* name;
  Cards field;
  Cards hand;  // 弥次郎兵衛's
  Cards captured;
  bool closed;
};

TEST(TukiIsClosed, TrueOnlyWhenAllFourCardsAreAccountedFor) {
  // Month 5: cards 16 to 19; the captured pairs lie with 喜多八.
  const std::vector<ClosedCase> cases = {
      {"three on the field", {17, 18, 19}, {16}, {}, true},
      {"two on the field, two in hand", {18, 19}, {16, 17}, {}, true},
      {"one on the field, three in hand", {19}, {16, 17, 18}, {}, true},
      {"one on the field, a pair captured", {18}, {16}, {17, 19}, true},
      {"all four in hand", {}, {16, 17, 18, 19}, {}, true},
      {"two in hand, a pair captured", {}, {16, 17}, {18, 19}, true},
      {"one each on field and in hand", {17}, {16}, {}, false},
      {"two on the field, one in hand", {17, 18}, {16}, {}, false},
      {"two in hand only", {}, {16, 17}, {}, false},
      {"three in hand only", {}, {16, 17, 18}, {}, false},
      {"one in hand, a pair captured", {}, {16}, {18, 19}, false},
      {"other months do not count", {20, 21, 22}, {16}, {0, 1}, false},
  };
  const RuleSet rules = DefaultRuleSet();
  for (const ClosedCase& c : cases) {
    const TableState t =
        TableBuilder().Field(c.field).Hand(1, c.hand).Captured(2, c.captured).Build(rules);
    EXPECT_EQ(TukiIsClosed(t.Sets, 1, 5), c.closed) << c.name;
  }
}

TEST(TopPairHolder, WantsBothTopCardsExceptForThePhoenix) {
  struct Case {
    const char* name;
    std::array<Cards, kPlayerCount> captured;
    int tuki;
    int holder;
  };
  const std::vector<Case> cases = {
      {"nothing captured", {}, 1, -1},
      {"crane and poetry ribbon together", {Cards{}, Cards{0, 1}, Cards{}}, 1, 1},
      {"top cards with different players", {Cards{0, 2}, Cards{}, Cards{1, 3}}, 1, -1},
      {"a top card and chaff", {Cards{}, Cards{}, Cards{36, 39}}, 10, -1},
      {"the phoenix alone suffices", {Cards{}, Cards{}, Cards{44, 46}}, 12, 2},
      {"paulownia chaff only", {Cards{45, 46}, Cards{}, Cards{}}, 12, -1},
      {"the first player in seat order", {Cards{8, 9}, Cards{}, Cards{}}, 3, 0},
  };
  const RuleSet rules = DefaultRuleSet();
  for (const Case& c : cases) {
    TableBuilder b;
    for (int p = 0; p < kPlayerCount; ++p) b.Captured(p, c.captured[p]);
    EXPECT_EQ(TopPairHolder(b.Build(rules), c.tuki), c.holder) << c.name;
  }
}

TEST(Predicates, FieldHandAndPiles) {
  const RuleSet rules = DefaultRuleSet();
  TableState t = TableBuilder()
                     .Field({kNoFuda, kNoFuda, 23})
                     .Hand(1, {19, kNoFuda, 17, 30, 16})
                     .Captured(0, {40, 43})
                     .Build(rules);
  // Empty field slots hold -1, which must never pass for a card of month 1.
  EXPECT_EQ(TukiOnBafuda(t, 1), kFalse);
  EXPECT_EQ(TukiOnBafuda(t, 6), kTrue);
  EXPECT_EQ(TefudaSlotOf(t, 1, 17), 2);
  EXPECT_EQ(TefudaSlotOf(t, 1, 18), -1);
  EXPECT_EQ(TefudaSlotForTuki(t, 1, 5), 4);  // card 16, the month's best, in the last slot
  EXPECT_EQ(TefudaSlotForTuki(t, 1, 1), -1);

  // Only another player's live target counts against a month.
  t.YakuStatus[kTukimi] = {-1, 2, 28};
  t.YakuStatus[kAkaTan] = {-1, 1, 5};
  t.YakuStatus[kKusa] = {0, 0, 25};
  const auto rivalTargets = [&](int player, int tuki) {
    return (RivalTargetMonths(t, player) & TukiMask(tuki)) != 0;
  };
  EXPECT_TRUE(rivalTargets(1, 8));
  EXPECT_FALSE(rivalTargets(2, 8));
  EXPECT_FALSE(rivalTargets(1, 2));
  EXPECT_TRUE(rivalTargets(0, 2));
  EXPECT_FALSE(rivalTargets(1, 7));
}

// ---- the choices ----

struct Scenario {
  const char* name;
  int player;
  Cards hand;
  Cards field;
  std::array<Cards, kPlayerCount> captured;
  int ordinary;        // slot at ordinary strength, every dekiyaku enabled
  int ordinaryNoYaku;  // at ordinary strength with no dekiyaku enabled
  int child;
};

const std::vector<Scenario> kScenarios = {
    // Card 28 takes 30 at position 2 for the child; the ordinary strength looks on the field
    // first and takes the cup, position 6.
    {"field 30/32, hand 28/34", 1, {28, 34}, {30, 32}, {}, 1, 1, 0},
    {"field 30/32, hand 28/34, 人間's seat", 0, {28, 34}, {30, 32}, {}, 1, 1, 0},
    // 弥次郎兵衛 lacks only 25 for くさ: his own target goes before the crane on the field.
    {"own target on the field", 1, {3, 26}, {0, 25}, {Cards{}, Cards{13, 17}, Cards{}}, 1, 0, 0},
    {"own target on the field, 人間's seat", 0, {3, 26}, {0, 25}, {Cards{13, 17}}, 1, 0, 0},
    {"own target taken with the month's best card",
     1,
     {31, 29, 10},
     {28, 9},
     {Cards{}, Cards{32}, Cards{}},
     1,
     1,
     1},
    // 花見 (target 8, in hand) ranks above 月見 (target 28, on the field); the field goes first.
    {"own target on the field before a higher one in hand",
     1,
     {8, 31},
     {11, 28},
     {Cards{}, Cards{32}, Cards{}},
     1,
     1,
     1},
    {"own target played from the hand",
     1,
     {28, 10},
     {30, 9},
     {Cards{}, Cards{32}, Cards{}},
     0,
     1,
     0},
    {"own target in hand, its month not on the field",
     1,
     {28, 10},
     {9},
     {Cards{}, Cards{32}, Cards{}},
     1,
     1,
     1},
    // 喜多八 lacks only 25 for くさ: taking it from him beats the ribbon of month 3.
    {"rival target on the field", 1, {10, 26}, {9, 25}, {Cards{}, Cards{}, Cards{13, 17}}, 1, 0, 0},
    {"rival target on the field, 人間's seat",
     0,
     {10, 26},
     {9, 25},
     {Cards{}, Cards{13, 17}, Cards{}},
     1,
     0,
     0},
    {"rival 人間's target on the field", 2, {10, 26}, {9, 25}, {Cards{13, 17}}, 1, 0, 0},
    // His own くさ goes before blocking 喜多八's higher-ranked 月見.
    {"own target before a rival's",
     1,
     {26, 29},
     {25, 28},
     {Cards{}, Cards{13, 17}, Cards{32}},
     0,
     1,
     1},
    {"rival target played from the hand",
     1,
     {25, 10},
     {26, 9},
     {Cards{}, Cards{}, Cards{13, 17}},
     0,
     1,
     1},
    // Three crane-month cards on the field: the crane can only take them whenever it is played.
    {"closed month passed over by the captures", 1, {22, 0}, {1, 2, 3, 23}, {}, 1, 1, 1},
    {"lowest closed slot", 1, {22, kNoFuda, 16, 17, 18, 19, 0}, {1, 2, 3, 23}, {}, 2, 2, 2},
    {"spent chaff before the least wanted card", 1, {18, 6}, {47}, {Cards{4, 5}}, 1, 1, 1},
    {"closed month before spent chaff", 1, {6, 16, 17, 18, 19}, {47}, {Cards{4, 5}}, 1, 1, 1},
    {"chaff of a month with one top card gone", 1, {18, 6}, {47}, {Cards{4, 7}}, 0, 0, 0},
    {"paulownia chaff spent by the phoenix",
     1,
     {18, 46},
     {2},
     {Cards{}, Cards{}, Cards{44, 47}},
     1,
     1,
     1},
    // 喜多八 holds the cup: months 8 and 3 hold his 月見 and 花見 targets.
    {"safe discard keeps off a rival's month",
     1,
     {2, 30},
     {45},
     {Cards{}, Cards{}, Cards{32}},
     0,
     1,
     1},
    {"forced discard when every month is a rival's",
     1,
     {10, 30},
     {45},
     {Cards{}, Cards{}, Cards{32}},
     1,
     1,
     1},
    {"a single card", 2, {kNoFuda, kNoFuda, kNoFuda, 5}, {}, {}, 3, 3, 3},
};

TableState ScenarioTable(const Scenario& s, const RuleSet& rules) {
  TableBuilder b;
  b.Hand(s.player, s.hand).Field(s.field);
  for (int p = 0; p < kPlayerCount; ++p) b.Captured(p, s.captured[p]);
  return b.Build(rules);
}

TEST(ChooseFuda, Scenarios) {
  for (const Scenario& s : kScenarios) {
    SCOPED_TRACE(s.name);
    const RuleSet all = DefaultRuleSet();
    TableState t = ScenarioTable(s, all);
    EXPECT_EQ(ChooseFudaOrdinary(t, all, s.player), s.ordinary);
    EXPECT_EQ(ChooseFudaChild(t, all, s.player), s.child);

    // With no dekiyaku enabled nothing is tracked, so no target and no wanted card can choose.
    const RuleSet none = NoDekiyakuRules();
    TableState u = ScenarioTable(s, none);
    EXPECT_EQ(ChooseFudaOrdinary(u, none, s.player), s.ordinaryNoYaku);
    for (const YakuStatusRecord& r : u.YakuStatus) EXPECT_EQ(r, (YakuStatusRecord{-1, -1, -1}));
  }
}

TEST(ChooseFudaOrdinary, RefreshesTheTrackingBeforeChoosing) {
  // The status is stale (reset) when the choice is asked; the refresh finds 喜多八's くさ.
  const RuleSet rules = DefaultRuleSet();
  TableState t = TableBuilder().Hand(1, {10, 26}).Field({9, 25}).Captured(2, {13, 17}).Build(rules);
  TableState before = t;
  EXPECT_EQ(ChooseFudaOrdinary(t, rules, 1), 1);
  EXPECT_EQ(t.YakuStatus[kKusa], (YakuStatusRecord{-1, 2, 25}));
  before.YakuStatus = t.YakuStatus;
  EXPECT_EQ(t, before);  // nothing else moved
}

TEST(ChooseFuda, AnEmptyHandIsAnInternalError) {
  const RuleSet rules = DefaultRuleSet();
  TableState t = TableBuilder().Hand(1, {}).Field({9}).Build(rules);
#ifdef NDEBUG
  // Without assertions the callers still get "no card" rather than a slot to play.
  EXPECT_EQ(ChooseFudaOrdinary(t, rules, 1), -1);
  EXPECT_EQ(ChooseFudaChild(t, rules, 1), -1);
#else
  EXPECT_DEATH(ChooseFudaOrdinary(t, rules, 1), "");
  EXPECT_DEATH(ChooseFudaChild(t, rules, 1), "");
  EXPECT_DEATH(ChooseFudaChild(t, rules, 3), "");
  EXPECT_DEATH(TukiOnBafuda(t, 13), "");
#endif
}

// ---- whole months ----

TEST(ChooseFuda, WholeMonthsPlayAHeldCardAndIgnoreWhatIsHidden) {
  RuleSet equal = DefaultRuleSet();
  for (auto& y : equal.YakuRule) y.Points = 50;
  RuleSet some = DefaultRuleSet();
  for (int y : {kGoko, kNanaTan, kTukimi, kKusa, kAmeSima}) some.YakuRule[y].Enabled = kFalse;
  const std::vector<RuleSet> ruleSets = {DefaultRuleSet(), NoDekiyakuRules(), equal, some};

  std::mt19937 rng(20240601);
  int choices = 0;
  for (int month = 0; month < 240; ++month) {
    const RuleSet& rules = ruleSets[month % ruleSets.size()];
    TableState t = month_play::Deal(rng, rules, month % kPlayerCount);
    // Every seat plays each strength in some month.
    const int ordinaryMask = (month / 3) % 8;
    bool failed = false;
    month_play::PlayMonth(t, [&](TableState& table, int player) -> int {
      const bool ordinary = (ordinaryMask >> player) & 1;
      TableState other = month_play::ShuffleHidden(table, player, rng);
      TableState before = table;
      const int slot = ordinary ? ChooseFudaOrdinary(table, rules, player)
                                : ChooseFudaChild(table, rules, player);
      ++choices;
      const int seen = ordinary ? ChooseFudaOrdinary(other, rules, player)
                                : ChooseFudaChild(other, rules, player);
      EXPECT_EQ(seen, slot) << "month " << month << " player " << player
                            << ": the choice depended on hidden cards";
      EXPECT_EQ(other.YakuStatus, table.YakuStatus);
      before.YakuStatus = table.YakuStatus;
      EXPECT_EQ(table, before) << "the choice moved something";
      const bool holds =
          slot >= 0 && slot < kTefudaSlots && table.Players[player].Tefuda[slot] != kNoFuda;
      EXPECT_TRUE(holds) << "month " << month << " player " << player << " slot " << slot;
      if (!holds) failed = true;
      return slot;
    });
    std::string why;
    ASSERT_TRUE(TableIsConsistent(t, &why)) << why;
    ASSERT_FALSE(failed);
    ASSERT_EQ(t.YamafudaCount, 0);
  }
  EXPECT_EQ(choices, 240 * 21);
}

}  // namespace
}  // namespace yamagara
