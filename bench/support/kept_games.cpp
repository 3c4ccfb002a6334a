/*
 * Plays seeded games to the end through the game's own turn sequence, keeping each log as text in
 * memory, then writes the requested number of files by cycling through those texts. Only the first
 * stage costs play time, so a large folder needs few distinct games. At least one distinct game is
 * needed whenever files are wanted, since the text is picked by remainder.
 */
#include "support/kept_games.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "computer/card_choice.h"
#include "files/game_log.h"
#include "flow/game.h"
#include "flow/silent_view.h"

namespace yamagara::bench {

void KeepRealGames(const std::filesystem::path& games, int count, int distinct,
                   const std::function<void(RuleSet& rules, int n)>& vary) {
  std::filesystem::create_directories(games);
  std::vector<std::string> texts;
  SilentView view;
  SeededRandom random(2026);
  Game game(view, random, games.parent_path(), 0.0);
  game.SetKeepRecords(false);
  view.Attach(game);
  // Carried from game to game, so the callback sees the rules as it left them for the previous
  // one.
  RuleSet rules = DefaultRuleSet();
  for (int n = 0; n < distinct; ++n) {
    std::ostringstream out;
    GameLogWriter writer(game.Table(), "human", out);
    game.SetEvents(&writer);
    vary(rules, n);
    game.NewGame(rules);
    while (game.Table().GameState == kStateHumanToPlay) {
      TableState copy = game.Table();
      game.OnTefudaDoubleClick(ChooseFudaOrdinary(copy, game.Rules(), 0));
    }
    // The writer dies with this pass of the loop, so the game must let go of it first.
    game.SetEvents(nullptr);
    texts.push_back(out.str());
  }
  for (int n = 0; n < count; ++n) {
    // Names the game gives its files; the number keeps them apart.
    char name[48];
    // For n = 1000 this gives 20260206-164022-1002.jsonl.
    std::snprintf(name, sizeof name, "2026%02d%02d-%02d%02d%02d-%d.jsonl", 1 + n / 900 % 12,
                  1 + n / 30 % 28, n % 24, n % 60, n / 7 % 60, n + 2);
    std::ofstream(games / name, std::ios::binary)
        << texts[static_cast<std::size_t>(n) % texts.size()];
  }
}

}  // namespace yamagara::bench
