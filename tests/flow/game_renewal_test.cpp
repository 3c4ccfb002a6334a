// What a Game renews and what it keeps: each month starts without last month's dekiyaku flags,
// each game without the last game's totals and counts, a resume rebuilds the computer players'
// dekiyaku order, every deal is shuffled from a fresh seed, and the computer dealer's opening
// turns are played at ordinary strength whatever the settings say; after them each computer
// plays its own strength, down to its choice of two field cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "computer/beginner_choice.h"
#include "computer/card_choice.h"
#include "computer/com_strength.h"
#include "computer/yaku_tracking.h"
#include "flow/game.h"
#include "flow/silent_view.h"
#include "scoring/card_points.h"
#include "support/temp_dir.h"

namespace yamagara {
namespace {

bool AnySet(const std::array<std::int16_t, kDekiyakuKinds>& flags) {
  return std::any_of(flags.begin(), flags.end(), [](std::int16_t f) { return f != 0; });
}

// Plays the human's first hand card until the game ends.
void PlayOut(Game& game) {
  for (int turns = 0; game.Table().GameState == kStateHumanToPlay && turns < 100; ++turns) {
    const auto& hand = game.Table().Players[0].Tefuda;
    game.OnTefudaDoubleClick(
        static_cast<int>(std::find_if(hand.begin(), hand.end(), IsFuda) - hand.begin()));
  }
}

// A seeded game on a silent table, watched.
struct SilentGame : ::testing::Test {
  SilentView view;
  SeededRandom random{5};
  testing::TempDir dir;
  Game game{view, random, dir.path(), 0.0};

  SilentGame() {
    game.SetKeepRecords(false);
    view.Attach(game);
  }
};

TEST_F(SilentGame, EveryDealStartsWithoutFlagsAndEveryGameFromNothing) {
  struct Watch : GameEvents {
    const Game* game = nullptr;
    int flagsAtDeal = 0, carriedIntoGame = 0, monthsWithFlags = 0, gamesWithTotals = 0;
    void OnDeal(int month, int, const std::array<FudaNo, kFudaCount>&) override {
      for (const PlayerRecord& r : game->Table().Players) {
        flagsAtDeal += AnySet(r.Dekiyaku);
        if (month == 1) carriedIntoGame += r.GameScore != 0 || AnySet(r.DekiyakuCount);
      }
    }
    void OnSettle(const MonthSettlement&, int) override {
      for (const PlayerRecord& r : game->Table().Players) monthsWithFlags += AnySet(r.Dekiyaku);
    }
    void OnGameEnd(const std::array<std::int16_t, kPlayerCount>& totals,
                   const std::array<int, kPlayerCount>&) override {
      bool counted = false;
      for (const PlayerRecord& r : game->Table().Players) counted |= AnySet(r.DekiyakuCount);
      gamesWithTotals += counted && totals != std::array<std::int16_t, kPlayerCount>{};
    }
  } watch;
  watch.game = &game;
  game.SetEvents(&watch);
  for (int g = 0; g < 3; ++g) {
    game.NewGame(DefaultRuleSet());
    PlayOut(game);
  }
  // The games made dekiyaku and ended with scores, so that there was something to carry over.
  ASSERT_GT(watch.monthsWithFlags, 0);
  ASSERT_GE(watch.gamesWithTotals, 2);
  EXPECT_EQ(watch.flagsAtDeal, 0);
  EXPECT_EQ(watch.carriedIntoGame, 0);
}

TEST_F(SilentGame, EveryDealIsShuffledFromAFreshSeed) {
  // A source whose every reseed starts the same stream: a deal that reseeds repeats the last.
  struct Restarting : Random {
    SeededRandom stream{9};
    void Reseed() override { stream = SeededRandom{9}; }
    double Uniform() override { return stream.Uniform(); }
  } restarting;
  struct Decks : GameEvents {
    std::vector<std::array<FudaNo, kFudaCount>> decks;
    void OnDeal(int, int, const std::array<FudaNo, kFudaCount>& d) override { decks.push_back(d); }
  } decks;
  Game replayed(view, restarting, dir.path(), 0.0);
  replayed.SetKeepRecords(false);
  view.Attach(replayed);
  replayed.SetEvents(&decks);
  replayed.NewGame(DefaultRuleSet());
  PlayOut(replayed);
  ASSERT_EQ(decks.decks.size(), 12u);
  for (std::size_t m = 1; m < decks.decks.size(); ++m)
    EXPECT_EQ(decks.decks[m], decks.decks[0]) << "month " << m + 1;
}

TEST_F(SilentGame, AResumeRebuildsTheComputerPlayersDekiyakuOrder) {
  RuleSet saved = DefaultRuleSet();
  for (int n = 0; n < kDekiyakuKinds; ++n)
    saved.YakuRule[n].Points = static_cast<std::int16_t>(10 * (n + 1));  // the reverse order
  game.NewGame(saved);
  ASSERT_EQ(game.Table().GameState, kStateHumanToPlay);
  const auto order = game.Table().YakuPriority;
  ASSERT_TRUE(game.SaveGame());

  // Another Game, already playing under other rules, takes the saved game up.
  SilentView otherView;
  SeededRandom otherRandom{6};
  Game other(otherView, otherRandom, dir.path(), 0.0);
  other.SetKeepRecords(false);
  otherView.Attach(other);
  other.NewGame(DefaultRuleSet());
  ASSERT_NE(other.Table().YakuPriority, order);
  const GameFileResult s = other.ResumeGame();
  ASSERT_TRUE(s) << s.status.message;
  EXPECT_EQ(other.Table().YakuPriority, order);
}

TEST_F(SilentGame, ComputerDealersOpenAtOrdinaryStrengthWhateverTheSettings) {
  // Before each opening choice the table is taken as the game's choice finds it; the choice
  // itself is seen in the hand card that is then played.
  struct Openings : GameEvents {
    const Game* game = nullptr;
    RuleSet rules;
    // The setting's own choice on the same table; null for 名人, whose choice is seldom another.
    int (*own)(const TableState&, const RuleSet&, int) = nullptr;
    std::optional<TableState> before;  // while the month's opening turns run
    int checked = 0, differFromChild = 0, wrong = 0;
    void OnDeal(int, int oya, const std::array<FudaNo, kFudaCount>&) override {
      before.reset();
      if (oya != 0) before = game->Table();
    }
    void OnYonmai(int, const std::array<FudaNo, 4>&) override {
      if (before) before = game->Table();
    }
    void OnHalfTurn(const HalfTurn& turn) override {
      if (!before) return;
      if (turn.Player == 0) {
        before.reset();
      } else if (turn.FromTefuda) {
        TableState t = *before;
        const int ordinary = ChooseFudaOrdinary(t, rules, turn.Player);
        ++checked;
        wrong += turn.Slot != ordinary;
        if (own) differFromChild += own(*before, rules, turn.Player) != ordinary;
      } else {
        before = game->Table();  // the next player's choice reads this table
      }
    }
    void OnTurnBegin(int player) override {
      if (player == 0) before.reset();
    }
  };
  struct Setting {
    std::int16_t stored;
    int (*own)(const TableState&, const RuleSet&, int);
  };
  const Setting settings[] = {{kStrengthChild, &ChooseFudaChild},
                              {kStrengthBeginner, &ChooseFudaBeginner},
                              {kStrengthMaster, nullptr}};
  for (const Setting& setting : settings) {
    Openings openings;
    openings.game = &game;
    openings.rules = DefaultRuleSet();
    openings.rules.Com1Strength = setting.stored;
    openings.rules.Com2Strength = setting.stored;
    openings.own = setting.own;
    game.SetEvents(&openings);
    game.SetSearchSeed(9);
    for (int g = 0; g < 3; ++g) {
      game.NewGame(openings.rules);
      PlayOut(game);
    }
    if (setting.own) {
      ASSERT_GT(openings.differFromChild, 0)
          << setting.stored << ": no opening where the strengths part; play more";
    }
    EXPECT_GT(openings.checked, 10) << setting.stored;
    EXPECT_EQ(openings.wrong, 0) << setting.stored;
  }
  game.SetEvents(nullptr);
}

TEST_F(SilentGame, ComputerBeginnersNeverLeaveATwentyPointCardOfTwo) {
  // Each time a computer's card takes one of two field cards, the one it left.
  struct Watch : GameEvents {
    const Game* game = nullptr;
    int choices = 0, withHikari = 0, hikariLeft = 0;
    void OnHalfTurn(const HalfTurn& turn) override {
      if (turn.Player == 0 || turn.Match.Count != 2) return;
      ++choices;
      const int left = turn.Match.Slots[0] + turn.Match.Slots[1] - turn.Chosen;
      const FudaNo taken = turn.Took.Cards[0];
      const FudaNo other = game->Table().BafudaCards[left];
      if (FudaScore(taken) == 20 || FudaScore(other) == 20) ++withHikari;
      if (FudaScore(other) == 20) ++hikariLeft;
    }
  } watch;
  watch.game = &game;
  RuleSet rules = DefaultRuleSet();
  rules.Com1Strength = kStrengthBeginner;
  rules.Com2Strength = kStrengthBeginner;
  game.SetEvents(&watch);
  for (int g = 0; g < 20; ++g) {
    game.NewGame(rules);
    PlayOut(game);
  }
  game.SetEvents(nullptr);
  ASSERT_GT(watch.withHikari, 0) << "no choice with a 20-point card in " << watch.choices;
  EXPECT_EQ(watch.hikariLeft, 0) << "of " << watch.withHikari;
}

}  // namespace
}  // namespace yamagara
