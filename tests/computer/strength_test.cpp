// The master and beginner strengths: what they are stored as, that they never look at hidden
// cards nor move anything, and the one play each is there for.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "computer/beginner_choice.h"
#include "computer/card_choice.h"
#include "computer/com_strength.h"
#include "computer/hidden_deal.h"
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

// A short look-ahead that still searches the master's own next two turns on every deal and
// plays the game's last three months for its places.
MasterOptions QuickMaster() {
  MasterOptions options;
  options.Samples = 8;
  options.OwnTurns = 2;
  options.PlaceMonths = 3;
  return options;
}

int Choose(Tried tried, const TableState& t, const RuleSet& rules, int player, std::uint64_t seed,
           const SeenPlays& seen) {
  if (tried == Tried::Beginner) return ChooseFudaBeginner(t, rules, player);
  SearchRandom random(seed);
  return ChooseFudaMaster(t, rules, player, SeatStrengthsOf(rules), random, QuickMaster(), &seen);
}

// The master's pick of the two field cards its hand card in `slot` matches.
int ChooseField(const TableState& t, const RuleSet& rules, int player, int slot, std::uint64_t seed,
                const SeenPlays& seen) {
  SearchRandom random(seed);
  return ChooseBafudaMaster(t, rules, PlanTefudaPlay(t, player, slot), SeatStrengthsOf(rules),
                            random, QuickMaster(), &seen);
}

// Months in which one seat plays the strength under test: every choice holds a card, leaves the
// table as it was, and stays the same when the hidden cards are dealt anew.
class NeverPeeks : public ::testing::TestWithParam<Tried> {};

TEST_P(NeverPeeks, HiddenCardsNeverChangeTheChoice) {
  RuleSet rules = DefaultRuleSet();
  std::mt19937 rng(77);
  int fieldChoices = 0;
  // The last four months come late in a game, its totals close, where the master plays for its
  // place: three are a game's last, one the month before it.
  for (int month = 0; month < 10; ++month) {
    TableState t = month_play::Deal(rng, rules, month % kPlayerCount);
    if (month >= 6) {
      t.TukiNo = month == 9 ? 11 : 12;
      for (int p = 0; p < kPlayerCount; ++p)
        t.Players[p].GameScore = static_cast<std::int16_t>(30 * ((p + month) % kPlayerCount) - 30);
    }
    const int seat = month % kPlayerCount;
    bool failed = false;
    SeenPlays seen;
    month_play::PlayMonth(t, [&](TableState& table, int player) -> int {
      if (player != seat) {
        const int slot = ChooseFudaOrdinary(table, rules, player);
        seen.Record(table, player, slot);
        return slot;
      }
      const std::uint64_t seed = rng();
      const TableState before = table;
      const int slot = Choose(GetParam(), table, rules, player, seed, seen);
      EXPECT_EQ(table, before) << "the choice moved something";
      const TableState other = month_play::ShuffleHidden(table, player, rng);
      EXPECT_EQ(Choose(GetParam(), other, rules, player, seed, seen), slot)
          << "month " << month << ": the choice depended on hidden cards";
      const bool holds =
          slot >= 0 && slot < kTefudaSlots && table.Players[player].Tefuda[slot] != kNoFuda;
      EXPECT_TRUE(holds) << "slot " << slot;
      if (!holds) failed = true;
      // Of two field cards the hand card matches, the master's pick stays the same too.
      if (holds && GetParam() == Tried::Master &&
          PlanTefudaPlay(table, player, slot).NeedsChoice()) {
        ++fieldChoices;
        EXPECT_EQ(ChooseField(other, rules, player, slot, seed, seen),
                  ChooseField(table, rules, player, slot, seed, seen))
            << "month " << month << ": the field card depended on hidden cards";
      }
      seen.Record(table, player, slot);
      return slot;
    });
    ASSERT_FALSE(failed);
    ASSERT_EQ(t.YamafudaCount, 0);
  }
  if (GetParam() == Tried::Master) {
    EXPECT_GT(fieldChoices, 0) << "no field card to pick";
  }
}

INSTANTIATE_TEST_SUITE_P(Strengths, NeverPeeks, ::testing::Values(Tried::Master, Tried::Beginner));

struct SlotCase {
  const char* what;
  std::vector<FudaNo> hand;
  std::vector<FudaNo> field;
  int slot;
};

TEST(ChooseFudaBeginner, NeverMissesATwentyPointCard) {
  const SlotCase cases[] = {
      // The glance would take 6's match with the cheapest card; the rain man comes first.
      {"on the field", {6, 41, 18}, {7, 40, 12}, 1},
      {"in the hand", {3, 28, 18}, {2, 30, 12}, 1},
      {"beside a cheaper capture", {2, 44, 19}, {45, 3}, 1},
  };
  const RuleSet rules = DefaultRuleSet();
  for (const SlotCase& c : cases) {
    const TableState t = TableBuilder().Hand(1, c.hand).Field(c.field).Build(rules);
    EXPECT_EQ(ChooseFudaBeginner(t, rules, 1), c.slot) << c.what;
  }
}

TEST(ChooseFudaBeginner, SeesOnlyFieldCardsAboveChaff) {
  const SlotCase cases[] = {
      // Two chaff cards of the hand: the one that takes the ribbon 5, not chaff 3.
      {"a ribbon for the right one of two equals", {2, 6}, {3, 5}, 1},
      // The cheapest card takes only chaff; the ribbon 5 takes the 10-point card 4.
      {"a 10-point card for a dearer hand card", {2, 5}, {3, 4}, 1},
      // Chaff on the field goes by, whatever the hand card that would take it.
      {"chaff for a ribbon in the hand", {5, 18}, {7, 12}, 1},
      {"chaff for a 10-point card in the hand", {4, 18, 22}, {6, 12}, 1},
  };
  const RuleSet rules = DefaultRuleSet();
  for (const SlotCase& c : cases) {
    const TableState t = TableBuilder().Hand(1, c.hand).Field(c.field).Build(rules);
    EXPECT_EQ(ChooseFudaBeginner(t, rules, 1), c.slot) << c.what;
  }
}

TEST(BeginnerChooseBafuda, TakesTheTwentyPointCardOfTwoElseTheFirst) {
  struct Case {
    const char* what;
    FudaNo played;
    std::vector<FudaNo> field;
    FudaNo taken;
  };
  const Case cases[] = {
      {"the crane second", 2, {3, 0}, 0},
      {"the crane first", 2, {0, 3}, 0},
      {"the rain man second", 43, {42, 40}, 40},
      {"no 20-point card: the first, whatever it is worth", 11, {10, 9}, 10},
  };
  const RuleSet rules = DefaultRuleSet();
  for (const Case& c : cases) {
    TableState t = TableBuilder().Hand(1, {c.played}).Field(c.field).Build(rules);
    const HalfTurn plan = PlanTefudaPlay(t, 1, 0);
    ASSERT_TRUE(plan.NeedsChoice()) << c.what;
    EXPECT_EQ(t.BafudaCards[BeginnerChooseBafuda(t, plan.Match.Slots[0], plan.Match.Slots[1])],
              c.taken)
        << c.what;
    // The look-ahead of the other strengths plays a beginner the same way.
    ApplyHalfTurnAs(t, plan, ComStrength::Beginner);
    EXPECT_EQ(HasTorifuda(t, 1, c.taken), kTrue) << c.what;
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

// Player 1 holds the plum's chaff 6 against the plum's warbler 4 and red ribbon 5 on the field,
// with the pine's and the cherry's red ribbons already taken: the ribbon makes 赤短, where the
// more valuable warbler is what the ordinary rule takes.
TableState AkaTanTable(const RuleSet& rules) {
  TableState t = TableBuilder()
                     .Hand(1, {6, 18, 26, 30})
                     .Hand(0, {3, 11, 42, 45})
                     .Hand(2, {16, 28, 36, 41})
                     .Field({4, 5, 14, 22, 35})
                     .Captured(1, {1, 9, 7, 31})
                     .Captured(0, {0, 8, 12, 13, 24, 25, 32})
                     .Captured(2, {20, 21, 29, 33, 37, 38, 43, 47})
                     .Build(rules);
  t.OyaNo = 1;
  return t;
}

TEST(ChooseBafudaMaster, TakesTheCheaperCardThatCompletesADekiyaku) {
  const RuleSet rules = DefaultRuleSet();
  const TableState t = AkaTanTable(rules);
  std::string why;
  ASSERT_TRUE(TableIsConsistent(t, &why)) << why;
  ASSERT_EQ(t.YamafudaCount, 12);
  const HalfTurn play = PlanTefudaPlay(t, 1, 0);
  ASSERT_TRUE(play.NeedsChoice());
  EXPECT_EQ(ComChooseBafuda(t, play.Match.Slots[0], play.Match.Slots[1]), 0) << "the warbler";
  SearchRandom random(5);
  EXPECT_EQ(ChooseBafudaMaster(t, rules, play, SeatStrengthsOf(rules), random), 1);

  // The same choice for the plum's chaff drawn from the stock, its hand card already played.
  TableState drawn = t;
  std::swap(drawn.Players[1].Tefuda[0], drawn.YamafudaCards[drawn.YamafudaCount - 1]);
  SyncCardSets(drawn);
  ASSERT_TRUE(TableIsConsistent(drawn, &why)) << why;
  const HalfTurn draw = PlanYamafudaDraw(drawn, 1);
  ASSERT_TRUE(draw.NeedsChoice());
  const TableState before = drawn;
  EXPECT_EQ(ChooseBafudaMaster(drawn, rules, draw, SeatStrengthsOf(rules), random), 1);
  EXPECT_EQ(drawn, before) << "the choice moved something";
}

// Late in a month player 1 holds the two chaff cards of the paulownia left, the other two
// already captured: whichever it plays, the month ends the same.
TableState EqualChoicesTable(const RuleSet& rules) {
  const std::vector<FudaNo> stock = {1, 5, 9, 13, 17, 21};
  TableBuilder b;
  b.Hand(1, {45, 46}).Hand(2, {2, 6}).Hand(0, {10, 14}).Field({0, 4, 8, 12});
  std::vector<FudaNo> named = {45, 46, 2, 6, 10, 14, 0, 4, 8, 12, 44, 47};
  named.insert(named.end(), stock.begin(), stock.end());
  std::array<std::vector<FudaNo>, kPlayerCount> piles;
  piles[0] = {44, 47};
  int k = 0;
  for (FudaNo f = 0; f < kFudaCount; ++f)
    if (std::find(named.begin(), named.end(), f) == named.end())
      piles[k++ % kPlayerCount].push_back(f);
  for (int p = 0; p < kPlayerCount; ++p) b.Captured(p, piles[p]);
  TableState t = b.Build(rules);
  t.YamafudaCount = 0;
  for (FudaNo f : stock) t.YamafudaCards[t.YamafudaCount++] = f;
  SyncCardSets(t);
  t.OyaNo = 1;
  return t;
}

TEST(ChooseFudaMaster, KeepsToTheOrdinaryChoiceWithoutAClearGain) {
  // At the default points 六短 and 猪鹿蝶 are worth the same, yet the look-ahead finds taking the
  // ribbon first the better order; two cards that make no difference leave no reason at all.
  const RuleSet rules = DefaultRuleSet();
  const TableState t = EqualChoicesTable(rules);
  std::string why;
  ASSERT_TRUE(TableIsConsistent(t, &why)) << why;
  TableState ordinary = t;
  const int slot = ChooseFudaOrdinary(ordinary, rules, 1);
  for (std::uint64_t seed : {5, 6, 7}) {
    SearchRandom random(seed);
    EXPECT_EQ(ChooseFudaMaster(t, rules, 1, SeatStrengthsOf(rules), random), slot) << seed;
  }
}

// A month of a deal played at ordinary strength up to the given choice, player 1 second by the
// game's totals, `lead` behind player 0 and `lead` ahead of player 2.
TableState LateMonthTable(const RuleSet& rules, unsigned seed, int turns, int month, int lead) {
  std::mt19937 rng(seed);
  TableState t = month_play::Deal(rng, rules, static_cast<int>(seed % kPlayerCount));
  t.TukiNo = static_cast<std::int16_t>(month);
  t.Players[0].GameScore = static_cast<std::int16_t>(lead);
  t.Players[2].GameScore = static_cast<std::int16_t>(-lead);
  TableState at;
  int turn = 0;
  month_play::PlayMonth(t, [&](TableState& table, int player) {
    if (++turn == turns) at = table;
    return ChooseFudaOrdinary(table, rules, player);
  });
  return at;
}

TEST(ChooseFudaMaster, PlaysForItsPlaceInTheGamesLastMonths) {
  // A deal at a turn of player 1's where the card with the best points (slot 4) is not the card
  // with the best chance of a better place (slot 2). In the last month it plays the second at
  // the usual worth of a place. A month earlier the places still to come are less sure: at the
  // usual worth it keeps to the points, but with a place worth far more than any month's points
  // it plays for the place there too, when it plays the last three months for their places.
  // Before those months a place counts for nothing.
  struct Case {
    int month;
    int lead;
    int placeWorth;
    int placeMonths;
    int slot;
  };
  const Case cases[] = {{12, 40, 200, 1, 2},   {11, 40, 200, 1, 4},   {11, 40, 200, 3, 4},
                        {11, 250, 5000, 3, 2}, {11, 250, 5000, 1, 4}, {9, 250, 5000, 3, 4}};
  const RuleSet rules = DefaultRuleSet();
  for (const Case& c : cases) {
    const TableState t = LateMonthTable(rules, 16, 13, c.month, c.lead);
    ASSERT_NE(t.Players[1].Tefuda[2], kNoFuda);
    ASSERT_NE(t.Players[1].Tefuda[4], kNoFuda);
    MasterOptions options;
    options.PlaceWorth = c.placeWorth;
    options.PlaceMonths = c.placeMonths;
    for (std::uint64_t seed : {5, 6, 7, 8}) {
      SearchRandom random(seed);
      EXPECT_EQ(ChooseFudaMaster(t, rules, 1, SeatStrengthsOf(rules), random, options), c.slot)
          << "month " << c.month << " lead " << c.lead << " place worth " << c.placeWorth
          << " months " << c.placeMonths << " seed " << seed;
    }
  }
}

TEST(SeenPlays, KeepNoHandAndNoStockCard) {
  const RuleSet rules = DefaultRuleSet();
  std::mt19937 rng(9);
  TableState t = month_play::Deal(rng, rules, 0);
  SeenPlays seen;
  int turns = 0;
  month_play::PlayMonth(t, [&](TableState& table, int player) {
    const int slot = ChooseFudaOrdinary(table, rules, player);
    seen.Record(table, player, slot);
    const SeenPlay& last = seen.Plays().back();
    EXPECT_EQ(last.Player, player);
    EXPECT_EQ(last.Slot, slot);
    EXPECT_EQ(last.Card, table.Players[player].Tefuda[slot]);
    for (const PlayerRecord& r : last.Before.Players)
      for (FudaNo f : r.Tefuda) EXPECT_EQ(f, kNoFuda);
    for (FudaNo f : last.Before.YamafudaCards) EXPECT_EQ(f, kNoFuda);
    EXPECT_EQ(last.Before.BafudaCards, table.BafudaCards);
    EXPECT_EQ(last.Before.YamafudaCount, table.YamafudaCount);
    EXPECT_EQ(last.Before.Players[2].Hikari, table.Players[2].Hikari);
    ++turns;
    return slot;
  });
  EXPECT_EQ(seen.Plays().size(), static_cast<std::size_t>(turns));
  seen.Clear();
  EXPECT_TRUE(seen.Plays().empty());
}

TEST(ContradictedPlays, EveryHandAsItReallyWasAgreesWithItsPlays) {
  const RuleSet rules = DefaultRuleSet();
  const SeatStrengths seats = {ComStrength::Ordinary, ComStrength::Child, ComStrength::Beginner};
  std::mt19937 rng(21);
  // The last three months are a game's last, its totals close, where the master plays for its
  // place.
  for (int month = 0; month < 9; ++month) {
    TableState t = month_play::Deal(rng, rules, month % kPlayerCount);
    if (month >= 6) {
      t.TukiNo = 12;
      for (int p = 0; p < kPlayerCount; ++p)
        t.Players[p].GameScore = static_cast<std::int16_t>(30 * ((p + month) % kPlayerCount) - 30);
    }
    SeenPlays seen;
    month_play::PlayMonth(t, [&](TableState& table, int player) {
      for (int p = 0; p < kPlayerCount; ++p)
        EXPECT_EQ(ContradictedPlays(table, rules, p, seats[p], seen, 0), 0)
            << "month " << month << " player " << p << " after " << seen.Plays().size();
      const int slot = ChooseBySimpleStrength(table, rules, seats[player], player);
      seen.Record(table, player, slot);
      return slot;
    });
  }
}

// Player 2 was seen putting a card down while the crane lay on the field: at ordinary strength
// it held no card of the pine, which would have taken the crane.
struct CraneFixture {
  RuleSet rules = DefaultRuleSet();
  TableState t;
  SeenPlays seen;
  int played = -1;

  CraneFixture() {
    t = TableBuilder()
            .Hand(1, {4, 12, 25, 40, 45, 33, 9})
            .Hand(2, {18, 26, 30, 38, 43, 47, 19})
            .Field({0, 14, 22, 35, 6, 10})
            .Build(rules);
    t.OyaNo = 2;
    TableState view = t;
    played = ChooseFudaOrdinary(view, rules, 2);
    seen.Record(t, 2, played);
    month_play::PlayHalfTurn(t, PlanTefudaPlay(t, 2, played));
  }

  // The pine's chaff 2 (in the stock or player 0's hand) changes places with a card player 2
  // still holds.
  void GivePine() {
    FudaNo* pine = nullptr;
    for (FudaNo& f : t.YamafudaCards)
      if (f == 2) pine = &f;
    for (FudaNo& f : t.Players[0].Tefuda)
      if (f == 2) pine = &f;
    ASSERT_NE(pine, nullptr);
    FudaNo& held = t.Players[2].Tefuda[played == 0 ? 1 : 0];
    std::swap(*pine, held);
    SyncCardSets(t);
  }
};

TEST(ContradictedPlays, AHandThatWouldHavePlayedOtherwiseDoesNot) {
  CraneFixture f;
  const SeatStrengths seats = SeatStrengthsOf(f.rules);
  EXPECT_EQ(ContradictedPlays(f.t, f.rules, 2, seats[2], f.seen, 0), 0);
  f.GivePine();
  EXPECT_GT(ContradictedPlays(f.t, f.rules, 2, seats[2], f.seen, 0), 0);
}

TEST(HiddenDeals, HandsThatContradictTheSeenPlaysAreRare) {
  CraneFixture f;
  const SeatStrengths seats = SeatStrengthsOf(f.rules);
  const auto holdsPine = [](const TableState& t) {
    for (FudaNo c : t.Players[2].Tefuda)
      if (c != kNoFuda && TukiOf(c) == 1) return true;
    return false;
  };
  SearchRandom random(3);
  HiddenDeals learnt(f.t, f.rules, 1, seats, &f.seen, random);
  HiddenDeals blind(f.t, f.rules, 1, seats, nullptr, random);
  int pine = 0;
  int contradicting = 0;
  int pineWhenBlind = 0;
  constexpr int kGuesses = 400;
  for (int k = 0; k < kGuesses; ++k) {
    TableState guess = f.t;
    learnt.Next(guess);
    std::string why;
    ASSERT_TRUE(TableIsConsistent(guess, &why)) << why;
    ASSERT_EQ(guess.Players[1].Tefuda, f.t.Players[1].Tefuda) << "its own hand stays";
    if (holdsPine(guess)) ++pine;
    if (ContradictedPlays(guess, f.rules, 2, seats[2], f.seen, 0) != 0) ++contradicting;
    TableState uniform = f.t;
    blind.Next(uniform);
    if (holdsPine(uniform)) ++pineWhenBlind;
  }
  EXPECT_LT(pine, kGuesses / 40);
  EXPECT_LT(contradicting, kGuesses / 20);
  EXPECT_GT(pineWhenBlind, kGuesses / 4) << "without the memory, pine cards reach the hand";
}

}  // namespace
}  // namespace yamagara
