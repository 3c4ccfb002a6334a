// The game's log: the JSON Lines record that the simulator and the desktop game write through
// the same writer, the play log in words, and every finished game kept in the data folder.
#include "files/game_log.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "files/game_log_check.h"
#include "files/game_record.h"
#include "flow/game.h"
#include "flow/play_log.h"
#include "flow/play_log_text.h"
#include "flow/silent_view.h"
#include "support/temp_dir.h"

namespace yamagara {
namespace {

namespace fs = std::filesystem;

// Plays whole games in `dir` with the human playing its first held card.
struct SeededGame {
  explicit SeededGame(const fs::path& dir, std::uint64_t seed = 3)
      : random(seed), game(view, random, dir, 0.0) {
    view.Attach(game);
    game.SetKeepRecords(false);
  }
  void PlayUntil(int month) {
    while (game.Table().GameState == kStateHumanToPlay && game.Table().TukiNo < month) PlayOne();
  }
  void PlayOne() {
    const TableState& t = game.Table();
    int slot = 0;
    while (t.Players[0].Tefuda[slot] == kNoFuda) ++slot;
    game.OnTefudaDoubleClick(slot);
  }
  SilentView view;
  SeededRandom random;
  Game game;
};

// A seeded game kept from its first line by a GameRecord of its own, begun under the factory
// rules.
struct RecordedGame {
  explicit RecordedGame(const fs::path& dir, std::uint64_t seed = 3)
      : g(dir, seed), record(g.game.Table(), g.game.Rules(), dir) {
    g.game.SetEvents(&record);
    g.game.NewGame(DefaultRuleSet());
  }
  SeededGame g;
  GameRecord record;
};

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(GameLogWriter, WritesAWholeGameInOrder) {
  testing::TempDir dir;
  SeededGame g(dir.path());
  std::ostringstream out;
  GameLogWriter writer(g.game.Table(), "human", out);
  g.game.SetEvents(&writer);
  g.game.NewGame(DefaultRuleSet());
  g.PlayUntil(13);
  const std::vector<std::string> lines = LinesOf(out.str());
  ASSERT_GT(lines.size(), 12u * 43u);
  EXPECT_TRUE(lines[0].starts_with("{\"ev\":\"game\",\"game\":1,\"seat0\":\"human\",\"rules\":{"))
      << lines[0];
  EXPECT_TRUE(lines[1].starts_with("{\"ev\":\"oyakime\",")) << lines[1];
  EXPECT_TRUE(lines.back().starts_with("{\"ev\":\"end\",\"total\":[")) << lines.back();
  int deals = 0, halfTurns = 0, settles = 0;
  for (const std::string& l : lines) {
    deals += l.starts_with("{\"ev\":\"deal\",");
    halfTurns += l.starts_with("{\"ev\":\"play\",") || l.starts_with("{\"ev\":\"draw\",");
    settles += l.starts_with("{\"ev\":\"settle\",");
  }
  EXPECT_EQ(deals, 12);
  EXPECT_EQ(settles, 12);
  EXPECT_EQ(halfTurns, 12 * 42);
}

HalfTurn Turn(bool fromTefuda, int player, FudaNo card, std::vector<FudaNo> took, int to,
              bool fullField = false) {
  HalfTurn turn;
  turn.FromTefuda = fromTefuda;
  turn.Player = player;
  turn.Slot = fromTefuda ? 0 : -1;
  turn.Card = card;
  for (FudaNo f : took) turn.Took.Add(f, -1);
  turn.To = to;
  turn.FullField = fullField;
  return turn;
}

TEST(PlayLogText, TellsEachHalfTurnInWords) {
  EXPECT_EQ(HalfTurnLogText(Turn(true, 0, 8, {10}, -1)),
            "人間：桜に幕を出して、桜のカスを取りました");
  EXPECT_EQ(HalfTurnLogText(Turn(false, 1, 6, {}, 4)),
            "弥次郎兵衛：山札から梅のカスを引いて、場に置きました");
  EXPECT_EQ(HalfTurnLogText(Turn(true, 2, 3, {0, 1, 2}, -1)),
            "喜多八：松のカスを出して、松に鶴と松に赤短と松のカスを取りました");
  EXPECT_EQ(HalfTurnLogText(Turn(false, 0, 47, {}, -1, true)),
            "人間：山札から桐のカスを引いて、場に空きがないので取り札にしました");
  EXPECT_EQ(DealLogText(11, 2), "１１月　親：喜多八");
}

TEST(PlayLogText, TellsTheMonthsResult) {
  MonthSettlement m;
  m.SettledMonth = 3;
  m.Score = {122, 12, -134};
  m.Total = {122, 12, -134};
  m.Dekiyaku = {{{{kAkaTan, 40}, {kHanami, 20}}, {{kInoSikaTyou, 30}}, {}}};
  EXPECT_EQ(SettleLogText(m),
            "３月の結果　人間 122点（計 122）　弥次郎兵衛 12点（計 12）　喜多八 -134点（計 -134）"
            "　人間の出来役 赤短  40、花見  20　弥次郎兵衛の出来役 猪鹿蝶  30");
  m.Mode = SettlementMode::Fuke;
  m.FukePlayer = 2;
  m.Score = {-88, -88, 176};
  m.Total = {-88, -88, 176};
  EXPECT_EQ(SettleLogText(m),
            "３月の結果（喜多八のフケ）　人間 -88点（計 -88）　弥次郎兵衛 -88点（計 -88）"
            "　喜多八 176点（計 176）");
}

// A recorded month: one line per deal and per half turn, and the result line last.
TEST(PlayLog, KeepsEveryHalfTurnAndEachMonthsTotals) {
  testing::TempDir dir;
  SeededGame g(dir.path());
  PlayLog log;
  g.game.SetEvents(&log);
  g.game.NewGame(DefaultRuleSet());
  g.PlayUntil(2);
  // The first line, the deal, 42 half turns (and a four-of-a-month line, if one was dealt).
  const auto& lines = log.Lines();
  ASSERT_GE(lines.size(), 1u + 1u + 42u + 1u + 1u);
  EXPECT_EQ(lines[0], "新しいゲームを始めました");
  EXPECT_TRUE(lines[1].starts_with("１月　親："));
  const auto settled = std::find_if(
      lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("１月の結果"); });
  ASSERT_NE(settled, lines.end());
  EXPECT_TRUE((settled + 1)->starts_with("２月　親："));
  ASSERT_EQ(log.TotalsByMonth().size(), 2u);
  for (int p = 0; p < kPlayerCount; ++p)
    EXPECT_EQ(log.TotalsByMonth()[1][p], g.game.Table().Players[p].GameScore);
}

TEST(GameRecord, KeepsEveryFinishedGameInTheGamesFolder) {
  testing::TempDir dir;
  SeededGame g(dir.path());
  GameRecord record(g.game.Table(), g.game.Rules(), dir.path());
  g.game.SetEvents(&record);
  for (int n = 0; n < 2; ++n) {
    g.game.NewGame(DefaultRuleSet());
    g.PlayUntil(13);
  }
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(GamesFolder(dir.path()))) files.push_back(e.path());
  // Two games within one second get two files.
  ASSERT_EQ(files.size(), 2u);
  const std::string text = Slurp(record.LastGameFile());
  EXPECT_TRUE(text.starts_with("{\"ev\":\"game\",\"game\":1,\"seat0\":\"human\""));
  EXPECT_NE(text.find("{\"ev\":\"end\",\"total\":["), std::string::npos);
  EXPECT_EQ(text, record.Text());
}

TEST(GameRecord, AResumedGameContinuesTheLogItHad) {
  testing::TempDir dir;
  std::string whole;
  {
    // The same seeded game straight through, for comparison.
    testing::TempDir other;
    RecordedGame recorded(other.path());
    auto& [g, record] = recorded;
    g.PlayUntil(13);
    whole = record.Text();
  }
  {
    RecordedGame recorded(dir.path());
    auto& [g, record] = recorded;
    g.PlayUntil(5);
    ASSERT_TRUE(g.game.SaveGame());
    EXPECT_TRUE(fs::exists(SavedGameLogPath(dir.path())));
    // Resumed in a new run: the random source goes on where the first run stopped.
    GameRecord resumed(g.game.Table(), g.game.Rules(), dir.path());
    g.game.SetEvents(&resumed);
    ASSERT_TRUE(g.game.ResumeGame());
    EXPECT_TRUE(resumed.Whole());
    EXPECT_FALSE(fs::exists(SavedGameLogPath(dir.path())));
    g.PlayUntil(13);
    EXPECT_EQ(resumed.Text(), whole);
    EXPECT_EQ(Slurp(resumed.LastGameFile()), whole);
  }
}

// An assisted game keeps its mark through a save and a resume: the log beside the saved game
// carries it, it still fits the saved table, and the finished file has it once; the next game is
// an ordinary one again, its file without any mark.
TEST(GameRecord, AMarkGoesThroughASaveAndAResume) {
  testing::TempDir dir;
  RecordedGame recorded(dir.path());
  auto& [g, record] = recorded;
  g.PlayUntil(3);
  record.MarkAssisted();
  ASSERT_TRUE(g.game.SaveGame());
  const std::string saved = Slurp(SavedGameLogPath(dir.path()));
  EXPECT_EQ(saved, MarkedGameLog(record.Text(), {false, true}));
  GameRecord resumed(g.game.Table(), g.game.Rules(), dir.path());
  g.game.SetEvents(&resumed);
  ASSERT_TRUE(g.game.ResumeGame());
  EXPECT_TRUE(resumed.Whole());
  g.PlayUntil(13);
  const std::string kept = Slurp(resumed.LastGameFile());
  const std::string first = kept.substr(0, kept.find('\n'));
  EXPECT_TRUE(first.ends_with("},\"assisted\":true}")) << first;
  EXPECT_EQ(first.find("\"practice\""), std::string::npos);
  GameLogSummary summary;
  std::string why;
  EXPECT_TRUE(CheckGameLog(kept, summary, why)) << why;

  g.game.NewGame(DefaultRuleSet());
  g.PlayUntil(13);
  const std::string next = Slurp(resumed.LastGameFile());
  EXPECT_EQ(next.find("\"assisted\""), std::string::npos);
  EXPECT_EQ(MarkedGameLog(next, {}), next);
}

TEST(GameRecord, AStaleOrMissingLogIsNotTakenForTheResumedGame) {
  testing::TempDir dir;
  RecordedGame recorded(dir.path());
  auto& [g, record] = recorded;
  g.PlayUntil(4);
  ASSERT_TRUE(g.game.SaveGame());
  // A log of an earlier month than the saved table is not this game's.
  std::string text = record.Text();
  text = text.substr(0, text.rfind("{\"ev\":\"deal\","));
  ASSERT_TRUE(WriteTextFile(SavedGameLogPath(dir.path()), text));
  ASSERT_TRUE(g.game.ResumeGame());
  EXPECT_FALSE(record.Whole());
  g.PlayUntil(13);
  // Half a game is not written as if it were whole.
  EXPECT_FALSE(fs::exists(GamesFolder(dir.path())));
}

// The saved game of `g` resumed and played to its end in a child process, under a memory limit
// and an alarm, so that an abort, a hang or a runaway read fails the test and not the suite.
// The child writes the play log's reason into `note`. Its status: 0 resumed without the log and
// no file kept for the game, 1 otherwise, 3 an exception; a child that did not exit gives -1.
int ResumedWithoutTheLog(SeededGame& g, const fs::path& dir, const fs::path& note) {
  const pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    statm >> pages;
    const rlim_t limit = pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)) + (256u << 20);
    const rlimit r{limit, limit};
    ::setrlimit(RLIMIT_AS, &r);
    ::alarm(60);
    try {
      GameRecord resumed(g.game.Table(), g.game.Rules(), dir);
      g.game.SetEvents(&resumed);
      if (!g.game.ResumeGame() || resumed.Whole()) ::_exit(1);
      std::ofstream(note) << resumed.WhyNotKept();
      g.PlayUntil(13);
      ::_exit(g.game.Table().GameState == kStateNoGame && !fs::exists(GamesFolder(dir)) ? 0 : 1);
    } catch (...) {
      ::_exit(3);
    }
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// A huge file in the log's place (a sparse 3 GiB one here) is not this game's log and is never
// read into memory: under a tight memory limit the resume goes through.
TEST(GameRecord, AHugeLogBesideTheSavedGameIsNeverReadWhole) {
  testing::TempDir dir;
  RecordedGame recorded(dir.path());
  auto& [g, record] = recorded;
  g.PlayUntil(3);
  ASSERT_TRUE(g.game.SaveGame());
  fs::resize_file(SavedGameLogPath(dir.path()), 3ull << 30);
  EXPECT_EQ(ResumedWithoutTheLog(g, dir.path(), dir.path() / "note"), 0)
      << "-1: the resume died; 1: refused, taken as whole or kept; 3: out of memory";
}

// A log that cannot be read, or is no regular file, is not used: the game resumes, nothing
// aborts, hangs or reads without end, and the play log says why the game is not kept.
TEST(GameRecord, ALogThatCannotBeReadIsNotUsed) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> put;
  } const cases[] = {
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
      // Reading the process's own memory at offset 0 fails with EIO.
      {"a file whose read fails",
       [](const fs::path& p) { fs::create_symlink("/proc/self/mem", p); }},
      {"a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
      {"a link to the zero device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
  };
  for (const Case& c : cases) {
    testing::TempDir dir;
    RecordedGame recorded(dir.path());
    auto& [g, record] = recorded;
    g.PlayUntil(3);
    ASSERT_TRUE(g.game.SaveGame());
    const fs::path log = SavedGameLogPath(dir.path());
    fs::remove(log);
    c.put(log);
    const fs::path note = dir.path() / "note";
    EXPECT_EQ(ResumedWithoutTheLog(g, dir.path(), note), 0) << c.what;
    EXPECT_NE(Slurp(note).find("読めない"), std::string::npos) << c.what << ": " << Slurp(note);
  }
}

// A log beside the saved game is used only if it replays to exactly the saved table: another
// game's start, the right one torn or with garbage after it, an earlier save of the same month,
// or one with a card changed are each set aside whole beside the saved game, and the game is
// not kept, the play log saying why.
TEST(GameRecord, ALogThatDoesNotReplayToTheSavedTableIsSetAside) {
  // Another game's log, saved at the same month.
  std::string other;
  {
    testing::TempDir dir;
    RecordedGame recorded(dir.path(), 11);
    auto& [g, record] = recorded;
    g.PlayUntil(4);
    other = record.Text();
  }
  struct Case {
    const char* what;
    std::function<std::string(const std::string& log, const std::string& earlier)> make;
  } const cases[] = {
      {"another game's", [&](const std::string&, const std::string&) { return other; }},
      {"with garbage after it",
       [](const std::string& log, const std::string&) { return log + "{\"ev\":\"pl"; }},
      {"cut 40 bytes into its last deal",
       [](const std::string& log, const std::string&) {
         return log.substr(0, log.rfind("{\"ev\":\"deal\",") + 40);
       }},
      {"an earlier save of the same month",
       [](const std::string&, const std::string& earlier) { return earlier; }},
      {"with its last hand card taken back",
       [](const std::string& log, const std::string&) {
         const std::size_t play = log.rfind("{\"ev\":\"play\",");
         return log.substr(0, play);
       }},
  };
  for (const Case& c : cases) {
    testing::TempDir dir;
    RecordedGame recorded(dir.path());
    auto& [g, record] = recorded;
    g.PlayUntil(4);
    const std::string earlier = record.Text();
    g.PlayOne();
    ASSERT_EQ(g.game.Table().TukiNo, 4);
    ASSERT_TRUE(g.game.SaveGame());
    const std::string bad = c.make(record.Text(), earlier);
    ASSERT_NE(bad, record.Text()) << c.what;
    ASSERT_TRUE(WriteTextFile(SavedGameLogPath(dir.path()), bad));
    const fs::path note = dir.path() / "note";
    EXPECT_EQ(ResumedWithoutTheLog(g, dir.path(), note), 0) << c.what;
    EXPECT_NE(Slurp(note).find("合わない"), std::string::npos) << c.what << ": " << Slurp(note);
    EXPECT_NE(Slurp(note).find("Progress.jsonl.damaged"), std::string::npos) << c.what;
    EXPECT_FALSE(fs::exists(SavedGameLogPath(dir.path()))) << c.what;
    EXPECT_TRUE(Slurp(dir.path() / "Progress.jsonl.damaged") == bad) << c.what;
  }
}

// A game killed while it wrote a file left its temporary file behind; the next write of that
// file, and the next finished game, clear such leftovers and nothing else.
TEST(GameRecord, ClearsWhatKilledWritesLeftBehind) {
  testing::TempDir dir;
  const fs::path games = GamesFolder(dir.path());
  fs::create_directory(games);
  const fs::path progressLeft = dir.path() / ".Progress.jsonl.Ab3dE9";
  const fs::path gameLeft = games / ".20261220-093015.jsonl.x1Y2z3";
  const fs::path secondGameLeft = games / ".20261220-093015-2.jsonl.Qq0000";
  const std::vector<fs::path> others = {
      dir.path() / ".Progress.jsonl.old.Ab3dE9", dir.path() / "Progress.jsonl.x",
      games / ".notes.jsonl.Ab3dE9", games / ".20261220-093015.jsonl.long1234"};
  for (const fs::path& p : {progressLeft, gameLeft, secondGameLeft}) std::ofstream(p) << "{";
  for (const fs::path& p : others) std::ofstream(p) << "{";
  RecordedGame recorded(dir.path());
  auto& [g, record] = recorded;
  g.PlayUntil(2);
  ASSERT_TRUE(g.game.SaveGame());
  EXPECT_FALSE(fs::exists(progressLeft));
  EXPECT_TRUE(fs::exists(gameLeft));
  ASSERT_TRUE(g.game.ResumeGame());
  g.PlayUntil(13);
  ASSERT_FALSE(record.LastGameFile().empty());
  EXPECT_FALSE(fs::exists(gameLeft));
  EXPECT_FALSE(fs::exists(secondGameLeft));
  for (const fs::path& p : others) EXPECT_TRUE(fs::exists(p)) << p;
}

TEST(GameRecord, AReadOnlyGamesFolderIsReportedAndLosesNothingElse) {
  testing::TempDir dir;
  fs::create_directory(GamesFolder(dir.path()));
  fs::permissions(GamesFolder(dir.path()), fs::perms::owner_read | fs::perms::owner_exec);
  SeededGame g(dir.path());
  g.game.SetKeepRecords(true);
  std::vector<std::string> reported;
  GameRecord record(g.game.Table(), g.game.Rules(), dir.path(),
                    [&](std::string_view what, const FileStatus& s) {
                      reported.push_back(std::string(what) + " " + s.message);
                    });
  g.game.SetEvents(&record);
  g.game.NewGame(DefaultRuleSet());
  g.PlayUntil(13);
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_NE(reported[0].find("対局の記録"), std::string::npos);
  EXPECT_EQ(g.game.Table().GameState, kStateNoGame);
  // The records were kept all the same.
  EXPECT_EQ(fs::file_size(dir.path() / "Record"), 246u);
  fs::permissions(GamesFolder(dir.path()), fs::perms::owner_all);
}

}  // namespace
}  // namespace yamagara
