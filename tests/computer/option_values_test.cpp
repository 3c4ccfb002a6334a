// What every option of a choice is worth from what the chooser could see: a choice whose best
// option is plain is found, the others' losses are marked, and nothing the chooser cannot see
// moves a value.
#include "computer/option_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "computer/card_choice.h"
#include "computer/master_choice.h"
#include "month_play.h"
#include "support/table_builder.h"

namespace yamagara {
namespace {

using testing::TableBuilder;

OptionValueSettings Quick() {
  OptionValueSettings settings;
  settings.Samples = 48;
  return settings;
}

// The builder's table moved on to player 0's third turn of the month: every hand holds five
// cards, the stock fifteen.
TableState ThirdTurn(TableState t) {
  for (int p = 1; p < kPlayerCount; ++p)
    for (int s = 0; s < 5; ++s)
      if (t.Players[p].Tefuda[s] == kNoFuda) {
        t.Players[p].Tefuda[s] = t.YamafudaCards[--t.YamafudaCount];
        t.YamafudaCards[t.YamafudaCount] = kNoFuda;
      }
  t.OyaNo = 0;
  SyncCardSets(t);
  return t;
}

// Player 0 holds four brights (松に鶴, 桜に幕, 芒に月, 柳に小野道風); the fifth, 桐に鳳凰, lies on
// the field. Taking it makes 五光 (200 points), more than any other card of the month can give.
TEST(OptionValues, TheCardThatCompletesABigDekiyakuIsBestAndTheOthersLoseItsWorth) {
  RuleSet rules = DefaultRuleSet();
  rules.FukeRule = kFalse;
  struct Case {
    const char* what;
    bool fieldChoice;
    std::vector<FudaNo> field;
  };
  // 桐のカス (45) takes 桐に鳳凰 (44); beside it on the field another 桐のカス (46) when the
  // choice is between two field cards.
  const Case cases[] = {{"the hand card that takes it", false, {44, 9, 24, 33, 36, 20}},
                        {"of two field cards, the bright", true, {44, 46, 9, 24, 33, 36}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TableBuilder b;
    b.Captured(0, {0, 3, 8, 11, 28, 31, 40, 43})
        .Captured(1, {4, 7})
        .Captured(2, {12, 15})
        .Hand(0, {2, 45, 6, 18, 22})
        .Field(c.field);
    const TableState t = ThirdTurn(b.Build(rules));
    std::string why;
    ASSERT_TRUE(TableIsConsistent(t, &why)) << why;
    ASSERT_EQ(t.YamafudaCount, 15);
    const SeatStrengths seats = SeatStrengthsOf(rules);
    const OptionValues v =
        c.fieldChoice
            ? FieldOptionValues(t, rules, PlanTefudaPlay(t, 0, 1), seats, nullptr, 5, Quick())
            : HandOptionValues(t, rules, 0, seats, nullptr, 5, Quick());
    ASSERT_EQ(v.Count, c.fieldChoice ? 2 : 5);
    EXPECT_EQ(v.Options[v.Best].Card, c.fieldChoice ? 44 : 45);
    EXPECT_EQ(v.Options[v.Best].Loss, 0);
    for (int i = 0; i < v.Count; ++i) {
      if (i == v.Best) continue;
      const OptionValue& o = v.Options[i];
      EXPECT_GT(o.Loss, 100) << "card " << o.Card;
      EXPECT_GT(o.Loss, 4 * o.LossError) << "card " << o.Card;
      EXPECT_NEAR(o.Points, v.Options[v.Best].Points - o.Loss, 1e-9) << "card " << o.Card;
    }
  }
}

void ExpectSameValues(const OptionValues& a, const OptionValues& b) {
  ASSERT_EQ(a.Count, b.Count);
  EXPECT_EQ(a.Best, b.Best);
  for (int i = 0; i < a.Count; ++i) {
    EXPECT_EQ(a.Options[i].Slot, b.Options[i].Slot);
    EXPECT_EQ(a.Options[i].Card, b.Options[i].Card);
    EXPECT_EQ(a.Options[i].Points, b.Options[i].Points) << "option " << i;
    EXPECT_EQ(a.Options[i].Error, b.Options[i].Error) << "option " << i;
    EXPECT_EQ(a.Options[i].Loss, b.Options[i].Loss) << "option " << i;
    EXPECT_EQ(a.Options[i].LossError, b.Options[i].LossError) << "option " << i;
  }
}

// Months played by 人並み in every seat, player 0's choices valued on the table as it is and
// with every card player 0 cannot see dealt anew: the values are the same to the last bit, and
// the same seed gives them again. The drawn card that waits for its field card stays on top of
// the stock, where player 0 sees it.
TEST(OptionValues, CardsTheChooserCannotSeeNeverMoveAValue) {
  const RuleSet rules = DefaultRuleSet();
  const SeatStrengths seats = SeatStrengthsOf(rules);
  std::mt19937 rng(2024);
  int handChoices = 0, fieldChoices = 0;
  OptionValueSettings quick = quick;
  quick.Samples = 12;
  for (int month = 0; month < 12; ++month) {
    TableState t = month_play::Deal(rng, rules, month % kPlayerCount);
    SeenPlays seen;
    month_play::PlayMonth(t, [&](TableState& table, int player) -> int {
      const int slot = ChooseFudaOrdinary(table, rules, player);
      if (player == 0) {
        const std::uint64_t seed = rng();
        const OptionValues v = HandOptionValues(table, rules, 0, seats, &seen, seed, quick);
        ExpectSameValues(v, HandOptionValues(table, rules, 0, seats, &seen, seed, quick));
        const TableState other = month_play::ShuffleHidden(table, 0, rng);
        ExpectSameValues(v, HandOptionValues(other, rules, 0, seats, &seen, seed, quick));
        ++handChoices;
        // Of two field cards, by the hand card or by the draw after it.
        TableState after = table;
        HalfTurn play = PlanTefudaPlay(after, 0, slot);
        if (play.NeedsChoice()) {
          ExpectSameValues(FieldOptionValues(table, rules, play, seats, &seen, seed, quick),
                           FieldOptionValues(other, rules, PlanTefudaPlay(other, 0, slot), seats,
                                             &seen, seed, quick));
          ++fieldChoices;
          ChooseMatch(after, play, play.Match.Slots[0]);
        }
        ApplyHalfTurn(after, play);
        const HalfTurn draw = PlanYamafudaDraw(after, 0);
        if (draw.NeedsChoice()) {
          TableState hidden = month_play::ShuffleHidden(after, 0, rng);
          // The drawn card back on top, from wherever the new deal put it.
          FudaNo& top = hidden.YamafudaCards[hidden.YamafudaCount - 1];
          for (FudaNo* place = &hidden.YamafudaCards[0]; place != &top; ++place)
            if (*place == draw.Card) std::swap(*place, top);
          for (int p = 1; p < kPlayerCount; ++p)
            for (FudaNo& card : hidden.Players[p].Tefuda)
              if (card == draw.Card) std::swap(card, top);
          SyncCardSets(hidden);
          ExpectSameValues(FieldOptionValues(after, rules, draw, seats, &seen, seed, quick),
                           FieldOptionValues(hidden, rules, PlanYamafudaDraw(hidden, 0), seats,
                                             &seen, seed, quick));
          ++fieldChoices;
        }
      }
      seen.Record(table, player, slot);
      return slot;
    });
  }
  EXPECT_GT(handChoices, 0);
  EXPECT_GT(fieldChoices, 0) << "no choice of two field cards met";
}

}  // namespace
}  // namespace yamagara
