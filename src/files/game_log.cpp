/*
 * Turns the events of a game into JSON text: each handler builds its line as one string and hands
 * it to Line, which adds the line feed and writes it to the current output. Members are put out in
 * a fixed order, and MarkedGameLog depends on that, since it recognises a game line by its exact
 * first characters. The table is read in one place, the settlement, for the dekiyaku flags; it
 * must therefore outlive the writer and still hold the settled month's flags when OnSettle is
 * called.
 */
#include "files/game_log.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace yamagara {
namespace {

template <typename Range>
void AppendList(std::string& out, const Range& values) {
  // A comma goes before each value but the first, so three values give [3,0,12] and an empty range
  // gives [].
  out += '[';
  bool first = true;
  for (const auto v : values) {
    if (!first) out += ',';
    first = false;
    out += std::to_string(v);
  }
  out += ']';
}

}  // namespace

// The names are part of the log's format: the checker compares a settle line's mode with them, so
// a changed name makes logs already written fail.
std::string_view SettlementModeName(SettlementMode m) {
  switch (m) {
    case SettlementMode::Fuke:
      return "fuke";
    case SettlementMode::NoContest:
      return "nocontest";
    case SettlementMode::AmeSima:
      return "amesima";
    case SettlementMode::Ordinary:
      return "ordinary";
  }
  return "";
}

std::string MarkedGameLog(std::string_view log, GameMarks marks) {
  std::string out(log);
  constexpr std::string_view kGameLine = "{\"ev\":\"game\",";
  if (!log.starts_with(kGameLine)) return out;
  const std::size_t end = std::min(log.find('\n'), log.size());
  const std::string_view line = log.substr(0, end);
  if (!line.ends_with('}')) return out;
  std::string added;
  const std::pair<bool, std::string_view> wanted[] = {{marks.Practice, ",\"practice\":true"},
                                                      {marks.Assisted, ",\"assisted\":true"}};
  for (const auto& [on, member] : wanted)
    if (on && line.find(member) == std::string_view::npos) added += member;
  // end - 1 is the place of the last brace. A game line ends in "}}", the rules' brace and its
  // own, so the marks land between the two, as members of the line and not of the rules.
  out.insert(end - 1, added);
  return out;
}

GameLogWriter::GameLogWriter(const TableState& table, std::string seat0, std::ostream& out)
    : table_(table), seat0_(std::move(seat0)), out_(&out) {}

void GameLogWriter::Line(const std::string& s) { *out_ << s << '\n'; }

void GameLogWriter::OnGameStart(const RuleSet& rules) {
  // Raised before the line is built: the first game is 1, and after SetGamesWritten(4) the next is
  // 5.
  ++games_;
  std::string s = "{\"ev\":\"game\",\"game\":" + std::to_string(games_) + ",\"seat0\":\"" + seat0_ +
                  "\",\"rules\":{\"YakuRule\":[";
  for (int n = 0; n < kDekiyakuKinds; ++n) {
    if (n) s += ',';
    s += '[' + std::to_string(rules.YakuRule[n].Enabled) + ',' +
         std::to_string(rules.YakuRule[n].Points) + ']';
  }
  s += "],\"YonmaiRule\":" + std::to_string(rules.YonmaiRule) +
       ",\"AmeSimaNagashi\":" + std::to_string(rules.AmeSimaNagashi) +
       ",\"FukeRule\":" + std::to_string(rules.FukeRule) +
       ",\"FukeSettlement\":" + std::to_string(rules.FukeSettlement) +
       ",\"Com1Strength\":" + std::to_string(rules.Com1Strength) +
       ",\"Com2Strength\":" + std::to_string(rules.Com2Strength) + "}}";
  Line(s);
}

void GameLogWriter::OnOyaKime(const std::array<std::int16_t, 4>& cards,
                              const std::array<int, 3>& picks, int oya) {
  std::string s = "{\"ev\":\"oyakime\",\"cards\":";
  AppendList(s, cards);
  s += ",\"picks\":";
  AppendList(s, picks);
  s += ",\"oya\":" + std::to_string(oya) + "}";
  Line(s);
}

void GameLogWriter::OnDeal(int month, int oya, const std::array<FudaNo, kFudaCount>& deck) {
  std::string s = "{\"ev\":\"deal\",\"month\":" + std::to_string(month) +
                  ",\"oya\":" + std::to_string(oya) + ",\"deck\":";
  AppendList(s, deck);
  Line(s + "}");
}

void GameLogWriter::OnYonmai(int taker, const std::array<FudaNo, 4>& cards) {
  std::string s = "{\"ev\":\"yonmai\",\"taker\":" + std::to_string(taker) + ",\"cards\":";
  AppendList(s, cards);
  Line(s + "}");
}

void GameLogWriter::OnHalfTurn(const HalfTurn& turn) {
  // A hand card's line has a slot and a draw's has none; the checker expects six members in the
  // one and five in the other.
  std::string s = turn.FromTefuda ? "{\"ev\":\"play\",\"player\":" + std::to_string(turn.Player) +
                                        ",\"slot\":" + std::to_string(turn.Slot)
                                  : "{\"ev\":\"draw\",\"player\":" + std::to_string(turn.Player);
  s += ",\"card\":" + std::to_string(turn.Card) + ",\"took\":";
  AppendList(s, turn.Took);
  s += ",\"to\":" + std::to_string(turn.To) + "}";
  Line(s);
}

void GameLogWriter::OnSettle(const MonthSettlement& m, int nextOya) {
  std::string s = "{\"ev\":\"settle\",\"month\":" + std::to_string(m.SettledMonth) +
                  ",\"mode\":\"" + std::string(SettlementModeName(m.Mode)) + "\",\"torifuda\":";
  AppendList(s, m.Torifuda);
  s += ",\"score\":";
  AppendList(s, m.Score);
  s += ",\"total\":";
  AppendList(s, m.Total);
  s += ",\"dekiyaku\":[";
  for (int p = 0; p < kPlayerCount; ++p) {
    if (p) s += ',';
    std::vector<int> made;
    // The numbers come out ascending, with an empty list for a player who made none, as in
    // [[0,4],[],[7]]; the checker compares them in this order.
    for (int n = 0; n < kDekiyakuKinds; ++n)
      if (table_.Players[p].Dekiyaku[n] == kTrue) made.push_back(n);
    AppendList(s, made);
  }
  s += "],\"nextoya\":" + std::to_string(nextOya) + "}";
  Line(s);
}

void GameLogWriter::OnGameEnd(const std::array<std::int16_t, kPlayerCount>& totals,
                              const std::array<int, kPlayerCount>& placings) {
  std::string s = "{\"ev\":\"end\",\"total\":";
  AppendList(s, totals);
  s += ",\"placing\":";
  AppendList(s, placings);
  Line(s + "}");
}

}  // namespace yamagara
