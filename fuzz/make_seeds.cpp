// Writes the seed corpus of the fuzz targets: Rule files, saved games taken from real play at
// many points of a game, Record files after real games and game logs of real play, each with a
// few short, long and damaged variants.
//
//   yamagara-fuzz-seeds OUTDIR    (writes OUTDIR/<target>/<name>)
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "files/game_log.h"
#include "files/records_file.h"
#include "files/rule_file.h"
#include "flow/game.h"
#include "flow/random.h"
#include "flow/saved_game.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/quiet_view.h"

using namespace yamagara;
namespace fs = std::filesystem;

namespace {

fs::path outDir;

void Seed(const std::string& target, const std::string& name, std::vector<std::uint8_t> bytes) {
  fs::create_directories(outDir / target);
  fuzz::WriteFile(outDir / target / name, bytes.data(), bytes.size());
}

template <std::size_t N>
std::vector<std::uint8_t> Vec(const std::array<std::uint8_t, N>& a) {
  return {a.begin(), a.end()};
}

void RuleSeeds() {
  const std::vector<std::uint8_t> installed = Vec(EncodeRuleRecord(DefaultRuleRecord(30)));
  Seed("rule_file", "installed", installed);
  Seed("rule_file", "empty", {});
  Seed("rule_file", "short", std::vector<std::uint8_t>(installed.begin(), installed.begin() + 11));
  std::vector<std::uint8_t> longer = installed;
  longer.insert(longer.end(), {1, 2, 3, 4, 5, 6, 7});
  Seed("rule_file", "longer", longer);
  Seed("rule_file", "all-ones", std::vector<std::uint8_t>(80, 0xff));
}

// Saved games from real play: after every few human turns of two seeded games, one of them
// with fuke off and 雨シマ voiding on, saved by the game itself.
void ProgressSeeds() {
  const fs::path dir = fuzz::ScratchDir();
  int n = 0;
  for (int variant = 0; variant < 2; ++variant) {
    const std::vector<std::uint8_t> choices = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7};
    fuzz::QuietView view(choices.data(), choices.size());
    SeededRandom random(1234 + variant);
    Game game(view, random, dir, 0.0);
    view.Attach(game);
    game.SetKeepRecords(false);
    RuleSet rules = DefaultRuleSet();
    if (variant == 1) {
      rules.FukeRule = kFalse;
      rules.AmeSimaNagashi = kTrue;
      rules.YonmaiRule = kTrue;
      rules.Com2Strength = kFalse;
      rules.YakuRule[3] = {kFalse, 5};
    }
    game.NewGame(rules);
    for (int turn = 0; game.Table().GameState == kStateHumanToPlay; ++turn) {
      if (turn % 9 == variant * 4 || game.Table().TukiNo == 12) {
        if (!game.SaveGame()) return;
        const std::vector<std::uint8_t> saved = fuzz::ReadFile(ProgressFilePath(dir));
        const std::string name = "game" + std::to_string(variant) + "-tuki" +
                                 std::to_string(game.Table().TukiNo) + "-turn" +
                                 std::to_string(turn);
        Seed("progress_file", name, saved);
        Seed("saved_game_resume", name, saved);
        ++n;
      }
      for (int slot = 0; slot < kTefudaSlots; ++slot)
        if (game.Table().Players[0].Tefuda[slot] != kNoFuda) {
          game.OnTefudaDoubleClick(slot);
          break;
        }
    }
  }
  // Damaged: nothing, the flag alone, zeros with the flag, a record cut short.
  Seed("progress_file", "empty", {});
  Seed("saved_game_resume", "empty", {});
  Seed("saved_game_resume", "flag-only", {0xff, 0xff});
  std::vector<std::uint8_t> zeros(678, 0);
  zeros[0] = zeros[1] = 0xff;
  Seed("progress_file", "zeros-with-flag", zeros);
  Seed("saved_game_resume", "zeros-with-flag", zeros);
  std::printf("%d saved games\n", n);
}

void RecordSeeds() {
  const fs::path dir = fuzz::ScratchDir();
  RemoveFile(RecordFilePath(dir));
  RecordTukiScores(dir, {30, -10, -20});
  Seed("record_file", "first-month", fuzz::ReadFile(RecordFilePath(dir)));
  TableState t;
  t.Players[0].GameScore = 100;
  t.Players[1].GameScore = 100;
  t.Players[2].GameScore = -200;
  t.Players[2].DekiyakuCount[14] = 2;
  RecordGameResult(dir, t, DefaultRuleSet());
  Seed("record_file", "after-a-game", fuzz::ReadFile(RecordFilePath(dir)));
  std::vector<std::uint8_t> withTail = fuzz::ReadFile(RecordFilePath(dir));
  withTail.insert(withTail.end(), {0x10, 0x00, 0xf0, 0xff, 0x00, 0x80, 0xff, 0x7f, 0x55, 0xaa});
  Seed("record_file", "with-scores", withTail);
  Seed("record_file", "empty", {});
  Seed("record_file", "short", std::vector<std::uint8_t>(84, 0x7f));
  Seed("record_file", "saturated", std::vector<std::uint8_t>(260, 0xff));
}

// Game logs of real play: whole games, one with four of a month at a deal, and games cut where
// the human is to play, as a saved game keeps them.
void GameLogSeeds() {
  const fs::path dir = fuzz::ScratchDir();
  RuleSet yonmai = DefaultRuleSet();
  yonmai.YonmaiRule = kTrue;
  yonmai.AmeSimaNagashi = kTrue;
  yonmai.FukeSettlement = kFalse;
  bool fourSeen = false;
  for (int seed = 1; seed < 400 && !fourSeen; ++seed) {
    const bool first = seed == 1;
    const std::vector<std::uint8_t> choices = {2, 7, 1, 8, 2, 8, 1, 8, 2, 8};
    fuzz::QuietView view(choices.data(), choices.size());
    SeededRandom random(static_cast<std::uint64_t>(seed));
    Game game(view, random, dir, 0.0);
    view.Attach(game);
    game.SetKeepRecords(false);
    std::ostringstream out;
    GameLogWriter writer(game.Table(), "human", out);
    game.SetEvents(&writer);
    game.NewGame(first ? DefaultRuleSet() : yonmai);
    for (int turn = 0; game.Table().GameState == kStateHumanToPlay; ++turn) {
      if (first && turn % 30 == 4) {
        const std::string log = out.str();
        Seed("game_log", "in-progress-tuki" + std::to_string(game.Table().TukiNo),
             {log.begin(), log.end()});
      }
      for (int slot = 0; slot < kTefudaSlots; ++slot)
        if (game.Table().Players[0].Tefuda[slot] != kNoFuda) {
          game.OnTefudaDoubleClick(slot);
          break;
        }
    }
    const std::string log = out.str();
    fourSeen = log.find("{\"ev\":\"yonmai\"") != std::string::npos;
    if (first) Seed("game_log", "whole-game", {log.begin(), log.end()});
    if (fourSeen) Seed("game_log", "four-of-a-month", {log.begin(), log.end()});
  }
  Seed("game_log", "empty", {});
  const std::string notJson = "{\"ev\":\"game\",\"game\":1,\"seat0\":\"human\",\"rules\":[\n";
  Seed("game_log", "not-json", {notJson.begin(), notJson.end()});
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
    return 2;
  }
  outDir = argv[1];
  RuleSeeds();
  ProgressSeeds();
  RecordSeeds();
  GameLogSeeds();
  return 0;
}
