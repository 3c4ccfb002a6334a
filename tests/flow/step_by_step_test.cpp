// Step by step: after each computer half turn the sequence waits for the human's word to go on,
// and for nothing else; the human's own half turns, and every half turn with the mode off, go on
// as before.
#include <gtest/gtest.h>

#include <algorithm>

#include "files/rule_file.h"
#include "flow/recording_view.h"

namespace yamagara::testing {
namespace {

std::vector<std::string> Without(std::vector<std::string> log, const std::string& prefix) {
  std::erase_if(log, [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
  return log;
}

int HalfTurnsOf(const TableState& before, const TableState& after, int player) {
  // Each half turn takes one card from the hand or the stock; the hand's count tells the turns.
  auto held = [player](const TableState& t) {
    const auto& h = t.Players[player].Tefuda;
    return static_cast<int>(std::count_if(h.begin(), h.end(), [](FudaNo f) { return f != -1; }));
  };
  return 2 * (held(before) - held(after));
}

class StepByStepTest : public GameFixture {
 protected:
  // The human deals (card 0 of the dealer draw, the others 1 and 2), and the first month is
  // the seeded one that follows.
  void StartWithHumanDealing() {
    view.oyaKimePick = 0;
    random.AddOyaKime(1, 2);
    game.NewGame(DefaultRuleSet());
    ASSERT_EQ(game.Table().OyaNo, 0);
    ASSERT_EQ(game.Table().GameState, kStateHumanToPlay);
  }
};

TEST_F(StepByStepTest, EachComputerHalfTurnWaitsForTheHumansWordAndNothingElseMovesIt) {
  game.SetStepByStep(true);
  StartWithHumanDealing();
  view.answerStepsAtOnce = false;
  const TableState before = game.Table();
  const std::size_t start = view.log.size();
  game.OnTefudaDoubleClick(0);

  // In turn order: 弥次郎兵衛's hand card and draw, then 喜多八's; the human's own go on.
  std::vector<int> askedFor;
  for (int guard = 0; guard < 10 && game.Pending() == Awaiting::StepGo; ++guard) {
    ASSERT_EQ(view.log.back(), "AskStepGo " + std::to_string(askedFor.size() < 2 ? 1 : 2));
    askedFor.push_back(askedFor.size() < 2 ? 1 : 2);
    // The half turn is over on the table before the question: its pile is drawn.
    EXPECT_EQ(view.log[view.log.size() - 2], "DrawToriFuda " + std::to_string(askedFor.back()));
    EXPECT_EQ(game.Table().GameState, kStateBusy);
    // While it waits, the table and the menus stay the computers': nothing hands them back.
    const std::vector<std::string> waiting = LogFrom(start);
    EXPECT_EQ(std::count(waiting.begin(), waiting.end(), "EnableMainWindow 1"), 0);
    EXPECT_EQ(std::count(waiting.begin(), waiting.end(), "EnableGameMenu 1"), 0);
    // A double-click, a field click or the end of a pacing step does not go on.
    const TableState held = game.Table();
    const std::size_t logged = view.log.size();
    game.OnTefudaDoubleClick(1);
    game.OnBafudaClick(0);
    game.OnPaceDone();
    EXPECT_EQ(game.Table(), held);
    EXPECT_EQ(view.log.size(), logged);
    EXPECT_EQ(game.Pending(), Awaiting::StepGo);
    game.OnStepGo();
  }
  EXPECT_EQ(askedFor, (std::vector<int>{1, 1, 2, 2}));
  EXPECT_EQ(game.Table().GameState, kStateHumanToPlay);
  EXPECT_EQ(view.log.back(), "EnableMainWindow 1");
  EXPECT_EQ(HalfTurnsOf(before, game.Table(), 1), 2);
  EXPECT_EQ(HalfTurnsOf(before, game.Table(), 2), 2);
  // A word with nothing to go on is passed over.
  const std::size_t logged = view.log.size();
  game.OnStepGo();
  EXPECT_EQ(view.log.size(), logged);
}

TEST_F(StepByStepTest, AComputerDealersOpeningTurnsWaitToo) {
  game.SetStepByStep(true);
  view.answerStepsAtOnce = false;
  // The human takes card 3 and 弥次郎兵衛 card 0: 弥次郎兵衛 deals and opens, then 喜多八.
  view.oyaKimePick = 3;
  random.AddOyaKime(0, 1);
  game.NewGame(DefaultRuleSet());
  ASSERT_EQ(game.Table().OyaNo, 1);
  std::vector<std::string> asked;
  while (game.Pending() == Awaiting::StepGo) {
    asked.push_back(view.log.back());
    game.OnStepGo();
  }
  EXPECT_EQ(asked,
            (std::vector<std::string>{"AskStepGo 1", "AskStepGo 1", "AskStepGo 2", "AskStepGo 2"}));
  EXPECT_EQ(game.Table().GameState, kStateHumanToPlay);
}

// The mode only adds its waits: a whole month played with it on and with it off shows the same
// steps, and with it off nothing is ever asked.
TEST_F(StepByStepTest, OnOrOffAMonthIsPlayedAlike) {
  auto playMonth = [](bool stepByStep) {
    TempDir data;
    const auto bytes = EncodeRuleRecord(DefaultRuleRecord(50));
    EXPECT_TRUE(WriteRecord(data.path() / "Rule", kRuleRecordLength, 1, bytes));
    RecordingView view;
    ScriptRandom random;
    Game game(view, random, data.path(), 0.5);
    view.game = &game;
    game.SetStepByStep(stepByStep);
    view.oyaKimePick = 3;
    random.AddOyaKime(0, 1);
    game.NewGame(DefaultRuleSet());
    for (int turn = 0; turn < 7 && game.Table().GameState == kStateHumanToPlay; ++turn) {
      for (int slot = 0; slot < kTefudaSlots; ++slot)
        if (game.Table().Players[0].Tefuda[slot] != kNoFuda) {
          game.OnTefudaDoubleClick(slot);
          break;
        }
    }
    EXPECT_EQ(game.Table().TukiNo, 2);  // the month was settled and the next dealt
    return view.log;
  };
  const std::vector<std::string> off = playMonth(false);
  const std::vector<std::string> on = playMonth(true);
  EXPECT_EQ(Without(off, "AskStepGo"), off);
  // In the first month each computer plays its seven hand cards and makes its seven draws.
  EXPECT_GE(std::count_if(on.begin(), on.end(),
                          [](const std::string& l) { return l.rfind("AskStepGo", 0) == 0; }),
            28);
  EXPECT_EQ(Without(on, "AskStepGo"), off);
}

}  // namespace
}  // namespace yamagara::testing
