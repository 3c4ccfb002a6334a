// The card sets follow the card slots through real play: after the deal, the four of a month
// taken at the deal, every half turn of whole games, and a saved game resumed.
#include <gtest/gtest.h>

#include <string>

#include "computer/card_choice.h"
#include "flow/game.h"
#include "flow/random.h"
#include "flow/silent_view.h"
#include "support/temp_dir.h"

namespace yamagara::testing {
namespace {

// Compares the table's sets with what its slots say at every moment the game tells of.
class SetsWatch : public GameEvents {
 public:
  explicit SetsWatch(const Game& game) : game_(game) {}

  void OnDeal(int, int, const std::array<FudaNo, kFudaCount>&) override { Check("the deal"); }
  void OnYonmai(int, const std::array<FudaNo, 4>&) override {
    ++yonmai;
    Check("the four of a month");
  }
  void OnHalfTurn(const HalfTurn& turn) override {
    ++halfTurns;
    Check(std::string(turn.FromTefuda ? "a play of " : "a draw of ") + std::to_string(turn.Card));
  }
  void OnHumanToPlay() override { Check("the human's turn"); }

  int yonmai = 0;
  int halfTurns = 0;

 private:
  void Check(const std::string& when) {
    const TableState& t = game_.Table();
    ASSERT_EQ(t.Sets, CardSetsOf(t)) << "after " << when << " in month " << t.TukiNo;
    std::string why;
    ASSERT_TRUE(TableIsConsistent(t, &why)) << "after " << when << ": " << why;
  }

  const Game& game_;
};

struct Table {
  SilentView view;
  SeededRandom random;
  TempDir dir;
  Game game;
  SetsWatch watch;

  explicit Table(std::uint64_t seed)
      : random(seed), game(view, random, dir.path(), 0.0), watch(game) {
    game.SetKeepRecords(false);
    game.SetEvents(&watch);
    view.Attach(game);
  }

  // The human's turn played as the ordinary strength would.
  void PlayHumanTurn(const RuleSet& rules) {
    TableState copy = game.Table();
    game.OnTefudaDoubleClick(ChooseFudaOrdinary(copy, rules, kHuman));
  }
};

TEST(CardSets, FollowTheSlotsThroughWholeGamesAndTheFourOfAMonthAtTheDeal) {
  // The four of a month turn up about once in a hundred games; the dealer takes them in half of
  // the runs and the last player in the other.
  RuleSet rules = DefaultRuleSet();
  int yonmai = 0;
  for (int game = 0; game < 300; ++game) {
    rules.YonmaiRule = game % 2 == 0 ? kTrue : kFalse;
    Table table(static_cast<std::uint64_t>(game));
    table.game.NewGame(rules);
    while (table.game.Table().GameState == kStateHumanToPlay) table.PlayHumanTurn(rules);
    ASSERT_FALSE(::testing::Test::HasFatalFailure()) << "game " << game;
    EXPECT_EQ(table.watch.halfTurns, 12 * 42) << "game " << game;
    yonmai += table.watch.yonmai;
  }
  EXPECT_GT(yonmai, 0) << "no four of a month was dealt: the case went untried";
}

TEST(CardSets, FollowTheSlotsOfAResumedGame) {
  const RuleSet rules = DefaultRuleSet();
  Table first(5);
  first.game.NewGame(rules);
  for (int turn = 0; turn < 10; ++turn) first.PlayHumanTurn(rules);
  ASSERT_EQ(first.game.Table().GameState, kStateHumanToPlay);
  ASSERT_TRUE(first.game.SaveGame());

  // Another game, in the middle of a month of its own, takes the saved one up.
  Table second(6);
  second.game.NewGame(rules);
  second.PlayHumanTurn(rules);
  for (const auto& f : std::filesystem::directory_iterator(first.dir.path()))
    std::filesystem::copy(f.path(), second.dir.path() / f.path().filename(),
                          std::filesystem::copy_options::overwrite_existing);
  ASSERT_TRUE(second.game.ResumeGame());
  const TableState& resumed = second.game.Table();
  EXPECT_EQ(resumed.Sets, first.game.Table().Sets);
  EXPECT_EQ(resumed.Sets, CardSetsOf(resumed));
  // And the sets go on following the slots to the end of the game.
  while (second.game.Table().GameState == kStateHumanToPlay) second.PlayHumanTurn(rules);
}

}  // namespace
}  // namespace yamagara::testing
