// The log checker replays a log by the game's rules: whole seeded games pass, and each kind of
// fault a log can carry is refused with the line it is on.
#include "flow/game_log_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "flow/game.h"
#include "flow/game_log.h"
#include "flow/silent_view.h"

namespace yamagara {
namespace {

// Takes the first held card, and a random one of two field cards.
class Player : public SilentView {
 public:
  explicit Player(Random& r) : r_(r) {}
  int ChooseBafuda(const TableState&, int first, int second) override {
    return r_.Below(2) == 0 ? first : second;
  }

 private:
  Random& r_;
};

std::string LogOf(const RuleSet& rules, int games, std::uint64_t seed,
                  std::array<std::int16_t, kPlayerCount>* last = nullptr) {
  SeededRandom random(seed), choices(seed + 1);
  Player view(choices);
  Game game(view, random, ".", 0.0);
  game.SetKeepRecords(false);
  view.Attach(game);
  std::ostringstream out;
  GameLogWriter writer(game.Table(), "human", out);
  game.SetEvents(&writer);
  for (int g = 0; g < games; ++g) {
    game.NewGame(rules);
    while (game.Table().GameState == kStateHumanToPlay) {
      int slot = 0;
      while (game.Table().Players[0].Tefuda[slot] == kNoFuda) ++slot;
      game.OnTefudaDoubleClick(slot);
    }
  }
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
  for (const RuleSet& rules : {DefaultRuleSet(), amesima, noContest, noFuke}) {
    std::array<std::int16_t, kPlayerCount> totals{};
    const std::string log = LogOf(rules, 6, 21, &totals);
    GameLogSummary summary;
    std::string why;
    EXPECT_TRUE(CheckGameLog(log, summary, why)) << why;
    EXPECT_EQ(summary.Games, 6);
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
  while ((at = log.find("{\"ev\":\"" + ev + "\"", at)) != std::string::npos) {
    const std::size_t end = log.find('\n', at);
    const std::string line = log.substr(at, end - at);
    if (mustHave.empty() || line.find(mustHave) != std::string::npos) {
      const std::size_t v = line.find("\"" + key + "\":") + key.size() + 3;
      std::size_t e = v;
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
  return "";
}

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
    swapped = log.substr(0, firstPlay) + log.substr(secondLine, thirdLine - secondLine) +
              log.substr(firstPlay, secondLine - firstPlay) + log.substr(thirdLine);
  }
  std::string duplicate = "[0";
  for (int c = 0; c < 47; ++c) duplicate += "," + std::to_string(c);
  duplicate += "]";
  // The month-1 deck with its first card replaced: numbers that are a card only when cut to 32
  // bits.
  const auto firstCard = [&](const char* number) {
    return EditField(log, "deal", "deck", [&](const std::string& deck) {
      return "[" + std::string(number) + deck.substr(deck.find(','));
    });
  };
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
    EXPECT_NE(why.find(f.reason), std::string::npos) << f.what << ": " << why;
  }
}

}  // namespace
}  // namespace yamagara
