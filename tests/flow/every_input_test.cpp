// Every input at every step of a paced month: whatever the human does while a step of play is
// under way (a pacing step, the dealer draw, a choice of two field cards) is answered by the
// sequence's own state, and the month comes out exactly as it does without it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "flow/recording_view.h"

namespace yamagara::testing {
namespace {

// The dealer draw with the four cards in order 0..3: the human takes `human`, the computer
// players `b` and `c`, and the lowest card deals.
struct DealerCase {
  int human, b, c;
  int oya;
};

class EveryInputTest : public ::testing::TestWithParam<DealerCase> {};

// One game at display speed 0.5 driven step by step: each pacing step ends only when the test
// says so, and each field choice of the human waits for the test's click.
struct PacedGame {
  TempDir data;
  RecordingView view;
  ScriptRandom random;
  Game game;

  explicit PacedGame(const DealerCase& c) : game(view, random, data.path(), 0.5) {
    view.game = &game;
    view.endPacesAtOnce = false;
    view.answerChoicesAtOnce = false;
    EXPECT_TRUE(WriteRecord(data.path() / "Rule", kRuleRecordLength, 1,
                            EncodeRuleRecord(DefaultRuleRecord(50))));
    view.oyaKimePick = c.human;
    random.AddOyaKime(c.b, c.c);
  }

  // What the player may see and use at this moment, as the log's own line.
  void NoteStep() {
    const TableState& t = game.Table();
    view.Log("step", static_cast<int>(game.Pending()), "state", t.GameState, "stock",
             t.YamafudaCount);
  }
};

TEST_P(EveryInputTest, AMonthComesOutTheSameWhateverIsDoneDuringItsSteps) {
  const DealerCase& c = GetParam();
  PacedGame quiet(c);
  PacedGame busy(c);
  int fed = 0;

  // Plays the first month to its result and the next month's first turn of the human.
  auto play = [&](PacedGame& g, bool feed) {
    g.game.NewGame(DefaultRuleSet());
    for (int steps = 0; steps < 2000; ++steps) {
      Game& game = g.game;
      const TableState& t = game.Table();
      const Awaiting pending = game.Pending();
      if (pending == Awaiting::Tefuda && !g.view.monthResults.empty()) return;
      g.NoteStep();
      // Everything a person can do at the table while a step is under way, but the one answer
      // the step waits for: double-clicks on every hand slot, clicks on every field slot that
      // is not one of a choice's two, the game menu's commands, a dealer-draw pick, the result
      // windows' buttons and a pacing step's end, each out of its time.
      if (feed && pending != Awaiting::Tefuda) {
        ++fed;
        const TableState before = t;
        std::array<int, 2> two{-1, -1};
        if (pending == Awaiting::Bafuda) {
          const std::string& asked = g.view.log[g.view.log.size() - 2];
          std::sscanf(asked.c_str(), "AskBafudaChoice %d %d", &two[0], &two[1]);
        }
        for (int slot = -1; slot <= kTefudaSlots; ++slot) game.OnTefudaDoubleClick(slot);
        for (int slot = -1; slot <= kBafudaSlots; ++slot)
          if (slot != two[0] && slot != two[1]) game.OnBafudaClick(slot);
        EXPECT_TRUE(game.NewGame().refused);
        EXPECT_TRUE(game.ResumeGame().refused);
        EXPECT_TRUE(game.SaveGame().refused);
        if (pending != Awaiting::OyaKimePick) game.OnOyaKimePick(0);
        game.OnMonthResultDone(MonthResultChoice::NextMonth);
        game.OnGameResultDone(GameResultChoice::Ok);
        if (pending != Awaiting::Pace) game.OnPaceDone();
        EXPECT_EQ(game.Table(), before);
        EXPECT_EQ(game.Pending(), pending);
      }
      switch (pending) {
        case Awaiting::Pace:
          // The window-state table: no game menu and GameState busy while a step is paced.
          EXPECT_TRUE(t.GameState == kStateBusy);
          game.OnPaceDone();
          break;
        case Awaiting::Bafuda: {
          EXPECT_EQ(t.GameState, kStateChooseBafuda);
          int first = -1, second = -1, focus = -1;
          const std::string& asked = g.view.log[g.view.log.size() - 2];
          ASSERT_EQ(
              std::sscanf(asked.c_str(), "AskBafudaChoice %d %d focus %d", &first, &second, &focus),
              3)
              << asked;
          game.OnBafudaClick(focus);
          break;
        }
        case Awaiting::Tefuda:
          EXPECT_EQ(t.GameState, kStateHumanToPlay);
          for (int slot = 0; slot < kTefudaSlots; ++slot)
            if (t.Players[0].Tefuda[slot] != kNoFuda) {
              game.OnTefudaDoubleClick(slot);
              break;
            }
          break;
        default:
          FAIL() << "the sequence waits for " << static_cast<int>(pending);
      }
    }
    ADD_FAILURE() << "the month did not end";
  };
  play(quiet, false);
  play(busy, true);

  // The month was the dealer's of the case.
  EXPECT_NE(std::find(quiet.view.log.begin(), quiet.view.log.end(),
                      "ShowOyaMark " + std::to_string(c.oya)),
            quiet.view.log.end());
  ASSERT_EQ(quiet.view.monthResults.size(), 1u);
  EXPECT_GT(fed, 100);
  EXPECT_EQ(busy.view.log, quiet.view.log);
  EXPECT_EQ(busy.game.Table(), quiet.game.Table());
  EXPECT_EQ(busy.view.monthResults[0].Score, quiet.view.monthResults[0].Score);
  EXPECT_TRUE(busy.view.messages.size() == quiet.view.messages.size());
}

INSTANTIATE_TEST_SUITE_P(EachDealer, EveryInputTest,
                         ::testing::Values(DealerCase{0, 1, 2, 0}, DealerCase{3, 0, 1, 1},
                                           DealerCase{3, 1, 0, 2}));

}  // namespace
}  // namespace yamagara::testing
