// A card that finds the field full, as the game plays and shows it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "flow/recording_view.h"

namespace yamagara::testing {
namespace {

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
  EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 5),
            (std::vector<std::string>{"EnableGameMenu 0", "MoveFuda 44 Hand 0 1 -> Pile 0",
                                      "Pace 0.5", "DrawBafuda", "DrawToriFuda 0"}));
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
  const GameFileResult s = resumed.ResumeGame();
  ASSERT_TRUE(s) << s.status.message;
  EXPECT_EQ(resumed.Table().Players[0].Hikari, game.Table().Players[0].Hikari);
  EXPECT_EQ(resumed.Table().BafudaCards, game.Table().BafudaCards);
}

}  // namespace
}  // namespace yamagara::testing
