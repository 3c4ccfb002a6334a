// The library of kept games: a game's summary from its file and the refusal of damaged ones,
// the index beside the games and when it is trusted, the list's orders and filter, and the
// statistics against figures worked out by hand.
#include "files/game_library.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "files/game_record.h"
#include "support/kept_game_text.h"
#include "support/temp_dir.h"

namespace yamagara {
namespace {

namespace fs = std::filesystem;
using testing::GameText;
using testing::TempDir;

// Games are made up as text, turned into summaries, and then listed, sorted, filtered and counted.
// The summary tests hand good or deliberately spoilt text straight to the parser, while the folder
// tests write files and open the library repeatedly, using ReadFromFiles and IndexWritten to tell
// whether the index or the games supplied the answer. The order and statistics tests build
// summaries in memory and pass pointers to them, so the vectors or variables holding the games
// must outlive the lists.
std::string Lines(const std::string& text, std::size_t from, std::size_t count) {
  std::istringstream in(text);
  std::string line, out;
  for (std::size_t n = 0; std::getline(in, line); ++n)
    if (n >= from && n < from + count) out += line + "\n";
  return out;
}

// The text with line `number` (from 1) replaced.
std::string WithLine(const std::string& text, std::size_t number, const std::string& line) {
  // Lines are rejoined with a newline each, so the result ends in one even if the text did not. A
  // number past the last line changes nothing else.
  std::istringstream in(text);
  std::string l, out;
  for (std::size_t n = 1; std::getline(in, l); ++n) out += (n == number ? line : l) + "\n";
  return out;
}

void WriteFile(const fs::path& file, const std::string& text) {
  // Binary mode keeps the bytes as given, which the damaged texts and the index comparisons rely
  // on. Earlier content is dropped, and the stream closes on return, so the file is complete
  // before the library opens it.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
}

// A file that cannot be opened gives an empty string and no error.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(KeptGameSummary, ReadsStrengthsFinalsPlacesDekiyakuAndMarks) {
  GameText t;
  t.finals = {120, -20, -100};
  t.com1 = 1;
  t.com2 = 0;
  // The same dekiyaku is placed in two different months, so the expected count of 2 below proves
  // that months are added up; kNanaTan, made once, stays at 1.
  t.made[0] = {kNanaTan, kAkaTan};
  t.made[4] = {kAkaTan};
  KeptGame g = SummariseKeptGame(t.Text());
  // Stops here on a fault, because the fields checked below mean something only for a readable
  // game.
  ASSERT_TRUE(g.Readable()) << static_cast<int>(g.Fault) << " line " << g.FaultLine;
  EXPECT_EQ(g.Seat0, "human");
  EXPECT_EQ(g.Totals, (std::array<std::int16_t, 3>{120, -20, -100}));
  EXPECT_EQ(g.Placings, (std::array<int, 3>{1, 2, 3}));
  EXPECT_EQ(g.Strength(1), ComStrength::Master);
  EXPECT_EQ(g.Strength(2), ComStrength::Child);
  EXPECT_EQ(g.Dekiyaku[kAkaTan], 2);
  EXPECT_EQ(g.Dekiyaku[kNanaTan], 1);
  EXPECT_EQ(g.Dekiyaku[kGoko], 0);
  EXPECT_FALSE(g.Practice);
  EXPECT_FALSE(g.Assisted);

  // The marks are written only when true; a member the library does not know is let be.
  const std::pair<std::string, std::array<bool, 2>> marks[] = {
      {R"(,"practice":true)", {true, false}},
      {R"(,"assisted":true)", {false, true}},
      {R"(,"practice":true,"assisted":true)", {true, true}},
      {R"(,"practice":false,"from":"20261220-093015.jsonl")", {false, false}},
  };
  // The same game is reused with a different tail on its first line each time, so a change in the
  // marks can come only from that tail.
  for (const auto& [extra, want] : marks) {
    t.gameExtra = extra;
    g = SummariseKeptGame(t.Text());
    ASSERT_TRUE(g.Readable()) << extra;
    EXPECT_EQ(g.Practice, want[0]) << extra;
    EXPECT_EQ(g.Assisted, want[1]) << extra;
  }
}

TEST(KeptGameSummary, ADamagedOrForeignFileSaysWhatAndWhere) {
  GameText t;
  t.finals = {50, 0, -50};
  const std::string good = t.Text();
  // Lines: 1 game, 2 oyakime, then four a month (deal, play, draw, settle), 51 end.
  const std::size_t settle3 = 2 + 4 * 3, end = 51;
  std::string noLastFeed = good;
  noLastFeed.pop_back();
  // The limits are tried one step outside: a total of 32768 is one above the largest 16-bit value,
  // 32767, and dekiyaku 16 is one past the last number, 15. For text that is cut short, the
  // expected line is the last one present, such as 20 when twenty lines are kept.
  struct Case {
    const char* what;
    std::string text;
    KeptGameFault fault;
    std::int64_t line;
  } cases[] = {
      {"empty", "", KeptGameFault::NoGame, 1},
      {"no game line first", Lines(good, 1, 100), KeptGameFault::NoGame, 1},
      {"plain text", "hello\nworld\n", KeptGameFault::NoGame, 1},
      {"no end", Lines(good, 0, end - 1), KeptGameFault::Unfinished, end - 1},
      {"cut inside the end line", noLastFeed, KeptGameFault::Unfinished, end},
      {"cut inside a month", Lines(good, 0, 20), KeptGameFault::Unfinished, 20},
      {"two games", good + good, KeptGameFault::SeveralGames, end + 1},
      {"a line after the end", good + "{}\n", KeptGameFault::BadLine, end + 1},
      {"a torn half turn", WithLine(good, 4, R"({"ev":"play","player":0,"sl)"),
       KeptGameFault::BadLine, 4},
      {"an unknown event", WithLine(good, 4, R"({"ev":"jump"})"), KeptGameFault::BadLine, 4},
      {"a month twice",
       WithLine(
           good, settle3,
           R"({"ev":"settle","month":2,"mode":"ordinary","torifuda":[0,0,0],"score":[0,0,0],"total":[0,0,0],"dekiyaku":[[],[],[]],"nextoya":0})"),
       KeptGameFault::BadLine, static_cast<std::int64_t>(settle3)},
      {"a total beyond 16 bits",
       WithLine(
           good, settle3,
           R"({"ev":"settle","month":3,"mode":"ordinary","torifuda":[0,0,0],"score":[0,0,0],"total":[32768,0,0],"dekiyaku":[[],[],[]],"nextoya":0})"),
       KeptGameFault::BadLine, static_cast<std::int64_t>(settle3)},
      {"a dekiyaku number beyond the sixteen",
       WithLine(
           good, settle3,
           R"({"ev":"settle","month":3,"mode":"ordinary","torifuda":[0,0,0],"score":[0,0,0],"total":[0,0,0],"dekiyaku":[[16],[],[]],"nextoya":0})"),
       KeptGameFault::BadLine, static_cast<std::int64_t>(settle3)},
      {"a total that is text",
       WithLine(
           good, settle3,
           R"({"ev":"settle","month":3,"mode":"ordinary","torifuda":[0,0,0],"score":[0,0,0],"total":["0",0,0],"dekiyaku":[[],[],[]],"nextoya":0})"),
       KeptGameFault::BadLine, static_cast<std::int64_t>(settle3)},
      {"a total that is not whole",
       WithLine(
           good, settle3,
           R"({"ev":"settle","month":3,"mode":"ordinary","torifuda":[0,0,0],"score":[0,0,0],"total":[0.5,0,0],"dekiyaku":[[],[],[]],"nextoya":0})"),
       KeptGameFault::BadLine, static_cast<std::int64_t>(settle3)},
      {"an end other than the last month's totals",
       WithLine(good, end, R"({"ev":"end","total":[40,10,-50],"placing":[1,2,3]})"),
       KeptGameFault::BadLine, static_cast<std::int64_t>(end)},
      {"placings the totals do not give",
       WithLine(good, end, R"({"ev":"end","total":[50,0,-50],"placing":[2,1,3]})"),
       KeptGameFault::BadLine, static_cast<std::int64_t>(end)},
      {"a mark that is not true or false",
       [&] {
         // Works on a copy, so the game shared by the other cases keeps its valid first line.
         GameText m = t;
         m.gameExtra = R"(,"practice":1)";
         return m.Text();
       }(),
       KeptGameFault::BadLine, 1},
      {"a strength beyond 16 bits",
       [&] {
         std::string s = good;
         // The 17 characters replaced are the quoted name, the colon and -1. The new value, 40000,
         // is well-formed JSON but does not fit in 16 bits.
         s.replace(s.find(R"("Com1Strength":-1)"), 17, R"("Com1Strength":40000)");
         return s;
       }(),
       KeptGameFault::BadLine, 1},
      {"bytes that are not JSON", WithLine(good, end, "{\"ev\":\"end\",\xff\xfe}"),
       KeptGameFault::BadLine, static_cast<std::int64_t>(end)},
  };
  for (const Case& c : cases) {
    // Kind and line are checked separately: the right fault reported at the wrong place still
    // fails.
    const KeptGame g = SummariseKeptGame(c.text);
    EXPECT_EQ(g.Fault, c.fault) << c.what;
    EXPECT_EQ(g.FaultLine, c.line) << c.what;
  }
}

// Date and time digits are joined into one number, so 20261220-093015 gives 20261220093015, which
// needs 64 bits. A numeric suffix such as -2 does not alter it, while an empty or lettered suffix,
// month 13, hour 25 or another extension gives no end at all.
TEST(KeptGameSummary, TheEndIsReadFromTheGameFileNameAndOnlyFromOne) {
  const std::pair<const char*, std::optional<std::int64_t>> names[] = {
      {"20261220-093015.jsonl", 20261220093015},    {"20261220-093015-2.jsonl", 20261220093015},
      {"20261220-093015-12.jsonl", 20261220093015}, {"20261220-093015-.jsonl", std::nullopt},
      {"20261220-093015-x.jsonl", std::nullopt},    {"20261320-093015.jsonl", std::nullopt},
      {"20261220-253015.jsonl", std::nullopt},      {"20261220_093015.jsonl", std::nullopt},
      {"20261220-093015.json", std::nullopt},       {"run.jsonl", std::nullopt},
  };
  for (const auto& [name, ended] : names) EXPECT_EQ(EndedFromGameFileName(name), ended) << name;
}

// ---- the folder and its index ----

class LibraryFolderTest : public ::testing::Test {
 protected:
  // Must stay declared before the games path, which is initialised from it; members are built in
  // order of declaration.
  TempDir dir;
  fs::path games = dir.path() / "games";

  // The path member above only names the folder, so it has to be created before a test can write
  // into it.
  void SetUp() override { fs::create_directories(games); }

  // Using a name again overwrites that game, which is how a test makes an index entry stale.
  void Keep(const std::string& name, std::array<std::int16_t, 3> finals) {
    GameText t;
    t.finals = finals;
    WriteFile(games / name, t.Text());
  }
  // The pointer leads into the library passed in and is good only while that library exists and
  // its list is unchanged. An absent name gives nullptr.
  const KeptGame* Find(const GameLibrary& l, const std::string& name) {
    for (const KeptGame& g : l.Games)
      if (g.File == name) return &g;
    return nullptr;
  }
};

TEST_F(LibraryFolderTest, EveryJsonlIsListedTheDamagedOnesWithTheirFaultAndTheRestLeftOut) {
  Keep("20261220-093015.jsonl", {30, 0, -30});
  Keep("20261221-100000.jsonl", {-10, 20, -10});
  Keep("copied.jsonl", {5, -5, 0});
  WriteFile(games / "20261222-120000.jsonl", "{\"ev\":\"game\"");
  WriteFile(games / "notes.txt", "not a game");
  // Its extension is .Ab12Cd and not .jsonl, so a leftover temporary file is not taken for a game.
  WriteFile(games / ".20261223-120000.jsonl.Ab12Cd", "a write that was killed");
  // A directory may carry the extension of a game too; it is expected in the list as one that
  // cannot be read.
  fs::create_directories(games / "folder.jsonl");

  const GameLibrary l = LoadGameLibrary(games);
  ASSERT_EQ(l.Games.size(), 5u);
  // Three sound games, the cut one and the folder make five: entries that turn out to be faulty
  // are counted as read as well.
  EXPECT_EQ(l.ReadFromFiles, 5);
  EXPECT_EQ(Find(l, "20261220-093015.jsonl")->Final(), 30);
  EXPECT_EQ(Find(l, "20261221-100000.jsonl")->Ended, 20261221100000);
  EXPECT_EQ(Find(l, "copied.jsonl")->Final(), 5);
  EXPECT_EQ(Find(l, "20261222-120000.jsonl")->Fault, KeptGameFault::Unfinished);
  EXPECT_EQ(Find(l, "folder.jsonl")->Fault, KeptGameFault::CannotRead);
  EXPECT_TRUE(l.IndexWritten);
  EXPECT_TRUE(fs::exists(LibraryIndexPath(games)));
}

TEST_F(LibraryFolderTest, TheIndexIsTrustedWhileItMatchesAndEachStaleGameIsReadAgain) {
  Keep("20261220-093015.jsonl", {30, 0, -30});
  Keep("20261221-100000.jsonl", {-10, 20, -10});
  Keep("20261222-100000.jsonl", {0, 0, 0});
  // The first opening has no index to go by, so it writes the one that the rest of the test works
  // with.
  ASSERT_TRUE(LoadGameLibrary(games).IndexWritten);

  // A second opening reads nothing but the index, and leaves it as it is.
  const fs::path index = LibraryIndexPath(games);
  const std::string before = ReadFile(index);
  GameLibrary l = LoadGameLibrary(games);
  EXPECT_EQ(l.ReadFromFiles, 0);
  EXPECT_FALSE(l.IndexWritten);
  EXPECT_EQ(ReadFile(index), before);

  // What the index says of a game whose name, size and time still match is what is listed: the
  // file is not read again.
  std::string doctored = before;
  // The replacement is also 18 characters long, still sums to zero and keeps the order of the
  // seats, so the altered line remains believable. The file itself still says 30, which makes a
  // final of 29 proof that the index was used.
  doctored.replace(doctored.find("\"total\":[30,0,-30]"), 18, "\"total\":[29,1,-30]");
  WriteFile(index, doctored);
  l = LoadGameLibrary(games);
  EXPECT_EQ(l.ReadFromFiles, 0);
  EXPECT_EQ(Find(l, "20261220-093015.jsonl")->Final(), 29);

  // A game written again (another size and time) is read from its file; one removed leaves the
  // index; one added joins it.
  Keep("20261221-100000.jsonl", {-100, 200, -100});
  fs::remove(games / "20261222-100000.jsonl");
  Keep("20261223-100000.jsonl", {1, 2, -3});
  l = LoadGameLibrary(games);
  // The two are the rewritten game and the added one; the untouched game still comes from its
  // index line.
  EXPECT_EQ(l.ReadFromFiles, 2);
  EXPECT_TRUE(l.IndexWritten);
  ASSERT_EQ(l.Games.size(), 3u);
  EXPECT_EQ(Find(l, "20261221-100000.jsonl")->Final(), -100);
  EXPECT_EQ(Find(l, "20261222-100000.jsonl"), nullptr);
  EXPECT_EQ(Find(l, "20261223-100000.jsonl")->Final(), 1);
  EXPECT_EQ(ReadFile(index).find("20261222-100000"), std::string::npos);
  // The rewritten index now matches the folder, so a further opening reads no game.
  EXPECT_EQ(LoadGameLibrary(games).ReadFromFiles, 0);
}

TEST_F(LibraryFolderTest, AnyNameAFileCanHaveGoesIntoTheIndexAndComesBack) {
  // Quotes, backslashes and control characters need escaping in JSON, and the bytes ff fe are not
  // valid UTF-8, so none of these can be copied into the index as they stand.
  const std::string names[] = {"quote\"d.jsonl", "back\\slash.jsonl", "tab\tand\x01.jsonl",
                               "日本語の名前.jsonl", "\xff\xfe.jsonl"};
  for (const std::string& name : names) Keep(name, {12, -6, -6});
  ASSERT_TRUE(LoadGameLibrary(games).IndexWritten);
  const GameLibrary l = LoadGameLibrary(games);
  // A name that came back altered would not match its file, and that game would be read again;
  // zero reads therefore covers the whole round trip.
  EXPECT_EQ(l.ReadFromFiles, 0);
  EXPECT_FALSE(l.IndexWritten);
  for (const std::string& name : names) {
    ASSERT_NE(Find(l, name), nullptr) << name;
    EXPECT_EQ(Find(l, name)->Final(), 12) << name;
  }
}

TEST_F(LibraryFolderTest, ADamagedIndexCostsOnlyTheGamesOfItsDamagedLines) {
  // Game n has the final n and the n-th date, so its position in the list, its final and its index
  // line can all be checked from one number.
  for (int n = 0; n < 4; ++n)
    Keep("2026122" + std::to_string(n) + "-100000.jsonl",
         {static_cast<std::int16_t>(n), 0, static_cast<std::int16_t>(-n)});
  ASSERT_TRUE(LoadGameLibrary(games).IndexWritten);
  const fs::path index = LibraryIndexPath(games);
  const std::string good = ReadFile(index);
  // Lines of the index: 1 its header, then the four games by name.
  const std::pair<const char*, std::string> damages[] = {
      {"a line cut short", WithLine(good, 2, R"({"file":"20261220-100000.jsonl","size":)")},
      {"a final beyond 16 bits",
       [&] {
         std::string s = good;
         // The number is valid JSON but too large for 16 bits, so this tests the range check and
         // not the parser.
         s.replace(s.find("\"total\":[1,0,-1]"), 16, "\"total\":[99999,0,-1]");
         return s;
       }()},
      {"placings the finals do not give",
       [&] {
         std::string s = good;
         // find stops at the first match, so one line is spoilt and the others remain usable. The
         // finals fall from seat to seat or are equal, so reversed placings cannot follow from
         // them.
         s.replace(s.find("\"placing\":[1,2,3]"), 17, "\"placing\":[3,2,1]");
         return s;
       }()},
      {"a size that is text",
       [&] {
         std::string s = good;
         // The search starts at the last game's date, so the size changed is the one on that
         // game's line.
         const std::size_t at = s.find("\"size\":", s.find("20261223"));
         // The old number becomes the value of an added member x. The line stays well-formed, and
         // the type of size is the one thing wrong with it.
         s.replace(at, 7, "\"size\":\"1\",\"x\":");
         return s;
       }()},
  };
  for (const auto& [what, text] : damages) {
    WriteFile(index, text);
    const GameLibrary l = LoadGameLibrary(games);
    // One read means that the three intact lines were still used.
    EXPECT_EQ(l.ReadFromFiles, 1) << what;
    ASSERT_EQ(l.Games.size(), 4u) << what;
    for (int n = 0; n < 4; ++n) EXPECT_EQ(l.Games[n].Final(), n) << what;
    // The repair must give back the very same bytes, which also gives the next case a sound
    // starting point.
    EXPECT_EQ(ReadFile(index), good) << what;
  }
  // An index of another version, or none at all, is rebuilt from every file.
  for (const std::string& text : {std::string(), "{\"index\":\"yamagara-games\",\"version\":2}\n" +
                                                     good.substr(good.find('\n') + 1)}) {
    WriteFile(index, text);
    // The second text keeps the four good game lines under a changed header, so four reads show
    // that the header alone can rule out the whole index.
    EXPECT_EQ(LoadGameLibrary(games).ReadFromFiles, 4);
    EXPECT_EQ(ReadFile(index), good);
  }
}

TEST_F(LibraryFolderTest, AFolderWhereTheIndexCannotBeWrittenStillGivesEveryGame) {
  Keep("20261220-093015.jsonl", {30, 0, -30});
  WriteFile(games / "20261221-093015.jsonl", "garbage\n");
  // Reading and listing stay possible; just the creation of the index is blocked.
  fs::permissions(games, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  // The second opening finds no index either and has to reach the same result from the files
  // again.
  for (int opening = 0; opening < 2; ++opening) {
    const GameLibrary l = LoadGameLibrary(games);
    ASSERT_EQ(l.Games.size(), 2u);
    EXPECT_EQ(l.Games[0].Final(), 30);
    EXPECT_EQ(l.Games[1].Fault, KeptGameFault::NoGame);
    EXPECT_FALSE(l.IndexWritten);
    EXPECT_FALSE(l.IndexStatus.ok);
  }
  EXPECT_FALSE(fs::exists(LibraryIndexPath(games)));
  // Removing files from a folder needs write permission on it, so it is given back before the
  // fixture goes away.
  fs::permissions(games, fs::perms::owner_all, fs::perm_options::add);
  // No folder at all is an empty library, and nothing is made.
  EXPECT_TRUE(LoadGameLibrary(dir.path() / "none").Games.empty());
  EXPECT_FALSE(fs::exists(dir.path() / "none"));
}

// ---- orders, filter, statistics ----

KeptGame Game(const char* file, std::int64_t ended, std::array<std::int16_t, 3> finals,
              std::int16_t com1 = -1, std::int16_t com2 = -1) {
  GameText t;
  t.finals = finals;
  t.com1 = com1;
  t.com2 = com2;
  // Going through the real parser gives totals, placings and strengths that agree with each other.
  // The text is all it receives, so the file name and the end are set by hand afterwards.
  KeptGame g = SummariseKeptGame(t.Text());
  g.File = file;
  g.Ended = ended;
  return g;
}

std::vector<std::string> Names(const std::vector<const KeptGame*>& games) {
  std::vector<std::string> names;
  for (const KeptGame* g : games) names.push_back(g->File);
  return names;
}

TEST(LibraryOrder, EachColumnSortsBothWaysTheUnreadableLastTiesByTheirEnd) {
  // Games a and d share their finals, and c and d share their end, so the cases below exercise
  // ties as well as plain order.
  std::vector<KeptGame> games = {
      Game("a", 20261201000000, {100, -50, -50}, -1, 0),   // first, ordinary, child
      Game("b", 20261203000000, {-40, 80, -40}, 1, 2),     // second, master, beginner
      Game("c", 20261202000000, {-200, 100, 100}, 2, -1),  // third
      Game("d", 20261202000000, {100, -50, -50}, 0, 1),    // as a, ended with c
  };
  KeptGame broken;
  broken.File = "e";
  // Earlier than the end of any other game here, yet e is expected last in both directions: being
  // unreadable outweighs the sort key.
  broken.Ended = 20261130000000;
  broken.Fault = KeptGameFault::BadLine;
  games.push_back(broken);
  games[1].Practice = true;
  games[2].Assisted = true;

  // Ties turn round with the direction. For Final0, a and d both have 100: rising gives c, b, a, d
  // and falling gives d, a, b, c. Strengths follow playing strength and not the stored number, so
  // the stored 2, 0, -1, 1 run from weakest to strongest.
  const struct {
    LibraryColumn column;
    bool descending;
    std::vector<std::string> order;
  } cases[] = {
      {LibraryColumn::Ended, false, {"a", "c", "d", "b", "e"}},
      {LibraryColumn::Ended, true, {"b", "d", "c", "a", "e"}},
      {LibraryColumn::Final0, false, {"c", "b", "a", "d", "e"}},
      {LibraryColumn::Final0, true, {"d", "a", "b", "c", "e"}},
      {LibraryColumn::Final1, true, {"c", "b", "d", "a", "e"}},
      {LibraryColumn::Place, false, {"a", "d", "b", "c", "e"}},
      // 入門, お子様, 人並み, 名人 from the weakest.
      {LibraryColumn::Strength1, false, {"c", "d", "a", "b", "e"}},
      {LibraryColumn::Strength2, true, {"d", "c", "a", "b", "e"}},
      {LibraryColumn::Marks, true, {"b", "c", "d", "a", "e"}},
  };
  for (const auto& c : cases) {
    // Rebuilt for each case, so no result depends on the order left by the previous sort.
    std::vector<const KeptGame*> list;
    for (const KeptGame& g : games) list.push_back(&g);
    SortKeptGames(list, c.column, c.descending);
    EXPECT_EQ(Names(list), c.order) << static_cast<int>(c.column) << " " << c.descending;
  }
  // The order of the end, with games that ended in the same second in the order of their names.
  std::vector<KeptGame> same = {Game("20261220-093015-10.jsonl", 1, {0, 0, 0}),
                                Game("20261220-093015-2.jsonl", 1, {0, 0, 0}),
                                Game("20261220-093015.jsonl", 1, {0, 0, 0})};
  // Plain text order would put -10 before -2 and both before the name without a suffix. The
  // expected order is the reverse, so the suffix has to be compared as a number.
  EXPECT_EQ(Names(FilterKeptGames(same, {})),
            (std::vector<std::string>{"20261220-093015.jsonl", "20261220-093015-2.jsonl",
                                      "20261220-093015-10.jsonl"}));
}

TEST(LibraryFilter, TheOpponentsStrengthsPickTheGamesAndTheStatisticsFollow) {
  const std::vector<KeptGame> games = {
      Game("a", 1, {100, -50, -50}, -1, -1), Game("b", 2, {-40, 80, -40}, -1, 0),
      Game("c", 3, {250, -100, -150}, 1, 0), Game("d", 4, {-300, 150, 150}, 7, -1), [] {
        KeptGame g;
        g.File = "e";
        g.Fault = KeptGameFault::Unfinished;
        return g;
      }()};
  // An empty filter lets the unreadable game through, but asking for a strength leaves it out.
  // When both strengths are given, a game must match both: b alone has -1 and 0.
  const struct {
    LibraryFilter filter;
    std::vector<std::string> listed;
  } cases[] = {
      {{}, {"e", "a", "b", "c", "d"}},
      {{ComStrength::Ordinary, std::nullopt}, {"a", "b"}},
      {{std::nullopt, ComStrength::Child}, {"b", "c"}},
      {{ComStrength::Ordinary, ComStrength::Child}, {"b"}},
      // A stored strength the game does not write plays as お子様.
      {{ComStrength::Child, std::nullopt}, {"d"}},
      {{ComStrength::Beginner, std::nullopt}, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Names(FilterKeptGames(games, c.filter)), c.listed)
        << c.filter.Strength1.has_value() << c.filter.Strength2.has_value();

  // Over a, b, c, d: finals 100, -40, 250, -300.
  const LibraryStatistics s = StatisticsOf(FilterKeptGames(games, {}));
  // Five games are listed but four counted, as the unreadable one adds nothing to the figures.
  EXPECT_EQ(s.Games, 4);
  // (100 - 40 + 250 - 300) / 4 = 10 / 4 = 2.5.
  EXPECT_DOUBLE_EQ(s.MeanFinal, 2.5);
  // Squares about the mean: 97.5², 42.5², 247.5², 302.5² = 9506.25 + 1806.25 + 61256.25 +
  // 91506.25 = 164075, over 3.
  EXPECT_NEAR(s.SpreadFinal, std::sqrt(164075.0 / 3), 1e-9);
  // Seat 0 came first in a and c, two games of four.
  EXPECT_DOUBLE_EQ(s.FirstShare, 0.5);
  EXPECT_EQ(s.BestFinal, 250);
  EXPECT_EQ(s.WorstFinal, -300);
  // One mean after each game in order: 100, then 60 / 2 = 30, then 310 / 3, then 10 / 4 = 2.5.
  EXPECT_EQ(RunningMeans(FilterKeptGames(games, {})),
            (std::vector<double>{100, 30, 310.0 / 3, 2.5}));

  // Game d alone passes, through its stored 7 that plays as Child.
  const LibraryStatistics one = StatisticsOf(FilterKeptGames(games, {ComStrength::Child, {}}));
  EXPECT_EQ(one.Games, 1);
  // With a single game the divisor n - 1 would be zero, so the spread is defined as 0.
  EXPECT_EQ(one.SpreadFinal, 0);
  EXPECT_EQ(one.FirstShare, 0);
  EXPECT_EQ(one.BestFinal, -300);
  EXPECT_EQ(one.WorstFinal, -300);
  const LibraryStatistics none = StatisticsOf({});
  EXPECT_EQ(none.Games, 0);
  // Dekiyaku numbers start at 0, so -1 is what tells "none made" from the first kind.
  EXPECT_EQ(none.MostMade, -1);
}

TEST(LibraryStatistics, TheDekiyakuMadeInMostMonthsOverTheGamesTheLowestNumberOnATie) {
  GameText a, b;
  // Over both games kAkaTan is made in one month of each and kAoTan in two months of the first,
  // which gives the tie at 2; kKusa has 1.
  a.made[0] = {kAkaTan, kAoTan};
  a.made[1] = {kAoTan};
  b.made[5] = {kAkaTan};
  b.made[6] = {kKusa};
  KeptGame ga = SummariseKeptGame(a.Text()), gb = SummariseKeptGame(b.Text());
  LibraryStatistics s = StatisticsOf({&ga, &gb});
  // 赤短 twice, 青短 twice: the one of the lower number.
  EXPECT_EQ(s.MostMade, std::min(kAkaTan, kAoTan));
  EXPECT_EQ(s.MostMadeMonths, 2);
  b.made[7] = {kKusa};
  b.made[8] = {kKusa};
  // A summary does not follow later changes to its text, so it has to be made again before the
  // statistics see the two added months. kKusa then has 3.
  gb = SummariseKeptGame(b.Text());
  s = StatisticsOf({&ga, &gb});
  EXPECT_EQ(s.MostMade, kKusa);
  EXPECT_EQ(s.MostMadeMonths, 3);
}

TEST(LibraryRules, OnlyWhatDiffersFromTheFactoryRulesIsNamed) {
  using Kind = RuleDifference::Kind;
  EXPECT_TRUE(RuleDifferences(DefaultRuleSet()).empty());
  RuleSet r = DefaultRuleSet();
  r.Com1Strength = 1;  // the strengths have columns of their own
  r.Com2Strength = 0;
  r.FukeRule = 1;  // a hand-edited 1 is on, as the factory's -1
  // Switches are compared as on or off and not by their stored number, and the strengths are left
  // out of the comparison.
  EXPECT_TRUE(RuleDifferences(r).empty());
  r.YakuRule[kNanaTan].Enabled = 0;
  // The expected list holds YakuOff for this dekiyaku and no YakuPoints entry beside it.
  r.YakuRule[kNanaTan].Points = 999;  // not counted: its points do not matter
  r.YakuRule[kKusa].Points = 55;
  r.YonmaiRule = -1;
  r.AmeSimaNagashi = -1;
  r.FukeRule = 0;
  r.FukeSettlement = 0;
  // The order of the entries is part of the check, since vectors compare element by element. The
  // last value is the setting now in force, such as 55 points, and the middle one is 0 where no
  // dekiyaku is concerned.
  EXPECT_EQ(RuleDifferences(r), (std::vector<RuleDifference>{{Kind::YakuOff, kNanaTan, 0},
                                                             {Kind::YakuPoints, kKusa, 55},
                                                             {Kind::YonmaiRule, 0, -1},
                                                             {Kind::AmeSimaNagashi, 0, -1},
                                                             {Kind::FukeRule, 0, 0},
                                                             {Kind::FukeSettlement, 0, 0}}));
}

}  // namespace
}  // namespace yamagara
