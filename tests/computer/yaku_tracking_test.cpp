#include "computer/yaku_tracking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "scoring/dekiyaku.h"
#include "support/table_builder.h"

namespace yamagara {
namespace {

using testing::NoDekiyakuRules;
using testing::TableBuilder;
using Priority = std::array<std::int16_t, kDekiyakuKinds>;

RuleSet AllPointsEqual() {
  RuleSet rules = DefaultRuleSet();
  for (auto& y : rules.YakuRule) y.Points = 50;
  return rules;
}

struct PriorityCase {
  const char* name;
  RuleSet rules;
  Priority expected;
};

TEST(BuildYakuPriority, FollowsKeysWithTheSelectionSortsTies) {
  RuleSet bigKusa = DefaultRuleSet();
  bigKusa.YakuRule[kKusa].Points = 300;  // key 615, above 五光's 500
  const std::vector<PriorityCase> cases = {
      {"default points", DefaultRuleSet(), {0, 1, 3, 10, 7, 2, 5, 6, 11, 4, 9, 8, 14, 12, 15, 13}},
      {"all points equal",
       AllPointsEqual(),
       {0, 1, 2, 10, 7, 14, 3, 4, 11, 9, 8, 15, 13, 12, 6, 5}},
      // Switching dekiyaku off leaves the order alone: points count whether enabled or not.
      {"none enabled", NoDekiyakuRules(), {0, 1, 3, 10, 7, 2, 5, 6, 11, 4, 9, 8, 14, 12, 15, 13}},
      // Moving one key reshuffles the swaps, and with them two pairs of equal keys.
      {"くさ at 300", bigKusa, {12, 0, 1, 3, 7, 10, 2, 6, 5, 11, 4, 9, 8, 14, 15, 13}},
  };
  for (const PriorityCase& c : cases) {
    TableState t = TableBuilder().Build(c.rules);
    t.YakuPriority.fill(-7);
    BuildYakuPriority(t, c.rules);
    EXPECT_EQ(t.YakuPriority, c.expected) << c.name;
  }
}

TEST(YakuTables, ReachAndWantedCards) {
  const auto reachOf = [](int y) { return DekiyakuOf(y).ReachFudas.Span(); };
  const auto wantedOf = [](int y) { return DekiyakuOf(y).WantedFudas.Span(); };
  // 四光 is tracked on four lights but wants all five; 七短 and 六短 are never tracked.
  EXPECT_EQ(std::vector<FudaNo>(reachOf(kSiko).begin(), reachOf(kSiko).end()),
            (std::vector<FudaNo>{0, 8, 28, 44}));
  EXPECT_EQ(wantedOf(kSiko).size(), 5u);
  EXPECT_TRUE(reachOf(kNanaTan).empty());
  EXPECT_TRUE(reachOf(kRokuTan).empty());
  // 表菅原 lists its cards in a different order in each table.
  EXPECT_EQ(reachOf(kOmoteSugawara)[1], 4);
  EXPECT_EQ(wantedOf(kOmoteSugawara)[1], 8);
  // Every tracked list is a dekiyaku's own card set, which the month's detection also uses.
  for (int y = 0; y < kDekiyakuKinds; ++y) {
    if (y == kSiko || reachOf(y).empty()) continue;
    std::vector<FudaNo> reach(reachOf(y).begin(), reachOf(y).end());
    std::vector<FudaNo> needed(DekiyakuOf(y).Fudas.begin(), DekiyakuOf(y).Fudas.end());
    std::sort(reach.begin(), reach.end());
    std::sort(needed.begin(), needed.end());
    EXPECT_EQ(reach, needed) << "dekiyaku " << y;
  }
}

YakuStatusRecord Status(std::int16_t reachable, std::int16_t holder, std::int16_t target) {
  return {reachable, holder, target};
}
const YakuStatusRecord kUntouched = Status(-1, -1, -1);

TEST(UpdateYakuStatus, AMadeDekiyakuBecomesUnreachable) {
  const RuleSet rules = DefaultRuleSet();
  TableState t = TableBuilder().Captured(2, {20, 24, 36, 21}).Build(rules);
  UpdateYakuStatus(t, rules);
  EXPECT_EQ(t.YakuStatus[kInoSikaTyou].Reachable, 0);
  // 青短 with one ribbon of three is nobody's near thing yet.
  EXPECT_EQ(t.YakuStatus[kAoTan], kUntouched);
}

TEST(UpdateYakuStatus, CardsInTwoPlayersPilesEndTheLights) {
  const RuleSet rules = DefaultRuleSet();
  TableState t = TableBuilder().Captured(0, {0, 2}).Captured(1, {28, 30}).Build(rules);
  UpdateYakuStatus(t, rules);
  for (int y : {kGoko, kSiko, kMatuKiriBozu})
    EXPECT_EQ(t.YakuStatus[y].Reachable, 0) << "dekiyaku " << y;
  for (int y : {kOmoteSugawara, kNomi, kTukimi})
    EXPECT_EQ(t.YakuStatus[y].Reachable, -1) << "dekiyaku " << y;
  // 28 alone of 月見's two cards puts 弥次郎兵衛 one card short.
  EXPECT_EQ(t.YakuStatus[kTukimi], Status(-1, 1, 32));
  EXPECT_EQ(t.YakuStatus[kOmoteSugawara], kUntouched);
}

struct ReachCase {
  const char* name;
  std::vector<FudaNo> captured;  // by 喜多八
  int dekiyaku;
  YakuStatusRecord expected;
};

TEST(UpdateYakuStatus, HolderAndTarget) {
  const std::vector<ReachCase> cases = {
      {"月見 from the cup", {32}, kTukimi, Status(-1, 2, 28)},
      {"雨シマ two short: the later missing card", {40, 41}, kAmeSima, Status(-1, 2, 43)},
      {"雨シマ with one card", {43}, kAmeSima, kUntouched},
      {"桐シマ two short", {45, 47}, kKiriSima, Status(-1, 2, 46)},
      {"五光 one short", {0, 8, 28, 44}, kGoko, Status(-1, 2, 40)},
      {"四光 made though 五光 is not", {0, 8, 28, 44}, kSiko, Status(0, -1, -1)},
      {"赤短 with one ribbon", {5}, kAkaTan, kUntouched},
      {"赤短 two of three", {1, 9}, kAkaTan, Status(-1, 2, 5)},
  };
  const RuleSet rules = DefaultRuleSet();
  for (const ReachCase& c : cases) {
    TableBuilder b;
    for (FudaNo f : c.captured) b.Captured(2, {f});
    TableState t = b.Build(rules);
    UpdateYakuStatus(t, rules);
    EXPECT_EQ(t.YakuStatus[c.dekiyaku], c.expected) << c.name;
  }
}

TEST(UpdateYakuStatus, LeavesDisabledAndUntrackedDekiyakuAlone) {
  RuleSet rules = DefaultRuleSet();
  rules.YakuRule[kInoSikaTyou].Enabled = kFalse;
  TableState t = TableBuilder().Captured(1, {20, 24, 36, 1, 5, 9, 21, 33, 37, 13}).Build(rules);
  UpdateYakuStatus(t, rules);
  EXPECT_EQ(t.YakuStatus[kInoSikaTyou], kUntouched);
  EXPECT_EQ(t.YakuStatus[kNanaTan], kUntouched);
  EXPECT_EQ(t.YakuStatus[kRokuTan], kUntouched);
  EXPECT_EQ(t.YakuStatus[kAkaTan].Reachable, 0);
}

TEST(UpdateYakuStatus, UnreachableStaysSoAndAShimaHolderIsKept) {
  const RuleSet rules = DefaultRuleSet();
  TableState t = TableBuilder().Captured(1, {40, 41}).Build(rules);
  UpdateYakuStatus(t, rules);
  ASSERT_EQ(t.YakuStatus[kAmeSima], Status(-1, 1, 43));

  // A third willow card: the holder and target stay until the month is cleared.
  t.Players[1].Tanzaku[0] = 42;
  SyncCardSets(t);
  UpdateYakuStatus(t, rules);
  EXPECT_EQ(t.YakuStatus[kAmeSima], Status(-1, 1, 43));

  // Once unreachable, a record is not looked at again this month.
  t.Players[1].Tanzaku[0] = kNoFuda;
  t.Players[0].Tanzaku[0] = 42;  // the willow ribbon lies in the ribbon pile
  SyncCardSets(t);
  UpdateYakuStatus(t, rules);
  EXPECT_EQ(t.YakuStatus[kAmeSima].Reachable, 0);
  t.Players[0].Tanzaku[0] = kNoFuda;
  SyncCardSets(t);
  UpdateYakuStatus(t, rules);
  EXPECT_EQ(t.YakuStatus[kAmeSima].Reachable, 0);
}

}  // namespace
}  // namespace yamagara
