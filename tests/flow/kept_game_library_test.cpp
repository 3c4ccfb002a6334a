// The library reads the games the game keeps: each game played to its end and kept in games/ is
// listed with that game's own finals, placings, rules and the months its dekiyaku were made in.
#include <gtest/gtest.h>

#include "files/game_library.h"
#include "files/game_record.h"
#include "flow/game.h"
#include "flow/silent_view.h"
#include "scoring/records.h"
#include "support/temp_dir.h"

namespace yamagara {
namespace {

TEST(KeptGameLibrary, EveryGameKeptIsListedWithTheGamesOwnFacts) {
  testing::TempDir dir;
  SilentView view;
  SeededRandom random(11);
  Game game(view, random, dir.path(), 0.0);
  view.Attach(game);
  game.SetKeepRecords(false);
  GameRecord record(game.Table(), game.Rules(), dir.path());
  game.SetEvents(&record);

  RuleSet rules = DefaultRuleSet();
  rules.Com2Strength = 0;
  rules.YakuRule[kNanaTan].Enabled = 0;
  std::vector<KeptGame> played;
  for (int n = 0; n < 4; ++n) {
    rules.Com1Strength = static_cast<std::int16_t>(n % 2 ? 1 : -1);
    game.NewGame(rules);
    while (game.Table().GameState == kStateHumanToPlay) {
      const TableState& t = game.Table();
      int slot = 0;
      while (t.Players[0].Tefuda[slot] == kNoFuda) ++slot;
      game.OnTefudaDoubleClick(slot);
    }
    ASSERT_EQ(game.Table().GameState, kStateNoGame);
    KeptGame g;
    g.File = record.LastGameFile().filename().string();
    for (int p = 0; p < kPlayerCount; ++p) g.Totals[p] = game.Table().Players[p].GameScore;
    for (int d = 0; d < kDekiyakuKinds; ++d)
      g.Dekiyaku[d] = game.Table().Players[0].DekiyakuCount[d];
    g.Rules = rules;
    played.push_back(g);
  }

  const GameLibrary library = LoadGameLibrary(GamesFolder(dir.path()));
  ASSERT_EQ(library.Games.size(), played.size());
  int made = 0;
  for (const KeptGame& want : played) {
    const auto got = std::find_if(library.Games.begin(), library.Games.end(),
                                  [&](const KeptGame& g) { return g.File == want.File; });
    ASSERT_NE(got, library.Games.end()) << want.File;
    ASSERT_TRUE(got->Readable()) << want.File << " line " << got->FaultLine;
    EXPECT_EQ(got->Seat0, "human");
    EXPECT_EQ(got->Totals, want.Totals) << want.File;
    EXPECT_EQ(got->Placings, GamePlacings(want.Totals)) << want.File;
    EXPECT_EQ(got->Dekiyaku, want.Dekiyaku) << want.File;
    EXPECT_EQ(got->Rules, want.Rules) << want.File;
    EXPECT_FALSE(got->Practice);
    EXPECT_FALSE(got->Assisted);
    EXPECT_EQ(got->Ended, EndedFromGameFileName(want.File));
    for (const int d : want.Dekiyaku) made += d;
  }
  // The seeded games make dekiyaku, so the counts were put to the test.
  EXPECT_GT(made, 0);
  EXPECT_EQ(RuleDifferences(library.Games[0].Rules),
            (std::vector<RuleDifference>{{RuleDifference::Kind::YakuOff, kNanaTan, 0}}));
}

}  // namespace
}  // namespace yamagara
