// A kept game read back for 振り返り: every step's table is the table the game had at that point,
// the steps speak the play log's words, the marks of a game line are read and written only
// when they hold, and a log that is not one whole game is refused with its line.
#include "flow/kept_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "files/game_log.h"
#include "files/game_log_check.h"
#include "files/game_record.h"
#include "flow/event_fan_out.h"
#include "flow/game.h"
#include "flow/play_log.h"
#include "flow/silent_view.h"
#include "support/temp_dir.h"

namespace yamagara {
namespace {

// Watches a game as it plays: the table after every half turn, and the play log.
class Watcher : public GameEvents {
 public:
  explicit Watcher(const Game& game) : game_(game) {}
  std::vector<TableState> afterHalf;
  std::ostringstream out;
  PlayLog log;

  void OnGameStart(const RuleSet& r) override { log.OnGameStart(r); }
  void OnDeal(int m, int o, const std::array<FudaNo, kFudaCount>& d) override {
    log.OnDeal(m, o, d);
  }
  void OnYonmai(int t, const std::array<FudaNo, 4>& c) override { log.OnYonmai(t, c); }
  void OnHalfTurn(const HalfTurn& turn) override {
    afterHalf.push_back(game_.Table());
    log.OnHalfTurn(turn);
  }
  void OnSettle(const MonthSettlement& s, int n) override { log.OnSettle(s, n); }

 private:
  const Game& game_;
};

// One seeded game, the human playing its last held card; its log, and what the game showed.
struct Played {
  std::string log;
  std::vector<TableState> afterHalf;
  std::vector<std::string> words;
};

Played PlayOne(std::uint64_t seed, const RuleSet& rules = DefaultRuleSet()) {
  SeededRandom random(seed);
  SilentView view;
  Game game(view, random, ".", 0.0);
  game.SetKeepRecords(false);
  view.Attach(game);
  Watcher watcher(game);
  GameLogWriter writer(game.Table(), "human", watcher.out);
  EventFanOut fan;
  fan.Add(writer);
  fan.Add(watcher);
  game.SetEvents(&fan);
  game.NewGame(rules);
  while (game.Table().GameState == kStateHumanToPlay) {
    int slot = kTefudaSlots - 1;
    while (game.Table().Players[0].Tefuda[slot] == kNoFuda) --slot;
    game.OnTefudaDoubleClick(slot);
  }
  return {watcher.out.str(), watcher.afterHalf, watcher.log.Lines()};
}

// The cards and scores of two tables: what a table drawn from each would show.
void ExpectSameCards(const TableState& a, const TableState& b, const std::string& where) {
  for (int p = 0; p < kPlayerCount; ++p) {
    EXPECT_EQ(a.Players[p].Tefuda, b.Players[p].Tefuda) << where;
    EXPECT_EQ(a.Players[p].Hikari, b.Players[p].Hikari) << where;
    EXPECT_EQ(a.Players[p].Tane, b.Players[p].Tane) << where;
    EXPECT_EQ(a.Players[p].Tanzaku, b.Players[p].Tanzaku) << where;
    EXPECT_EQ(a.Players[p].Kasu, b.Players[p].Kasu) << where;
    EXPECT_EQ(a.Players[p].GameScore, b.Players[p].GameScore) << where;
  }
  EXPECT_EQ(a.BafudaCards, b.BafudaCards) << where;
  EXPECT_EQ(a.YamafudaCount, b.YamafudaCount) << where;
  EXPECT_EQ(a.OyaNo, b.OyaNo) << where;
  EXPECT_EQ(a.TukiNo, b.TukiNo) << where;
}

TEST(ReplayedGame, EveryStepIsTheGamesTableInThePlayLogsWords) {
  RuleSet yonmai = DefaultRuleSet();
  yonmai.YonmaiRule = kTrue;
  for (const auto& [seed, rules] : {std::pair{7u, DefaultRuleSet()}, std::pair{31u, yonmai}}) {
    const Played played = PlayOne(seed, rules);
    ReplayedGame kept;
    std::string why;
    ASSERT_TRUE(ReadKeptGame(played.log, kept, why)) << why;
    EXPECT_EQ(kept.Rules, rules);
    std::vector<std::string> words;
    std::size_t half = 0;
    for (std::size_t i = 0; i < kept.Steps.size(); ++i) {
      const KeptStep& s = kept.Steps[i];
      words.push_back(s.Words);
      if (s.Kind != KeptStepKind::Half) continue;
      ASSERT_LT(half, played.afterHalf.size());
      ExpectSameCards(s.Table, played.afterHalf[half++], "step " + std::to_string(i));
    }
    EXPECT_EQ(half, played.afterHalf.size());
    EXPECT_EQ(words, played.words);
    EXPECT_EQ(kept.Steps.front().Kind, KeptStepKind::Start);
    EXPECT_EQ(kept.Steps.back().Kind, KeptStepKind::Settle);
    EXPECT_EQ(kept.Steps.back().Month, 12);
  }
}

// The human's choices are exactly the tables before the human's hand cards, and a practice
// game's log up to one of them is a game in progress that stops where the human is to play.
TEST(ReplayedGame, AHumanChoiceIsWhereAGameInProgressStops) {
  const Played played = PlayOne(11);
  ReplayedGame kept;
  std::string why;
  ASSERT_TRUE(ReadKeptGame(played.log, kept, why)) << why;
  int choices = 0;
  for (std::size_t i = 0; i < kept.Steps.size(); ++i) {
    const KeptStep& s = kept.Steps[i];
    const bool humanNext = i + 1 < kept.Steps.size() &&
                           kept.Steps[i + 1].Kind == KeptStepKind::Half &&
                           kept.Steps[i + 1].Turn.FromTefuda && kept.Steps[i + 1].Turn.Player == 0;
    ASSERT_EQ(s.HumanChoice, humanNext) << i;
    // A practice asked for at one of the human's half turns starts before its hand card.
    std::size_t playOn = kept.Steps.size();
    if (s.HumanChoice) playOn = i;
    if (s.Kind == KeptStepKind::Half && s.Turn.Player == 0)
      playOn = s.Turn.FromTefuda ? i - 1 : i - 2;
    ASSERT_EQ(kept.PlayOnPoint(i), playOn) << i;
    if (!s.HumanChoice) continue;
    ++choices;
    TableState table;
    RuleSet rules;
    ASSERT_TRUE(ReplayGameInProgress(kept.LogUpTo(i), table, rules, why)) << i << ": " << why;
    ExpectSameCards(table, s.Table, "choice at step " + std::to_string(i));
    // Every hand card played in the month so far was seen, by whoever played it.
    const std::size_t start = kept.MonthStart(i);
    int plays = 0;
    for (std::size_t j = start + 1; j <= i; ++j)
      plays += kept.Steps[j].Kind == KeptStepKind::Half && kept.Steps[j].Turn.FromTefuda;
    ASSERT_EQ(static_cast<int>(kept.SeenUpTo(i).Plays().size()), plays) << i;
  }
  // Seven hand cards a month.
  EXPECT_EQ(choices, 12 * kTefudaSlots);
}

TEST(ReplayedGame, MonthsBeginAtTheirDeals) {
  const Played played = PlayOne(3);
  ReplayedGame kept;
  std::string why;
  ASSERT_TRUE(ReadKeptGame(played.log, kept, why)) << why;
  std::vector<std::size_t> deals;
  for (std::size_t i = 0; i < kept.Steps.size(); ++i)
    if (kept.Steps[i].Kind == KeptStepKind::Deal) deals.push_back(i);
  ASSERT_EQ(deals.size(), 12u);
  for (std::size_t m = 0; m < deals.size(); ++m) {
    const std::size_t next = m + 1 < deals.size() ? deals[m + 1] : kept.Steps.size();
    for (std::size_t i = deals[m]; i < next; ++i) {
      EXPECT_EQ(kept.MonthStart(i), deals[m]) << i;
      EXPECT_EQ(kept.NextMonthStart(i), next) << i;
      EXPECT_EQ(kept.Steps[i].Month, static_cast<int>(m) + 1) << i;
    }
  }
  EXPECT_EQ(kept.MonthStart(0), 0u);
  EXPECT_EQ(kept.NextMonthStart(0), deals[0]);
}

std::string FirstLine(const std::string& log) { return log.substr(0, log.find('\n')); }

// The marks go on the game line only when they hold, once each, and the check reads them back;
// a mark written any other way is not one the game writes.
TEST(GameMarks, AreWrittenOnlyWhenTheyHoldAndReadBack) {
  const std::string log = PlayOne(5).log;
  EXPECT_EQ(MarkedGameLog(log, {}), log);
  EXPECT_EQ(MarkedGameLog("{\"ev\":\"deal\"}\n", {true, true}), "{\"ev\":\"deal\"}\n");
  struct Case {
    GameMarks marks;
    std::string ends;
  } const cases[] = {
      {{true, false}, "},\"practice\":true}"},
      {{false, true}, "},\"assisted\":true}"},
      {{true, true}, "},\"practice\":true,\"assisted\":true}"},
  };
  for (const Case& c : cases) {
    const std::string marked = MarkedGameLog(log, c.marks);
    EXPECT_TRUE(FirstLine(marked).ends_with(c.ends)) << FirstLine(marked);
    EXPECT_EQ(marked.substr(marked.find('\n')), log.substr(log.find('\n')));
    // Marked again, nothing changes; a mark added to a marked line goes beside the other.
    EXPECT_EQ(MarkedGameLog(marked, c.marks), marked);
    EXPECT_EQ(
        MarkedGameLog(MarkedGameLog(log, {c.marks.Practice, false}), {false, c.marks.Assisted}),
        marked);
    ReplayedGame kept;
    std::string why;
    ASSERT_TRUE(ReadKeptGame(marked, kept, why)) << why;
    EXPECT_EQ(kept.Marks, c.marks);
    GameLogSummary summary;
    EXPECT_TRUE(CheckGameLog(marked, summary, why)) << why;
  }
  const auto withGameLine = [&](const std::string& from, const std::string& to) {
    std::string l = log;
    l.replace(l.find(from), from.size(), to);
    return l;
  };
  struct Refused {
    const char* what;
    std::string text;
    std::string reason;
  } const refused[] = {
      {"a mark as false", withGameLine("\"seat0\"", "\"practice\":false,\"seat0\""), "false"},
      {"a mark as a number", withGameLine("\"seat0\"", "\"practice\":1,\"seat0\""),
       "bad game line"},
      {"a mark as text", withGameLine("\"seat0\"", "\"assisted\":\"true\",\"seat0\""),
       "bad game line"},
      {"a mark the game does not know", withGameLine("\"seat0\"", "\"hinted\":true,\"seat0\""),
       "bad game line"},
      {"true for a number", withGameLine("\"game\":1,", "\"game\":true,"), "bad game line"},
      {"true outside a game line",
       withGameLine("{\"ev\":\"oyakime\",", "{\"ev\":\"oyakime\",\"practice\":true,"),
       "bad oyakime line"},
  };
  for (const Refused& r : refused) {
    GameLogSummary summary;
    std::string why;
    EXPECT_FALSE(CheckGameLog(r.text, summary, why)) << r.what;
    EXPECT_NE(why.find(r.reason), std::string::npos) << r.what << ": " << why;
  }
}

TEST(ReplayedGame, RefusesAnythingButOneWholeGameWithItsLine) {
  const std::string log = PlayOne(9).log;
  const std::size_t lines = static_cast<std::size_t>(std::count(log.begin(), log.end(), '\n'));
  std::string wrongCard = log;
  {
    // The first hand card played named as another card.
    const std::size_t play = wrongCard.find("{\"ev\":\"play\"");
    const std::size_t card = wrongCard.find("\"card\":", play) + 7;
    const std::size_t end = wrongCard.find(',', card);
    const int was = std::stoi(wrongCard.substr(card, end - card));
    wrongCard.replace(card, end - card, std::to_string((was + 1) % kFudaCount));
  }
  const auto lineOf = [](const std::string& text, const std::string& what) {
    const std::size_t at = text.find(what);
    return static_cast<std::size_t>(std::count(text.begin(), text.begin() + at, '\n')) + 1;
  };
  struct Case {
    const char* what;
    std::string text;
    std::string why;
  } const cases[] = {
      {"an empty file", "", "line 1: no game in the log"},
      {"a game cut short", log.substr(0, log.rfind("{\"ev\":\"settle\"")),
       "line " + std::to_string(lines - 2) + ": the last game has no end line"},
      {"a card not in the hand", wrongCard,
       "line " + std::to_string(lineOf(wrongCard, "{\"ev\":\"play\"")) + ": not the card"},
      {"two games", log + log, "line " + std::to_string(lines + 1) + ": a second game"},
      {"an empty line after the end", log + "\n",
       "line " + std::to_string(lines + 1) + ": not a JSON object"},
      {"a deal after the end", log + log.substr(log.find("{\"ev\":\"deal\"")),
       "line " + std::to_string(lines + 1) + ": \"deal\" before a game line"},
      {"a line that is not JSON",
       log.substr(0, log.find('\n') + 1) + "oops\n" + log.substr(log.find('\n') + 1), "line 2: "},
  };
  for (const Case& c : cases) {
    ReplayedGame kept;
    kept.Lines = {"kept before"};
    std::string why;
    EXPECT_FALSE(ReadKeptGame(c.text, kept, why)) << c.what;
    EXPECT_TRUE(why.starts_with(c.why)) << c.what << ": " << why;
    // Nothing of a refused log is taken.
    EXPECT_EQ(kept.Lines, std::vector<std::string>{"kept before"}) << c.what;
    EXPECT_TRUE(kept.Steps.empty()) << c.what;
  }
}

// A practice game played on from a human's choice of a kept game: the rest of the game is played
// in the game's folder, never touching "Record" or the saved game, and kept whole, marked, in a
// file of its own that replays from the kept game's first line.
TEST(PracticeGame, IsPlayedToItsEndAndKeptMarkedWithoutTheRecords) {
  const Played played = PlayOne(13);
  ReplayedGame kept;
  std::string why;
  ASSERT_TRUE(ReadKeptGame(played.log, kept, why)) << why;
  // The third of the human's choices in month 4, after the computer players' turns.
  std::size_t at = kept.Steps.size();
  int seen = 0;
  for (std::size_t i = 0; i < kept.Steps.size() && at == kept.Steps.size(); ++i)
    if (kept.Steps[i].Month == 4 && kept.Steps[i].HumanChoice && ++seen == 3) at = i;
  ASSERT_LT(at, kept.Steps.size());

  testing::TempDir dir;
  SeededRandom random(99);
  SilentView view;
  Game game(view, random, dir.path(), 0.0);
  view.Attach(game);
  GameRecord record(game.Table(), game.Rules(), dir.path());
  game.SetEvents(&record);
  record.BeginPractice(kept.LogUpTo(at));
  ASSERT_TRUE(game.PlayOnFrom(kept.Steps[at].Table, kept.Rules, kept.SeenUpTo(at)));
  EXPECT_TRUE(game.Practice());
  ASSERT_EQ(game.Table().GameState, kStateHumanToPlay);
  EXPECT_EQ(game.Seen().Plays().size(), kept.SeenUpTo(at).Plays().size());
  // Never saved: the saved game stays whatever it is.
  EXPECT_TRUE(game.SaveGame().refused);
  while (game.Table().GameState == kStateHumanToPlay) {
    int slot = 0;
    while (game.Table().Players[0].Tefuda[slot] == kNoFuda) ++slot;
    game.OnTefudaDoubleClick(slot);
  }
  ASSERT_TRUE(game.SequenceEnded());
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "Record"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "Progress"));
  ASSERT_FALSE(record.LastGameFile().empty());
  std::ifstream in(record.LastGameFile(), std::ios::binary);
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ReplayedGame practice;
  ASSERT_TRUE(ReadKeptGame(file, practice, why)) << why;
  EXPECT_TRUE(practice.Marks.Practice);
  EXPECT_FALSE(practice.Marks.Assisted);
  EXPECT_EQ(FirstLine(file), FirstLine(MarkedGameLog(played.log, {true, false})));
  // The kept game's lines up to the choice, then the game played on.
  const std::string before = kept.LogUpTo(at);
  EXPECT_TRUE(file.starts_with(MarkedGameLog(before, {true, false})));
  EXPECT_GT(file.size(), before.size());
  EXPECT_EQ(practice.Steps[at].Table.BafudaCards, kept.Steps[at].Table.BafudaCards);

  // The next new game is an ordinary one again, its months in "Record".
  game.NewGame(DefaultRuleSet());
  EXPECT_FALSE(game.Practice());
  while (game.Table().GameState == kStateHumanToPlay && game.Table().TukiNo == 1) {
    int slot = 0;
    while (game.Table().Players[0].Tefuda[slot] == kNoFuda) ++slot;
    game.OnTefudaDoubleClick(slot);
  }
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "Record"));
}

}  // namespace
}  // namespace yamagara
