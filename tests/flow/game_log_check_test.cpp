// The log checker replays a log by the game's rules: whole seeded games pass, and each kind of
// fault a log can carry is refused with the line it is on.
#include "files/game_log_check.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <vector>

#include "files/game_log.h"
#include "flow/game.h"
#include "flow/silent_view.h"
#include "support/temp_dir.h"

namespace yamagara {
namespace {

// Takes the first held card, and a random one of two field cards.
class Player : public SilentView {
 public:
  // Keeps a reference to the caller's generator, which has to outlive the view.
  explicit Player(Random& r) : r_(r) {}
  int ChooseBafuda(const TableState&, int first, int second) override {
    return r_.Below(2) == 0 ? first : second;
  }

 private:
  Random& r_;
};

// Plays whole games without a display and returns their log. The two seeds settle every deal and
// choice, so tests that ask for the same rules, count and seed work on the same text. When last is
// given, it receives the final scores of the last game.
std::string LogOf(const RuleSet& rules, int games, std::uint64_t seed,
                  std::array<std::int16_t, kPlayerCount>* last = nullptr) {
  // The human's choices draw from a generator of their own, so they use up no numbers of the one
  // the game works with.
  SeededRandom random(seed), choices(seed + 1);
  Player view(choices);
  Game game(view, random, ".", 0.0);
  game.SetKeepRecords(false);
  view.Attach(game);
  std::ostringstream out;
  GameLogWriter writer(game.Table(), "human", out);
  // The writer has to be listening before NewGame, or the log would lack the opening game line and
  // dealer draw.
  game.SetEvents(&writer);
  for (int g = 0; g < games; ++g) {
    game.NewGame(rules);
    while (game.Table().GameState == kStateHumanToPlay) {
      // The search for a card has no end of its own: it relies on the human holding at least one
      // card whenever the state is kStateHumanToPlay.
      int slot = 0;
      while (game.Table().Players[0].Tefuda[slot] == kNoFuda) ++slot;
      game.OnTefudaDoubleClick(slot);
    }
  }
  // The scores stay on the table after the game's end, until another game begins. They come from
  // the game and not from the log, which makes them an independent check on the checker's totals.
  if (last)
    for (int p = 0; p < kPlayerCount; ++p) (*last)[p] = game.Table().Players[p].GameScore;
  return out.str();
}

TEST(CheckGameLog, AcceptsWholeGamesUnderSeveralRuleSets) {
  RuleSet amesima = DefaultRuleSet();
  amesima.AmeSimaNagashi = kTrue;
  amesima.YonmaiRule = kTrue;
  RuleSet noContest = DefaultRuleSet();
  noContest.FukeSettlement = kFalse;
  RuleSet noFuke = DefaultRuleSet();
  noFuke.FukeRule = kFalse;
  // Each set takes the settlement down another path, and the checker must follow the rules named
  // in the log's game line, not the defaults.
  for (const RuleSet& rules : {DefaultRuleSet(), amesima, noContest, noFuke}) {
    std::array<std::int16_t, kPlayerCount> totals{};
    const std::string log = LogOf(rules, 6, 21, &totals);
    GameLogSummary summary;
    std::string why;
    EXPECT_TRUE(CheckGameLog(log, summary, why)) << why;
    EXPECT_EQ(summary.Games, 6);
    // Six games of twelve months each.
    EXPECT_EQ(summary.Months, 72);
    EXPECT_EQ(summary.LastTotals, totals);
  }
}

// The log with one value changed: in the first line of event `ev` (of those for which `when`
// holds), the value of `key` made `to` by `change`.
std::string EditField(const std::string& log, const std::string& ev, const std::string& key,
                      const std::function<std::string(const std::string&)>& change,
                      const std::string& mustHave = "") {
  std::size_t at = 0;
  // The closing quote is part of the pattern, so an event whose name merely begins with ev is not
  // taken for it.
  while ((at = log.find("{\"ev\":\"" + ev + "\"", at)) != std::string::npos) {
    const std::size_t end = log.find('\n', at);
    const std::string line = log.substr(at, end - at);
    if (mustHave.empty() || line.find(mustHave) != std::string::npos) {
      // The value begins after the key, its two quotes and the colon: for to that is 2 + 3 = 5
      // characters on. The key must be in the line, as its absence is not looked for here.
      const std::size_t v = line.find("\"" + key + "\":") + key.size() + 3;
      std::size_t e = v;
      // An array is taken up to its first closing bracket, so it must not hold other arrays. Any
      // other value ends at the next comma or brace.
      if (line[v] == '[') {
        e = line.find(']', v) + 1;
      } else {
        while (e < line.size() && line[e] != ',' && line[e] != '}') ++e;
      }
      std::string edited = line;
      edited.replace(v, e - v, change(line.substr(v, e - v)));
      return log.substr(0, at) + edited + log.substr(end);
    }
    at = end;
  }
  // Empty means that no line fitted. Callers must check for it, since an empty log is refused too
  // and would look like a fault found.
  return "";
}

// Adds one and wraps, which gives a different number still in range: with modulo 7, "6" becomes
// "0". The fault is then a wrong value and not an impossible one.
std::string Other(const std::string& n, int modulo) {
  return std::to_string((std::stoi(n) + 1) % modulo);
}

TEST(CheckGameLog, RefusesEachKindOfFault) {
  const std::string log = LogOf(DefaultRuleSet(), 1, 5);
  struct Fault {
    const char* what;
    const char* reason;
    std::string text;
  };
  const std::size_t firstPlay = log.find("{\"ev\":\"play\"");
  const std::size_t secondLine = log.find('\n', firstPlay) + 1;
  std::string swapped = log;
  {
    // A draw before its hand card.
    const std::size_t thirdLine = log.find('\n', secondLine) + 1;
    // The first hand card's line changes places with the line after it; everything before and
    // behind stays as it was.
    swapped = log.substr(0, firstPlay) + log.substr(secondLine, thirdLine - secondLine) +
              log.substr(firstPlay, secondLine - firstPlay) + log.substr(thirdLine);
  }
  // Gives 0, 0, 1 and so on to 46: still 48 numbers, each a valid card, but with 0 twice and 47
  // left out. Neither a count nor a range check alone would notice.
  std::string duplicate = "[0";
  for (int c = 0; c < 47; ++c) duplicate += "," + std::to_string(c);
  duplicate += "]";
  // The month-1 deck with its first card replaced: numbers that are a card only when cut to 32
  // bits.
  const auto firstCard = [&](const char* number) {
    // Only the text before the deck's first comma is replaced. Cut to 32 bits, 4294967296 would
    // read as 0 and 4294967323 as 27, so the range must be checked on the full number.
    return EditField(log, "deal", "deck", [&](const std::string& deck) {
      return "[" + std::string(number) + deck.substr(deck.find(','));
    });
  };
  // Most entries keep the line well formed and change one value, so that only replaying the game
  // can show the fault. The false scores 1, 2 and -3 add up to zero, so a check of the sum would
  // pass them. Asking for an empty took picks a card that was laid on the field, whose slot can
  // then be falsified.
  const Fault faults[] = {
      {"not JSON", "not a JSON object",
       EditField(log, "deal", "month", [](const std::string&) { return "x"; })},
      {"a card twice in the deck", "not the 48 cards",
       EditField(log, "deal", "deck", [&](const std::string&) { return duplicate; })},
      {"card 2^32", "not the 48 cards", firstCard("4294967296")},
      {"card 2^32 + 27", "not the 48 cards", firstCard("4294967323")},
      {"card 27 - 2^32", "not the 48 cards", firstCard("-4294967269")},
      {"another card in that hand slot", "not the card in that place",
       EditField(log, "play", "slot", [](const std::string& v) { return Other(v, 7); })},
      {"a capture the rules do not make", "not what the card takes",
       EditField(
           log, "play", "to", [](const std::string&) { return "-1"; }, "\"took\":[]")},
      {"a card put where the rules do not put it", "not what the card takes",
       EditField(
           log, "draw", "to", [](const std::string& v) { return Other(v, 12); }, "\"took\":[]")},
      {"a wrong month score", "the settlement is not",
       EditField(log, "settle", "score", [](const std::string&) { return "[1,2,-3]"; })},
      {"a wrong next dealer", "next dealer",
       EditField(log, "settle", "nextoya", [](const std::string& v) { return Other(v, 3); })},
      {"a wrong final total", "the end is not",
       EditField(log, "end", "total", [](const std::string&) { return "[1,2,-3]"; })},
      {"no end line", "no end line", log.substr(0, log.rfind("{\"ev\":\"end\""))},
      {"a draw out of turn", "out of turn", swapped},
      {"half a line", "no line feed", log.substr(0, log.size() - 5)},
  };
  for (const Fault& f : faults) {
    ASSERT_FALSE(f.text.empty()) << f.what;
    GameLogSummary summary;
    std::string why;
    EXPECT_FALSE(CheckGameLog(f.text, summary, why)) << f.what;
    // The reason has to match as well, otherwise a log refused over some side effect of the edit
    // would count as a success.
    EXPECT_NE(why.find(f.reason), std::string::npos) << f.what << ": " << why;
    EXPECT_TRUE(why.starts_with("line ")) << f.what << ": " << why;
  }
}

// The log's lines, each without its line feed.
std::vector<std::string> Lines(const std::string& log) {
  // A last line without its line feed is still counted as a line.
  std::vector<std::string> lines;
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Puts a line feed after every line, the last included, so joining the unchanged lines gives back
// the log as it was written.
std::string Joined(const std::vector<std::string>& lines) {
  std::string log;
  for (const std::string& l : lines) log += l + "\n";
  return log;
}

// The number (from 1) of the first line that starts with `start` and holds `has`.
std::size_t LineNumber(const std::vector<std::string>& lines, const std::string& start,
                       const std::string& has = "") {
  // The default for has is empty, and an empty string is found in every line, so then the start
  // alone decides.
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].starts_with(start) && lines[i].find(has) != std::string::npos) return i + 1;
  // No line has the number 0, so it stands for not found.
  return 0;
}

// `"key":value` as the line holds it.
std::string Field(const std::string& line, const std::string& key) {
  // Returns the key together with its value, such as "player":2, so that a replacement cannot hit
  // the same digit elsewhere in the line. The key must be present, and an array must not be
  // nested.
  const std::size_t at = line.find("\"" + key + "\":");
  const std::size_t v = at + key.size() + 3;
  const std::size_t end = line[v] == '[' ? line.find(']', v) + 1 : line.find_first_of(",}", v);
  return line.substr(at, end - at);
}

std::string Replaced(std::string line, const std::string& from, const std::string& to) {
  const std::size_t at = line.find(from);
  // Empty marks text that was not there; the helper below turns that into a log of no lines, which
  // the loop over the faults rejects.
  if (at == std::string::npos) return "";
  return line.replace(at, from.size(), to);
}

// Lines the game never writes, each refused on its own line with what is wrong with it.
TEST(CheckGameLog, RefusesWhatTheGameNeverWrites) {
  const std::vector<std::string> lines = Lines(LogOf(DefaultRuleSet(), 1, 5));
  const std::size_t oyakime = LineNumber(lines, "{\"ev\":\"oyakime\"");
  const std::size_t firstPlay = LineNumber(lines, "{\"ev\":\"play\"");
  const std::size_t secondDeal = LineNumber(lines, "{\"ev\":\"deal\",\"month\":2,");
  const std::size_t firstSettle = LineNumber(lines, "{\"ev\":\"settle\"");
  ASSERT_EQ(oyakime, 2u);
  ASSERT_GT(secondDeal, firstSettle);
  ASSERT_LT(firstPlay, firstSettle);
  struct Fault {
    const char* what;
    std::size_t line;  // the line the refusal names
    std::string reason;
    std::vector<std::string> lines;
  };
  // The log with `from` replaced in one line (no lines at all when the line lacks it).
  const auto edited = [&](std::size_t line, const std::string& from, const std::string& to) {
    std::vector<std::string> l = lines;
    l[line - 1] = Replaced(l[line - 1], from, to);
    return l[line - 1].empty() ? std::vector<std::string>{} : l;
  };
  // The new line takes the number before and pushes the others down, so that same number is the
  // one the refusal must name.
  const auto inserted = [&](std::size_t before, const std::string& line) {
    std::vector<std::string> l = lines;
    l.insert(l.begin() + static_cast<std::ptrdiff_t>(before - 1), line);
    return l;
  };
  // "key":n made "key":(n + 1) mod 3.
  const auto nextOf = [&](std::size_t line, const std::string& key) {
    // Only the last character is read as the value, so this suits single digits such as a player
    // or dealer: 2 becomes 0.
    const std::string field = Field(lines[line - 1], key);
    return edited(line, field, "\"" + key + "\":" + std::to_string((field.back() - '0' + 1) % 3));
  };
  // With the settlement gone, the deal of month 2 moves up to its line number, and that deal is
  // the line to be refused.
  std::vector<std::string> noSettle = lines;
  noSettle.erase(noSettle.begin() + static_cast<std::ptrdiff_t>(firstSettle - 1));
  // Several edits are made so that a careless reader would see nothing wrong. 4294967295 cut to 16
  // bits is -1 again, the very flag it replaces. The null keeps the old slot under another name so
  // the line still parses, and the 70000 added spaces are legal in JSON, leaving the length as the
  // only fault.
  const Fault faults[] = {
      {"a second dealer draw mid-game", firstPlay, "a second dealer draw",
       inserted(firstPlay, lines[1])},
      {"a dealer draw with no picks", 2, "bad oyakime line",
       edited(2, Field(lines[1], "picks"), "\"picks\":[]")},
      {"a dealer draw with another dealer", 2, "the dealer is not the one the draw gives",
       nextOf(2, "oya")},
      {"a month dealt by another than the next dealer", secondDeal, "next dealer",
       nextOf(secondDeal, "oya")},
      {"a month's settlement left out", firstSettle, "a deal before month 1 was settled", noSettle},
      {"four of a month taken from a field without them", 4, "no four of a month",
       inserted(4, "{\"ev\":\"yonmai\",\"taker\":1,\"cards\":[0,1,2,3]}")},
      {"a hand card out of turn", firstPlay, "out of turn", nextOf(firstPlay, "player")},
      {"rule points beyond 16 bits", 1, "bad game line",
       edited(1, "[[-1,200]", "[[-1,99999999999]")},
      {"rule points as text", 1, "bad game line", edited(1, "[[-1,200]", "[[-1,\"200\"]")},
      {"a rule pair of three", 1, "bad game line", edited(1, "[[-1,200]", "[[-1,200,0]")},
      {"a rule pair of one", 1, "bad game line", edited(1, "[[-1,200]", "[[-1]")},
      {"an enabled column that is not -1 or 0", 1, "bad game line",
       edited(1, "[[-1,200]", "[[1,200]")},
      {"a rule flag beyond 16 bits", 1, "bad game line",
       edited(1, "\"FukeRule\":-1", "\"FukeRule\":4294967295")},
      {"a month as a fraction", 3, "not a whole number",
       edited(3, "\"month\":1,", "\"month\":1.0,")},
      {"a member named twice", firstPlay, "named twice",
       edited(firstPlay, "{\"ev\":\"play\",", "{\"ev\":\"play\",\"ev\":\"draw\",")},
      {"a member the game does not write", firstPlay, "bad half-turn line",
       edited(firstPlay, "{\"ev\":\"play\",", "{\"ev\":\"play\",\"x\":1,")},
      {"a null", firstPlay, "null", edited(firstPlay, "\"to\":", "\"to\":null,\"y\":")},
      {"a line beyond the longest", firstPlay, "longer than 65536 bytes",
       edited(firstPlay, "{", "{" + std::string(70000, ' '))},
      {"an empty line", firstPlay, "not a JSON object", inserted(firstPlay, "")},
      {"an array for a line", firstPlay, "not a JSON object", inserted(firstPlay, "[1,2]")},
  };
  for (const Fault& f : faults) {
    ASSERT_FALSE(f.lines.empty()) << f.what;
    GameLogSummary summary;
    std::string why;
    EXPECT_FALSE(CheckGameLog(Joined(f.lines), summary, why)) << f.what;
    EXPECT_TRUE(why.starts_with("line " + std::to_string(f.line) + ": ")) << f.what << ": " << why;
    EXPECT_NE(why.find(f.reason), std::string::npos) << f.what << ": " << why;
  }
}

// What a log holds is shown escaped and cut short: no control byte reaches the terminal, and a
// huge name is not echoed whole.
TEST(CheckGameLog, QuotesTheLogOnlyEscapedAndShort) {
  struct Case {
    std::string ev;  // as written in the JSON
    std::string shown;
  };
  // Escaping works on the UTF-8 bytes: U+009B is the pair c2 9b, so both are written out, and so
  // are the two bytes of an accented letter. The long name shows its first 40 characters and three
  // dots; at 60000 it stays under the line limit of 65536, so it gets as far as the event check.
  const Case cases[] = {
      {"\\u001b]0;owned\\u0007", "\"\\x1b]0;owned\\x07\""},
      {"\\u009b31m\\u00e3", "\"\\xc2\\x9b31m\\xc3\\xa3\""},
      {std::string(60000, 'n'), "\"" + std::string(40, 'n') + "\"..."},
  };
  for (const Case& c : cases) {
    GameLogSummary summary;
    std::string why;
    EXPECT_FALSE(CheckGameLog("{\"ev\":\"" + c.ev + "\"}\n", summary, why));
    EXPECT_EQ(why, "line 1: unknown event " + c.shown);
  }
}

TEST(CheckGameLog, NamesALineForAnEmptyOrUnfinishedLog) {
  const std::string log = LogOf(DefaultRuleSet(), 1, 5);
  const std::size_t count = Lines(log).size();
  struct Case {
    std::string text;
    std::string why;
  } const cases[] = {
      {"", "line 1: no game in the log"},
      {log.substr(0, log.size() - 1),
       "line " + std::to_string(count) + ": the last line has no line feed"},
      {log.substr(0, log.rfind("{\"ev\":\"end\"")),
       "line " + std::to_string(count - 1) + ": the last game has no end line"},
  };
  for (const Case& c : cases) {
    GameLogSummary summary;
    std::string why;
    EXPECT_FALSE(CheckGameLog(c.text, summary, why));
    EXPECT_EQ(why, c.why);
  }
}

// A log fed in pieces, cut anywhere, reads as the whole; a line too long is refused before it
// is held whole.
TEST(GameLogCheck, ReadsALogInPiecesAsItReadsItWhole) {
  const std::string log = LogOf(DefaultRuleSet(), 2, 9);
  GameLogSummary whole;
  std::string why;
  ASSERT_TRUE(CheckGameLog(log, whole, why)) << why;
  // Single bytes put a cut at every possible place, 7 puts cuts at shifting places within the
  // lines, and 4096 can bring several lines in one piece.
  for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{4096}}) {
    GameLogCheck check;
    for (std::size_t at = 0; at < log.size(); at += piece)
      ASSERT_TRUE(check.Feed(std::string_view(log).substr(at, piece))) << check.Why();
    // Feed judges the lines as they become complete; only Finish can tell that the log stops where
    // a game has ended.
    ASSERT_TRUE(check.Finish()) << check.Why();
    EXPECT_EQ(check.Summary().Games, whole.Games);
    EXPECT_EQ(check.Summary().Months, whole.Months);
    EXPECT_EQ(check.Summary().LastTotals, whole.LastTotals);
  }
  GameLogCheck check;
  const std::string megabyte(1 << 20, 'x');
  EXPECT_TRUE(check.Feed(log));
  // The megabyte holds no line feed, so this refusal cannot have waited for the line to end. It is
  // final: Finish reports failure too, with the number of the line after the good log's last.
  EXPECT_FALSE(check.Feed(megabyte));
  EXPECT_FALSE(check.Finish());
  EXPECT_EQ(check.Why(),
            "line " + std::to_string(Lines(log).size() + 1) + ": longer than 65536 bytes");
}

// The command line program: a folder, a file that is not there and a log it refuses each end in a
// message and status 1, never in an abort; a good log read from a pipe passes, and so does a
// practice or assisted game's, whose game line carries its marks.
TEST(LogCheckProgram, RefusesWhatItCannotReadWithAMessage) {
  testing::TempDir dir;
  // The program is run from the build folder, so it must have been built before this test starts.
  const std::string tool = std::string(YAMAGARA_BUILD_DIR) + "/tools/sim/yamagara-log-check";
  const std::string err = (dir.path() / "stderr").string();
  const std::string log = (dir.path() / "game.jsonl").string();
  const std::string marked = (dir.path() / "marked.jsonl").string();
  const std::string falseMark = (dir.path() / "false.jsonl").string();
  {
    const std::string text = LogOf(DefaultRuleSet(), 1, 5);
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before the program opens them.
    std::ofstream(log, std::ios::binary) << text;
    std::ofstream(marked, std::ios::binary) << MarkedGameLog(text, {true, true});
    std::string refused = text;
    // Finds the brace that closes the object holding Com2Strength and adds the mark right behind
    // it, as a further member of the game line. The log holds a mark only when it is true, so the
    // false one must be refused.
    refused.insert(refused.find('}', refused.find("\"Com2Strength\"")) + 1, ",\"practice\":false");
    std::ofstream(falseMark, std::ios::binary) << refused;
  }
  struct Case {
    std::string args;
    int status;
    std::string says;
  } const cases[] = {
      {dir.path().string(), 1, "a folder, not a log"},
      {(dir.path() / "none.jsonl").string(), 1, "cannot be read"},
      {log + "/x", 1, "cannot be read"},
      {"/dev/null", 1, "line 1: no game in the log"},
      {"/dev/stdin < " + log, 0, ""},
      {marked, 0, ""},
      {falseMark, 1, "line 1: false, which the log never holds"},
  };
  for (const Case& c : cases) {
    // The arguments reach the shell unquoted, which lets one case redirect the log into standard
    // input. Errors go to a file that every run overwrites, and system returns a wait status that
    // has to be taken apart.
    const int status = std::system((tool + " " + c.args + " >/dev/null 2>" + err).c_str());
    ASSERT_TRUE(WIFEXITED(status)) << c.args;
    // If the program aborted, the shell would normally report 128 plus the signal's number, 134
    // for an abort, so this comparison catches that as well.
    EXPECT_EQ(WEXITSTATUS(status), c.status) << c.args;
    std::ifstream in(err);
    const std::string said{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // An empty expectation is found in any text, so for the accepted logs the exit status alone
    // decides.
    EXPECT_NE(said.find(c.says), std::string::npos) << c.args << ": " << said;
  }
}

}  // namespace
}  // namespace yamagara
