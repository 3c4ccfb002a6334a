// The dekiyaku made and in reach, from the captured cards alone.
#include "scoring/yaku_reach.h"

#include <gtest/gtest.h>

#include "scoring/dekiyaku.h"
#include "support/captures.h"

namespace yamagara {
namespace {

using testing::Capture;

// dekiyaku -> cards still wanted (0 = made), in the list's order.
using Listed = std::vector<std::pair<int, int>>;

Listed ListOf(const TableState& t, const RuleSet& rules, int player) {
  Listed out;
  for (const YakuReach& r : YakuInReach(t, rules, player)) out.push_back({r.DekiyakuNo, r.Missing});
  return out;
}

// One mid-month table: player 0 holds 赤短 and two lights, player 1 has taken the 菊に盃 that
// 月見, 花見 and のみ would need, player 2 is close to 六短 and 七短.
TableState Fixture() {
  TableState t = ClearedTable();
  t.TukiNo = 5;
  t.GameState = kStateHumanToPlay;
  Capture(t, 0, {1, 5, 9, 0, 28, 2, 3});
  Capture(t, 1, {32, 24, 36});
  Capture(t, 2, {13, 17, 21, 33, 42});
  return t;
}

TEST(YakuInReach, ListsMadeThenNearDekiyakuFromCapturedCards) {
  const TableState t = Fixture();
  const RuleSet rules = DefaultRuleSet();
  // Player 0: 赤短 made; 松桐坊 one away (桐に鳳凰), 四光 two away; 五光 needs three; 表菅原 needs
  // 梅に鶯 and 桜に幕: two away. 月見 and のみ are gone with 菊に盃.
  EXPECT_EQ(ListOf(t, rules, 0),
            (Listed{{kAkaTan, 0}, {kSiko, 2}, {kMatuKiriBozu, 1}, {kOmoteSugawara, 2}}));
  // Player 1: 花見 one away (桜に幕), 猪鹿蝶 one away (牡丹に蝶); 月見 and のみ need the 坊主
  // that player 0 has taken.
  EXPECT_EQ(ListOf(t, rules, 1), (Listed{{kHanami, 1}, {kInoSikaTyou, 1}}));
  // Player 2: four ribbons besides the willow one: 六短 two away, 七短 three (not listed);
  // 青短 one away (紅葉に青短); くさ one away (萩に短冊).
  EXPECT_EQ(ListOf(t, rules, 2), (Listed{{kRokuTan, 2}, {kAoTan, 1}, {kKusa, 1}}));
}

TEST(YakuInReach, NamesTheWantedCards) {
  const TableState t = Fixture();
  for (const YakuReach& r : YakuInReach(t, DefaultRuleSet(), 0)) {
    if (r.DekiyakuNo == kMatuKiriBozu) {
      EXPECT_EQ(r.Wanted, std::vector<FudaNo>{44});
    }
    if (r.DekiyakuNo == kSiko) {
      EXPECT_EQ(r.Wanted, (std::vector<FudaNo>{8, 44}));
    }
  }
  for (const YakuReach& r : YakuInReach(t, DefaultRuleSet(), 2)) {
    if (r.DekiyakuNo == kRokuTan) {
      EXPECT_TRUE(r.Wanted.empty());
    }
  }
}

TEST(YakuInReach, LeavesOutDisabledAndWithdrawnDekiyaku) {
  TableState t = ClearedTable();
  Capture(t, 0, {0, 8, 28, 44, 32});
  RuleSet rules = DefaultRuleSet();
  // 四光 made withdraws 松桐坊; のみ made withdraws 月見 and 花見; 五光 is one card away.
  EXPECT_EQ(ListOf(t, rules, 0), (Listed{{kSiko, 0}, {kNomi, 0}, {kGoko, 1}, {kOmoteSugawara, 1}}));
  rules.YakuRule[kGoko].Enabled = kFalse;
  rules.YakuRule[kNomi].Enabled = kFalse;
  EXPECT_EQ(ListOf(t, rules, 0),
            (Listed{{kSiko, 0}, {kTukimi, 0}, {kHanami, 0}, {kOmoteSugawara, 1}}));
}

TEST(YakuInReach, RibbonsOutOfReachWhenTheOthersHoldTooMany) {
  TableState t = ClearedTable();
  Capture(t, 0, {1, 5, 9, 13});
  // Four of the nine ribbons that count are gone elsewhere: five are left, neither 六短 nor
  // 七短 can be made. 月見 and 花見 are two cards away each; のみ three.
  Capture(t, 1, {17, 21, 25, 33});
  EXPECT_EQ(ListOf(t, DefaultRuleSet(), 0), (Listed{{kAkaTan, 0}, {kTukimi, 2}, {kHanami, 2}}));
}

}  // namespace
}  // namespace yamagara
