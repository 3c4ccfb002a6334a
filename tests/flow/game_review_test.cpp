// 名人's verdict on a kept game: every choice of seat 0 found at its line with the card the log
// says it played, the marks by the loss and its noise, the month figures adding up, and a review
// that can be followed and stopped.
#include "flow/game_review.h"

#include <gtest/gtest.h>

#include <atomic>
#include <sstream>

#include "files/game_log.h"
#include "flow/game.h"
#include "flow/silent_view.h"

namespace yamagara {
namespace {

// Plays the first held card, and a random one of two field cards.
class FirstCardPlayer : public SilentView {
 public:
  explicit FirstCardPlayer(Random& r) : r_(r) {}
  int ChooseBafuda(const TableState&, int first, int second) override {
    return r_.Below(2) == 0 ? first : second;
  }

 private:
  Random& r_;
};

std::string KeptGame(std::uint64_t seed) {
  SeededRandom random(seed), choices(seed + 1);
  FirstCardPlayer view(choices);
  Game game(view, random, ".", 0.0);
  game.SetKeepRecords(false);
  view.Attach(game);
  std::ostringstream out;
  GameLogWriter writer(game.Table(), "human", out);
  game.SetEvents(&writer);
  game.NewGame(DefaultRuleSet());
  while (game.Table().GameState == kStateHumanToPlay) {
    int slot = 0;
    while (game.Table().Players[0].Tefuda[slot] == kNoFuda) ++slot;
    game.OnTefudaDoubleClick(slot);
  }
  return out.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

ReviewSettings Quick(int jobs = 1) {
  ReviewSettings settings;
  settings.Values.Samples = 8;
  settings.Jobs = jobs;
  return settings;
}

TEST(GameReview, FindsEveryChoiceOfSeatZeroWithTheCardItsLineHolds) {
  const std::string log = KeptGame(41);
  const std::vector<std::string> lines = Lines(log);
  std::istringstream in(log);
  std::vector<ReviewedGame> games;
  std::string why;
  ASSERT_EQ(ReviewGameLog(
                in, Quick(3), [&](const ReviewedGame& g) { games.push_back(g); }, why),
            ReviewOutcome::Done)
      << why;
  ASSERT_EQ(games.size(), 1u);
  const ReviewedGame& g = games[0];
  EXPECT_EQ(g.Game, 1);
  EXPECT_EQ(g.Seat0, "human");
  int hand = 0, field = 0;
  for (const ReviewedChoice& c : g.Choices) {
    ASSERT_GE(c.Line, 1);
    ASSERT_LE(c.Line, static_cast<std::int64_t>(lines.size()));
    const std::string& line = lines[c.Line - 1];
    EXPECT_NE(line.find("\"player\":0"), std::string::npos) << line;
    // A hand choice names the card played; a field choice the one card taken.
    const std::string card = std::to_string(c.ChosenOption().Card);
    EXPECT_NE(line.find(c.FieldChoice ? "\"took\":[" + card + "]" : "\"card\":" + card + ","),
              std::string::npos)
        << line;
    if (c.FieldChoice) {
      EXPECT_EQ(c.Values.Count, 2);
    }
    EXPECT_GE(c.Values.Count, 2);
    (c.FieldChoice ? field : hand)++;
  }
  // Six hand cards a month out of two or more; the last is no choice.
  EXPECT_EQ(hand, 72);
  EXPECT_GT(field, 0) << "no choice of two field cards in the game";
  ASSERT_EQ(g.Months.size(), 12u);
  double given = 0, luck = 0;
  for (const ReviewedMonth& m : g.Months) {
    EXPECT_NEAR(m.Result, m.Expected - m.GivenAway + m.Luck, 1e-9) << "month " << m.Month;
    EXPECT_GE(m.GivenAway, 0);
    given += m.GivenAway;
    luck += m.Luck;
  }
  EXPECT_NEAR(g.GivenAway, given, 1e-9);
  EXPECT_NEAR(g.Luck, luck, 1e-9);
}

TEST(GameReview, MarksALossByItsNoiseAndThePointThresholds) {
  const ReviewThresholds t;  // noise 2 errors, 疑問手 from 8, 悪手 from 20 points
  struct Case {
    double loss, error;
    ChoiceMark mark;
  };
  const Case cases[] = {
      {0, 0, ChoiceMark::Best},         {1.9, 1, ChoiceMark::Best},
      {2.0, 1, ChoiceMark::Best},       {2.1, 1, ChoiceMark::Inexact},
      {7.9, 0.1, ChoiceMark::Inexact},  {8, 0.1, ChoiceMark::Dubious},
      {19.9, 0.5, ChoiceMark::Dubious}, {20, 0.5, ChoiceMark::Blunder},
      {30, 20, ChoiceMark::Best},       {0.01, 0, ChoiceMark::Inexact},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MarkOfLoss(c.loss, c.error, t), c.mark) << c.loss << " ± " << c.error;
}

TEST(GameReview, TellsItsProgressAndStopsWhenCancelled) {
  const std::string log = KeptGame(42);
  std::string why;
  {
    std::istringstream in(log);
    int calls = 0, lastDone = 0, lastTotal = 0;
    ReviewControl control;
    control.Progress = [&](int done, int total) {
      ++calls;
      EXPECT_EQ(done, lastDone + 1);
      lastDone = done;
      lastTotal = total;
    };
    int reviewed = 0;
    EXPECT_EQ(ReviewGameLog(
                  in, Quick(2), [&](const ReviewedGame&) { ++reviewed; }, why, control),
              ReviewOutcome::Done);
    EXPECT_EQ(reviewed, 1);
    EXPECT_GT(calls, 0);
    EXPECT_EQ(lastDone, lastTotal);
  }
  {
    std::istringstream in(log);
    std::atomic<bool> cancel{false};
    ReviewControl control;
    control.Cancel = &cancel;
    control.Progress = [&](int done, int) {
      if (done == 5) cancel = true;
    };
    int reviewed = 0;
    EXPECT_EQ(ReviewGameLog(
                  in, Quick(2), [&](const ReviewedGame&) { ++reviewed; }, why, control),
              ReviewOutcome::Cancelled);
    EXPECT_EQ(reviewed, 0) << "a cancelled review handed a game over";
  }
}

}  // namespace
}  // namespace yamagara
