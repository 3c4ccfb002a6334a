// The rule of a half turn on tables built by hand: matching, what a card takes, where it lies,
// the choice of two, the full field, the stock's top card, and the four of a month on a dealt
// field.
#include "model/half_turn.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace yamagara {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Collects the captured cards in the order 20, 10, 5 and 1 point, skipping empty slots. The hand
// is not looked at.
std::vector<FudaNo> Piles(const PlayerRecord& r) {
  std::vector<FudaNo> all;
  for (FudaNo f : r.Hikari)
    if (f != kNoFuda) all.push_back(f);
  for (FudaNo f : r.Tane)
    if (f != kNoFuda) all.push_back(f);
  for (FudaNo f : r.Tanzaku)
    if (f != kNoFuda) all.push_back(f);
  for (FudaNo f : r.Kasu)
    if (f != kNoFuda) all.push_back(f);
  return all;
}

TEST(MatchBafuda, FindsTheMonthsSlotsInOrderAndNeverAnEmptySlot) {
  TableState t = ClearedTable();
  EXPECT_EQ(MatchBafuda(t, 0).Count, 0);  // -1 / 4 is month 1's quotient, yet no match
  // The slots are filled out of order, 9 before 2, so that the result can only come from a scan by
  // slot. Cards 1 and 3 share card 0's month, while card 4 is the first of the next.
  t.BafudaCards[9] = 3;
  t.BafudaCards[2] = 1;
  t.BafudaCards[4] = 4;
  const BafudaMatch m = MatchBafuda(t, 0);
  EXPECT_EQ(m.Count, 2);
  EXPECT_THAT(m.Slots, ElementsAre(2, 9, -1, -1));
  // 7 / 4 = 1 is the month of card 4 in slot 4; 8 / 4 = 2 has no card on the field.
  EXPECT_EQ(MatchBafuda(t, 7).Count, 1);
  EXPECT_EQ(MatchBafuda(t, 8).Count, 0);
}

// The points decide, not the card numbers. 4 is worth 10 and 7 only 1, so 4 wins from either slot;
// 42 with 5 beats 43 with 1. 6 and 7, like 45 and 46, are worth 1 each, and the tie goes to slot
// 8.
TEST(ComChooseBafuda, TakesTheMoreValuableCardAndOnATieTheHigherSlot) {
  struct Case {
    FudaNo first, second;
    int chosen;  // 0: the first slot, 1: the second
  };
  for (const Case& c : {Case{4, 7, 0}, Case{7, 4, 1}, Case{6, 7, 1}, Case{40, 41, 0},
                        Case{43, 42, 1}, Case{45, 46, 1}}) {
    // A fresh table for each pair, so that no card of the pair before can count.
    TableState t = ClearedTable();
    t.BafudaCards[3] = c.first;
    t.BafudaCards[8] = c.second;
    EXPECT_EQ(ComChooseBafuda(t, 3, 8), c.chosen == 0 ? 3 : 8) << c.first << " " << c.second;
  }
}

TEST(AppendToPile, CardsGoToThePileOfTheirValueInOrder) {
  TableState t = ClearedTable();
  // 41 and 29 are both 10-point cards and stay in the order they came, 41 first: a pile is filled
  // from its first empty slot and not sorted.
  for (FudaNo card : {41, 40, 42, 43, 29, 45}) AppendToPile(t, 1, static_cast<FudaNo>(card));
  const PlayerRecord& r = t.Players[1];
  EXPECT_EQ(r.Hikari[0], 40);
  EXPECT_THAT(std::vector<FudaNo>(r.Tane.begin(), r.Tane.begin() + 3), ElementsAre(41, 29, -1));
  EXPECT_EQ(r.Tanzaku[0], 42);
  EXPECT_THAT(std::vector<FudaNo>(r.Kasu.begin(), r.Kasu.begin() + 3), ElementsAre(43, 45, -1));
}

// A field, player 1's hand card 0, and what playing it must do.
struct PlayCase {
  const char* what;
  std::vector<std::pair<int, FudaNo>> field;  // slot, card
  FudaNo card;
  int choice;                // the slot chosen of two; -1 when there is none
  std::vector<FudaNo> took;  // in capture order
  int to;                    // the slot the card lies in; -1 when it does not stay
  // Only this flag tells a kept card from a capture by the place it goes to, as `to` is -1 in
  // both; `took` is empty here.
  bool fullField;
  std::vector<FudaNo> kasuAfter;   // player 1's 1-point pile afterwards
  std::vector<FudaNo> fieldAfter;  // all twelve slots afterwards
};

// GoogleTest finds this by the argument's type and prints the case's description when a test
// fails, so it must stay in the namespace of PlayCase.
void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.what; }

// Short for an empty slot, to keep the twelve-slot rows below readable.
constexpr FudaNo X = kNoFuda;

class PlayTest : public ::testing::TestWithParam<PlayCase> {};

// Takes each case through the order a turn needs: plan, settle the choice if two cards match, then
// apply. The plan is checked before it is applied, so a failure shows which of the two steps went
// wrong.
TEST_P(PlayTest, PlanAndApply) {
  const PlayCase& c = GetParam();
  TableState t = ClearedTable();
  for (auto [slot, card] : c.field) t.BafudaCards[slot] = card;
  t.Players[1].Tefuda[0] = c.card;
  // Kept for two checks: that planning leaves the whole table alone, and that applying leaves the
  // other two players alone.
  const TableState before = t;

  HalfTurn plan = PlanTefudaPlay(t, 1, 0);
  EXPECT_EQ(t, before) << "planning changed the table";
  EXPECT_EQ(plan.Card, c.card);
  EXPECT_TRUE(plan.FromTefuda);
  // A choice is open just when exactly two cards match. One match or three are settled by the plan
  // itself, and so is a card with no match.
  ASSERT_EQ(plan.NeedsChoice(), c.choice != -1);
  if (plan.NeedsChoice()) {
    // Any slot but the two matching ones is refused and changes nothing.
    for (int slot = -1; slot <= kBafudaSlots; ++slot) {
      // The loop runs from -1 to kBafudaSlots, so the first number past either end of the field is
      // refused as well as the wrong slots between.
      if (slot != plan.Match.Slots[0] && slot != plan.Match.Slots[1]) {
        EXPECT_FALSE(ChooseMatch(t, plan, slot)) << slot;
      }
    }
    // The refusals above must leave the choice open, or a misplaced click would end it.
    ASSERT_TRUE(plan.NeedsChoice());
    ASSERT_TRUE(ChooseMatch(t, plan, c.choice));
    // Once settled, even the same slot is refused, so the captured card cannot be added to the
    // plan twice.
    EXPECT_FALSE(ChooseMatch(t, plan, c.choice)) << "a second choice";
  }
  // Holds the field cards alone; the played card is in plan.Card. Playing 3 onto 2 gives {2} here,
  // but {3, 2} in the pile below.
  EXPECT_EQ(std::vector<FudaNo>(plan.Took.begin(), plan.Took.end()), c.took);
  EXPECT_EQ(plan.To, c.to);
  EXPECT_EQ(plan.FullField, c.fullField);

  ApplyHalfTurn(t, plan);
  EXPECT_EQ(t.Players[1].Tefuda[0], kNoFuda);
  // Cards of higher value go to other piles: when 3 takes card 0, worth 20, only 3 is found here.
  // Four entries are enough for these cases, the rest being X.
  EXPECT_THAT(std::vector<FudaNo>(t.Players[1].Kasu.begin(), t.Players[1].Kasu.begin() + 4),
              ElementsAreArray(c.kasuAfter));
  EXPECT_THAT(t.BafudaCards, ElementsAreArray(c.fieldAfter));
  EXPECT_EQ(t.Players[0], before.Players[0]);
  EXPECT_EQ(t.Players[2], before.Players[2]);
}

// Cards 2, 3 are January's 1-point cards (0 the crane, 1 the ribbon); 6, 7 February's.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayTest,
    ::testing::Values(PlayCase{"no match lies in the lowest empty slot",
                               {{0, 6}, {2, 10}},
                               3,
                               -1,
                               {},
                               1,
                               false,
                               {X, X, X, X},
                               {6, 3, 10, X, X, X, X, X, X, X, X, X}},
                      PlayCase{"one match: the played card is filed before the field card",
                               {{4, 10}, {7, 2}},
                               3,
                               -1,
                               {2},
                               -1,
                               false,
                               {3, 2, X, X},
                               {X, X, X, X, 10, X, X, X, X, X, X, X}},
                      PlayCase{"two matches take the chosen one and leave the other",
                               {{1, 2}, {9, 0}},
                               3,
                               1,
                               {2},
                               -1,
                               false,
                               {3, 2, X, X},
                               {X, X, X, X, X, X, X, X, X, 0, X, X}},
                      PlayCase{"two matches, the other chosen",
                               {{1, 2}, {9, 0}},
                               3,
                               9,
                               {0},
                               -1,
                               false,
                               {3, X, X, X},
                               {X, 2, X, X, X, X, X, X, X, X, X, X}},
                      PlayCase{"the month's fourth takes all three in slot order",
                               {{8, 1}, {3, 2}, {5, 0}, {6, 7}},
                               3,
                               -1,
                               {2, 0, 1},
                               -1,
                               false,
                               {3, 2, X, X},
                               {X, X, X, X, X, X, 7, X, X, X, X, X}},
                      PlayCase{"a full field: the player keeps the card",
                               {{0, 4},
                                {1, 5},
                                {2, 8},
                                {3, 9},
                                {4, 12},
                                {5, 13},
                                {6, 16},
                                {7, 17},
                                {8, 20},
                                {9, 21},
                                {10, 24},
                                {11, 25}},
                               3,
                               -1,
                               {},
                               -1,
                               true,
                               {3, X, X, X},
                               {4, 5, 8, 9, 12, 13, 16, 17, 20, 21, 24, 25}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The top is the last filled entry, at YamafudaCount - 1: with a count of 2 that is index 1, card
// 40. Drawing lowers the count to 1 and empties that entry, while card 30 below it stays.
TEST(HalfTurn, ADrawTakesTheStocksTopCardAndTheCapturesGoToTheirPiles) {
  TableState t = ClearedTable();
  t.YamafudaCards[0] = 30;
  t.YamafudaCards[1] = 40;  // the top of a stock of two: November's 20-point card
  t.YamafudaCount = 2;
  // 43 / 4 and 40 / 4 are both 10, so the drawn card takes this one, and each goes to the pile of
  // its own value.
  t.BafudaCards[5] = 43;
  HalfTurn plan = PlanYamafudaDraw(t, 2);
  EXPECT_FALSE(plan.FromTefuda);
  EXPECT_EQ(plan.Slot, -1);
  EXPECT_EQ(plan.Card, 40);
  ApplyHalfTurn(t, plan);
  EXPECT_EQ(t.YamafudaCount, 1);
  EXPECT_THAT(t.YamafudaCards, ::testing::Contains(30));
  EXPECT_EQ(t.YamafudaCards[1], kNoFuda);
  EXPECT_EQ(t.Players[2].Hikari[0], 40);
  EXPECT_EQ(t.Players[2].Kasu[0], 43);
  EXPECT_EQ(t.BafudaCards[5], kNoFuda);
}

TEST(HalfTurn, APlanAppliedToACopyLeavesTheTableItCameFrom) {
  TableState t = ClearedTable();
  t.Players[0].Tefuda[3] = 9;
  t.BafudaCards[0] = 8;
  const TableState before = t;
  TableState copy = t;
  // The plan is made from t but changes only the table it is applied to, so a move can be tried
  // out on a copy. 9 and 8 share a month, and the pair leaves the copy's field.
  ApplyHalfTurn(copy, PlanTefudaPlay(t, 0, 3));
  EXPECT_EQ(t, before);
  EXPECT_EQ(copy.BafudaCards[0], kNoFuda);
  EXPECT_EQ(copy.Players[0].Tanzaku[0], 9);
  EXPECT_EQ(copy.Players[0].Hikari[0], 8);
}

TEST(DealtFour, FindsTheLowestMonthWithFourAndTakesItInSlotOrder) {
  TableState t = ClearedTable();
  EXPECT_EQ(FindDealtFour(t).Count, 0);
  // December's 45, 44 and 47 lie in slots 0, 1 and 3, and February's 6 and 7 in slots 2 and 5.
  // Slot 4 stays open for December's fourth card.
  for (auto [slot, card] : {std::pair{0, 45}, {1, 44}, {2, 6}, {3, 47}, {5, 7}})
    t.BafudaCards[slot] = static_cast<FudaNo>(card);
  EXPECT_EQ(FindDealtFour(t).Count, 0) << "three of December is not four";
  t.BafudaCards[4] = 46;
  EXPECT_THAT(FindDealtFour(t).Slots, ElementsAre(0, 1, 3, 4));
  // Now both months have four. December's begin in the lower slot, 0 against 2, so the result
  // shows that the month decides and not the slot.
  t.BafudaCards[6] = 4;
  t.BafudaCards[7] = 5;
  const BafudaMatch four = FindDealtFour(t);
  ASSERT_EQ(four.Count, 4);
  EXPECT_THAT(four.Slots, ElementsAre(2, 5, 6, 7)) << "February comes before December";
  // The cards are taken from slots 2, 5, 6 and 7 as 6, 7, 4, 5. Each goes to the pile of its
  // value, so 6 and 7 stand in that order among the 1-point cards.
  TakeDealtFour(t, 1, four);
  EXPECT_EQ(t.Players[1].Tane[0], 4);
  EXPECT_EQ(t.Players[1].Tanzaku[0], 5);
  EXPECT_THAT(std::vector<FudaNo>(t.Players[1].Kasu.begin(), t.Players[1].Kasu.begin() + 3),
              ElementsAre(6, 7, X));
  // The four slots are emptied and nothing moves up; December's four stay where they were dealt.
  EXPECT_THAT(t.BafudaCards, ElementsAre(45, 44, X, 47, 46, X, X, X, X, X, X, X));
}

TEST(ClearedTable, HoldsNoCardAnywhereAndIsConsistentOnceTheCardsAreDealt) {
  TableState t = ClearedTable();
  for (const PlayerRecord& r : t.Players) EXPECT_TRUE(Piles(r).empty());
  EXPECT_THAT(t.BafudaCards, ::testing::Each(X));
  EXPECT_THAT(t.YamafudaCards, ::testing::Each(X));
  EXPECT_EQ(t.GameState, kStateNoGame);
  // Every card put into a hand, a field or a stock slot once makes a consistent table.
  for (int f = 0; f < kFudaCount; ++f) {
    // Cards 0 to 20 go round the three hands, seven each: card 20 lands in hand 20 % 3 = 2, slot
    // 20 / 3 = 6. 21 to 26 fill field slots 0 to 5, and 27 to 47 stock entries 0 to 20.
    if (f < 21)
      t.Players[f % 3].Tefuda[f / 3] = static_cast<FudaNo>(f);
    else if (f < 27)
      t.BafudaCards[f - 21] = static_cast<FudaNo>(f);
    else
      t.YamafudaCards[f - 27] = static_cast<FudaNo>(f);
  }
  // The loop writes the slots directly, so the count has to be set and the card sets synced before
  // the table can pass the check.
  t.YamafudaCount = kYamafudaSlots;
  SyncCardSets(t);
  std::string why;
  EXPECT_TRUE(TableIsConsistent(t, &why)) << why;
}

}  // namespace
}  // namespace yamagara
