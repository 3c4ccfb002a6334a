// Matching on the field, the computer's choice between two field cards, the piles, and a card
// that finds the field full.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "flow/recording_view.h"

namespace yamagara::testing {
namespace {

using ::testing::ElementsAre;

TableState EmptyTable() {
  TableState t;
  t.BafudaCards.fill(kNoFuda);
  for (PlayerRecord& r : t.Players) {
    r.Hikari.fill(kNoFuda);
    r.Tane.fill(kNoFuda);
    r.Tanzaku.fill(kNoFuda);
    r.Kasu.fill(kNoFuda);
  }
  return t;
}

TEST(MatchBafuda, FindsTheMonthsSlotsInOrderAndNeverAnEmptySlot) {
  TableState t = EmptyTable();
  EXPECT_EQ(MatchBafuda(t, 0).Count, 0);  // -1 / 4 is month 1's quotient, yet no match
  t.BafudaCards[9] = 3;
  t.BafudaCards[2] = 1;
  t.BafudaCards[4] = 4;
  const BafudaMatch m = MatchBafuda(t, 0);
  EXPECT_EQ(m.Count, 2);
  EXPECT_THAT(m.Slots, ElementsAre(2, 9, -1, -1));
  EXPECT_EQ(MatchBafuda(t, 7).Count, 1);
  EXPECT_EQ(MatchBafuda(t, 8).Count, 0);
}

TEST(ComChooseBafuda, TakesTheMoreValuableCardAndOnATieTheHigherSlot) {
  struct Case {
    FudaNo first, second;
    int chosen;  // 0: the first slot, 1: the second
  };
  for (const Case& c : {Case{4, 7, 0}, Case{7, 4, 1}, Case{6, 7, 1}, Case{40, 41, 0},
                        Case{43, 42, 1}, Case{45, 46, 1}}) {
    TableState t = EmptyTable();
    t.BafudaCards[3] = c.first;
    t.BafudaCards[8] = c.second;
    EXPECT_EQ(ComChooseBafuda(t, 3, 8), c.chosen == 0 ? 3 : 8) << c.first << " " << c.second;
  }
}

TEST(TakeFudas, CardsGoToThePileOfTheirValueInOrder) {
  TableState t = EmptyTable();
  TakeFudas(t, 1, {41, 40, 42, 43, 29, 45});
  const PlayerRecord& r = t.Players[1];
  EXPECT_EQ(r.Hikari[0], 40);
  EXPECT_THAT(std::vector<FudaNo>(r.Tane.begin(), r.Tane.begin() + 3), ElementsAre(41, 29, -1));
  EXPECT_EQ(r.Tanzaku[0], 42);
  EXPECT_THAT(std::vector<FudaNo>(r.Kasu.begin(), r.Kasu.begin() + 3), ElementsAre(43, 45, -1));
}

// The field fills to twelve cards in the first cycle: the deal leaves three pairs, and every
// card played or drawn after it is of a month not yet on the field. The human's second card,
// of month 12, then has no match and no slot.
class FullFieldTest : public GameFixture {
 protected:
  struct Turns : GameEvents {
    std::vector<HalfTurn> turns;
    void OnHalfTurn(const HalfTurn& t) override { turns.push_back(t); }
  };

  void SetUp() override {
    view.oyaKimePick = 0;
    random.AddOyaKime(1, 2);
    random.AddDeck(MakeDeck({12, 44, 2, 3, 6, 7, 10}, {20, 21, 22, 23, 36, 37, 38},
                            {28, 29, 30, 31, 40, 41, 42}, {0, 1, 4, 5, 8, 9}, {16, 24, 32}));
    game.SetEvents(&turns);
    game.NewGame(DefaultRuleSet());
    game.OnTefudaDoubleClick(0);
    ASSERT_THAT(game.Table().BafudaCards, ::testing::Each(::testing::Ne(kNoFuda)));
    ASSERT_EQ(game.FullFieldCount(), 0);
  }
  Turns turns;
};

TEST_F(FullFieldTest, TheCardStaysWithThePlayerAndNothingIsLost) {
  const std::size_t before = view.log.size();
  turns.turns.clear();
  game.OnTefudaDoubleClick(1);
  EXPECT_GE(game.FullFieldCount(), 1);
  ASSERT_FALSE(turns.turns.empty());
  const HalfTurn& h = turns.turns[0];
  EXPECT_TRUE(h.FullField);
  EXPECT_EQ(h.Card, 44);
  EXPECT_EQ(h.To, -1);
  EXPECT_TRUE(h.Took.empty());
  const std::vector<std::string> log = LogFrom(before);
  EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 6),
            (std::vector<std::string>{"EnableGameMenu 0", "DrawTefuda", "DrawToriFuda 0",
                                      "PaceWait 0.5", "DrawBafuda", "DrawToriFuda 0"}));
  // Month 12's crane was kept by the human, and every card is still in exactly one place.
  const TableState& t = game.Table();
  EXPECT_EQ(t.Players[0].Tefuda[1], kNoFuda);
  EXPECT_NE(std::find(t.Players[0].Hikari.begin(), t.Players[0].Hikari.end(), 44),
            t.Players[0].Hikari.end());
  std::string why;
  EXPECT_TRUE(TableIsConsistent(t, &why)) << why;
}

TEST_F(FullFieldTest, ASavedGameHoldsTheKeptCardAsACapture) {
  game.OnTefudaDoubleClick(1);
  ASSERT_EQ(game.Table().GameState, kStateHumanToPlay);
  ASSERT_TRUE(game.SaveGame());
  RecordingView view2;
  ScriptRandom random2;
  Game resumed(view2, random2, dir, kSpeed);
  view2.game = &resumed;
  const FileStatus s = resumed.ResumeGame();
  ASSERT_TRUE(s) << s.message;
  EXPECT_EQ(resumed.Table().Players[0].Hikari, game.Table().Players[0].Hikari);
  EXPECT_EQ(resumed.Table().BafudaCards, game.Table().BafudaCards);
}

}  // namespace
}  // namespace yamagara::testing
