#include "scoring/rule_explanations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "model/rules.h"
#include "scoring/card_points.h"
#include "scoring/dekiyaku.h"
#include "support/captures.h"

namespace yamagara {
namespace {

// A table where player 0 has captured exactly `fudas`, each in the pile its points name.
TableState CapturedBy0(std::span<const FudaNo> fudas) {
  TableState t = ClearedTable();
  for (FudaNo f : fudas) testing::Capture(t, 0, {f});
  return t;
}

// The example of each dekiyaku must make that dekiyaku, and survive the withdrawals: an
// example of 四光 that were really 五光 would teach the player the wrong combination.
TEST(RuleExplanations, EveryExampleMakesItsOwnDekiyaku) {
  const RuleSet rules = DefaultRuleSet();
  for (int n = 0; n < kDekiyakuKinds; ++n) {
    SCOPED_TRACE(n);
    const DekiyakuExplanation e = ExplainDekiyaku(n);
    TableState t = CapturedBy0(e.Fudas);
    DetectDekiyaku(t, rules);
    EXPECT_EQ(t.Players[0].Dekiyaku[n], kTrue);
    if (n == kSiko) {
      EXPECT_EQ(t.Players[0].Dekiyaku[kGoko], kFalse);
    }
    if (n == kTukimi || n == kHanami) {
      EXPECT_EQ(t.Players[0].Dekiyaku[kNomi], kFalse);
    }
  }
}

TEST(RuleExplanations, ExamplesFitTheCardArea) {
  for (int n = 0; n < kDekiyakuKinds; ++n) {
    SCOPED_TRACE(n);
    const DekiyakuExplanation e = ExplainDekiyaku(n);
    ASSERT_GE(e.Fudas.size(), 2u);
    ASSERT_LE(e.Fudas.size(), static_cast<std::size_t>(kMaxExampleFudas));
    const std::set<FudaNo> distinct(e.Fudas.begin(), e.Fudas.end());
    EXPECT_EQ(distinct.size(), e.Fudas.size());
    for (FudaNo f : e.Fudas) EXPECT_TRUE(IsFuda(f));
    EXPECT_FALSE(e.Text.empty());
  }
}

// The title is what the player reads beside the check box, so 松桐坊主 keeps its fourth
// character even though the month result calls it 松桐坊.
TEST(RuleExplanations, TitleIsTheCheckBoxCaption) {
  for (int n = 0; n < kDekiyakuKinds; ++n) EXPECT_EQ(ExplainDekiyaku(n).Title, DekiyakuCaption(n));
  EXPECT_EQ(ExplainDekiyaku(kMatuKiriBozu).Title, "松桐坊主");
}

TEST(RuleExplanations, RibbonExamplesSayTheyAreOneExample) {
  for (int n : {kNanaTan, kRokuTan}) {
    const std::string_view text = ExplainDekiyaku(n).Text;
    EXPECT_TRUE(text.ends_with("\n上に表示したのは１つの例です。")) << n;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << n;
  }
}

TEST(RuleExplanations, TextExplanationsOpenWithAnEmptyLine) {
  for (const TextExplanation& e : {ExplainAmeSimaNagashi(), ExplainFuke()}) {
    EXPECT_TRUE(e.Text.starts_with("\n")) << e.Title;
    EXPECT_FALSE(e.Text.ends_with("\n")) << e.Title;
  }
  EXPECT_EQ(ExplainAmeSimaNagashi().Title, "役流し");
  EXPECT_EQ(ExplainFuke().Title, "フケ");
}

}  // namespace
}  // namespace yamagara
