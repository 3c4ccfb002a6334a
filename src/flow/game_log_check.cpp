/*
 * Parses a log line by line into a small JSON tree and feeds it to a replay that keeps its own
 * table. CheckGameLog cuts the text at line feeds, Parser turns a line into a Json, and
 * Replay::Line hands it to the handler of its event. A handler bounds the fields it reads, works
 * out the same step with the shared model and scoring functions, and compares the two. State
 * carries over from line to line, so the events must come in the order a game makes them, and the
 * first disagreement ends the check.
 */
#include "flow/game_log_check.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "flow/game_log.h"
#include "model/half_turn.h"
#include "model/rules.h"
#include "model/table_state.h"
#include "scoring/month_settlement.h"
#include "scoring/records.h"

namespace yamagara {
namespace {

// ---- the little JSON the log is written in: objects, arrays, integers, plain strings ----

struct Json {
  // Tells which of the fields below holds the value; the others stay zero or empty.
  enum class Kind { Number, String, Array, Object } kind = Kind::Number;
  long long number = 0;
  std::string text;
  std::vector<Json> items;
  // std::less<> lets Member look up a string_view without building a std::string.
  std::map<std::string, Json, std::less<>> members;

  // Gives nullptr for an absent name, and also when this value is no object, since members is then
  // empty. The pointer holds only while this Json lives unchanged.
  const Json* Member(std::string_view name) const {
    const auto it = members.find(name);
    return it == members.end() ? nullptr : &it->second;
  }
};

// Recursive descent over one line, with at_ as the next unread character. No white space is
// skipped: {"a": 1} fails at the blank, where a value must begin.
class Parser {
 public:
  explicit Parser(std::string_view s) : s_(s) {}

  std::optional<Json> Whole() {
    std::optional<Json> v = Value(0);
    // Text left over after the value, as in {}x, makes the whole line bad.
    if (!v || at_ != s_.size()) return std::nullopt;
    return v;
  }

 private:
  std::optional<Json> Value(int depth) {
    // The outermost value has depth 0 and each nesting adds one, so a value at depth 9 is refused.
    // This bounds the recursion: a long run of [ cannot exhaust the stack.
    if (depth > 8 || at_ >= s_.size()) return std::nullopt;
    const char c = s_[at_];
    if (c == '{') return Object(depth);
    if (c == '[') return Array(depth);
    if (c == '"') return String();
    // Whatever opens with no bracket or quote must be a number, so true, false and null fail
    // there.
    return Number();
  }
  std::optional<Json> Object(int depth) {
    Json j;
    j.kind = Json::Kind::Object;
    ++at_;
    // The empty object is settled here because the loop demands a key on each round; for the same
    // reason a comma before the closing brace is refused.
    if (Eat('}')) return j;
    do {
      std::optional<Json> key = String();
      if (!key || !Eat(':')) return std::nullopt;
      std::optional<Json> v = Value(depth + 1);
      if (!v) return std::nullopt;
      // A key given twice keeps its last value.
      j.members[key->text] = std::move(*v);
    } while (Eat(','));
    if (!Eat('}')) return std::nullopt;
    return j;
  }
  std::optional<Json> Array(int depth) {
    Json j;
    j.kind = Json::Kind::Array;
    ++at_;
    if (Eat(']')) return j;
    do {
      std::optional<Json> v = Value(depth + 1);
      if (!v) return std::nullopt;
      j.items.push_back(std::move(*v));
    } while (Eat(','));
    if (!Eat(']')) return std::nullopt;
    return j;
  }
  std::optional<Json> String() {
    if (!Eat('"')) return std::nullopt;
    Json j;
    j.kind = Json::Kind::String;
    while (at_ < s_.size() && s_[at_] != '"') {
      if (s_[at_] == '\\') return std::nullopt;  // the log never escapes anything
      j.text += s_[at_++];
    }
    if (!Eat('"')) return std::nullopt;
    return j;
  }
  std::optional<Json> Number() {
    const std::size_t start = at_;
    // The limit of 12 characters counts the sign, so std::stoll below cannot overflow. Digits
    // beyond it stay unread, and the caller then refuses them, finding neither a comma, a closing
    // bracket nor the end of the line.
    if (at_ < s_.size() && s_[at_] == '-') ++at_;
    while (at_ < s_.size() && s_[at_] >= '0' && s_[at_] <= '9' && at_ - start < 12) ++at_;
    // Refuses an empty number and a lone minus sign, on which std::stoll would throw.
    if (at_ == start || (at_ == start + 1 && s_[start] == '-')) return std::nullopt;
    Json j;
    j.number = std::stoll(std::string(s_.substr(start, at_ - start)));
    return j;
  }
  // Moves on only when the next character is c, so a failed try leaves the position for another
  // one.
  bool Eat(char c) {
    if (at_ < s_.size() && s_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }

  std::string_view s_;
  std::size_t at_ = 0;
};

// ---- reading fields ----

bool Int(const Json& obj, std::string_view name, long long low, long long high, long long& out) {
  const Json* v = obj.Member(name);
  // The bounds are inclusive, and out is left alone on failure. Callers rely on the bounds when
  // they narrow the value or use it as an index.
  if (!v || v->kind != Json::Kind::Number || v->number < low || v->number > high) return false;
  out = v->number;
  return true;
}

// Checks that the items are numbers but not their range or count, which is left to the caller.
// After a false return, out may hold the first few items.
bool Ints(const Json& obj, std::string_view name, std::vector<long long>& out) {
  const Json* v = obj.Member(name);
  if (!v || v->kind != Json::Kind::Array) return false;
  out.clear();
  for (const Json& i : v->items) {
    if (i.kind != Json::Kind::Number) return false;
    out.push_back(i.number);
  }
  return true;
}

// Compares in long long rather than narrowing the logged value: 65541 would become 5 as a 16-bit
// number and pass for it.
template <std::size_t N>
bool SameInts(const std::vector<long long>& got, const std::array<std::int16_t, N>& want) {
  if (got.size() != N) return false;
  for (std::size_t i = 0; i < N; ++i)
    if (got[i] != want[i]) return false;
  return true;
}

// A false return can leave rules half overwritten; that does no harm here, since a bad game line
// ends the whole check.
bool ReadRules(const Json& game, RuleSet& rules) {
  const Json* r = game.Member("rules");
  if (!r || r->kind != Json::Kind::Object) return false;
  // The list must have one pair for each kind before the loop below indexes it by kind.
  const Json* yaku = r->Member("YakuRule");
  if (!yaku || yaku->kind != Json::Kind::Array || yaku->items.size() != kDekiyakuKinds)
    return false;
  for (int n = 0; n < kDekiyakuKinds; ++n) {
    const Json& pair = yaku->items[n];
    if (pair.kind != Json::Kind::Array || pair.items.size() != 2) return false;
    rules.YakuRule[n].Enabled = static_cast<std::int16_t>(pair.items[0].number);
    rules.YakuRule[n].Points = static_cast<std::int16_t>(pair.items[1].number);
  }
  long long v = 0;
  const std::pair<const char*, std::int16_t*> flags[] = {
      {"YonmaiRule", &rules.YonmaiRule},     {"AmeSimaNagashi", &rules.AmeSimaNagashi},
      {"FukeRule", &rules.FukeRule},         {"FukeSettlement", &rules.FukeSettlement},
      {"Com1Strength", &rules.Com1Strength}, {"Com2Strength", &rules.Com2Strength}};
  for (const auto& [name, field] : flags) {
    // These are the limits of std::int16_t, so the cast below keeps the value.
    if (!Int(*r, name, -32768, 32767, v)) return false;
    *field = static_cast<std::int16_t>(v);
  }
  return true;
}

// ---- the replay ----

class Replay {
 public:
  // A handler that returns false has put its reason in why, mostly through the comma operator: the
  // assignment runs, then false is returned. CheckGameLog looks at the text and not at the result,
  // so a new failure path must set why as well.
  bool Line(const Json& j, std::string& why);
  bool Finished() const { return !inGame_; }
  GameLogSummary summary;

 private:
  bool Game(const Json& j, std::string& why);
  bool Deal(const Json& j, std::string& why);
  bool Yonmai(const Json& j, std::string& why);
  bool Half(const Json& j, bool fromTefuda, std::string& why);
  bool Settle(const Json& j, std::string& why);
  bool End(const Json& j, std::string& why);

  bool inGame_ = false;
  // Set by the first deal of a game; until then t_ holds no dealt cards to replay on.
  bool dealt_ = false;
  int expected_ = 0;  // the line the game must write next: 0 any, 1 oyakime
  RuleSet rules_ = DefaultRuleSet();
  TableState t_ = ClearedTable();
  // The totals after the last settlement. They outlive t_, which is cleared at each deal.
  std::array<std::int16_t, kPlayerCount> totals_{};
  int lastPlayer_ = -1;  // who played a hand card and is to draw
  // The month last dealt, 0 before the first, so that the rule of one month after another also
  // makes a game begin with month 1.
  int month_ = 0;
};

bool Replay::Line(const Json& j, std::string& why) {
  const Json* ev = j.Member("ev");
  if (!ev || ev->kind != Json::Kind::String) return why = "no \"ev\"", false;
  const std::string& e = ev->text;
  // Tested before inGame_, since this is the event that sets it.
  if (e == "game") return Game(j, why);
  if (!inGame_) return why = "\"" + e + "\" before a game line", false;
  if (expected_ == 1 && e != "oyakime") return why = "the dealer draw is missing", false;
  if (e == "oyakime") {
    expected_ = 0;
    long long oya = 0;
    if (!Int(j, "oya", 0, 2, oya)) return why = "bad dealer", false;
    return true;
  }
  if (e == "deal") return Deal(j, why);
  if (!dealt_) return why = "\"" + e + "\" before a deal", false;
  if (e == "yonmai") return Yonmai(j, why);
  if (e == "play") return Half(j, true, why);
  if (e == "draw") return Half(j, false, why);
  if (e == "settle") return Settle(j, why);
  if (e == "end") return End(j, why);
  return why = "unknown event \"" + e + "\"", false;
}

bool Replay::Game(const Json& j, std::string& why) {
  if (inGame_) return why = "a game line before the last game ended", false;
  long long number = 0;
  if (!Int(j, "game", 1, 1LL << 40, number) || !ReadRules(j, rules_))
    return why = "bad game line", false;
  inGame_ = true;
  dealt_ = false;
  expected_ = 1;
  month_ = 0;
  totals_ = {};
  return true;
}

bool Replay::Deal(const Json& j, std::string& why) {
  long long month = 0, oya = 0;
  std::vector<long long> deck;
  if (!Int(j, "month", 1, 12, month) || !Int(j, "oya", 0, 2, oya) || !Ints(j, "deck", deck) ||
      deck.size() != kFudaCount)
    return why = "bad deal line", false;
  // After month 3 only month 4 will do; a repeated or skipped month is refused.
  if (month != month_ + 1) return why = "months out of order", false;
  if (dealt_ && t_.YamafudaCount != 0) return why = "a deal before the month was played out", false;
  std::array<bool, kFudaCount> seen{};
  std::array<FudaNo, kFudaCount> cards{};
  for (int i = 0; i < kFudaCount; ++i) {
    const long long c = deck[i];
    // The range is tested before seen is indexed. With the length already known to be kFudaCount,
    // no card out of range and none twice means that each card is there exactly once.
    if (c < 0 || c >= kFudaCount || seen[c]) return why = "the deck is not the 48 cards", false;
    seen[c] = true;
    cards[i] = static_cast<FudaNo>(c);
  }
  t_ = ClearedTable();
  // Clearing the table dropped the scores, and the month's settlement needs the totals so far to
  // reach its new ones.
  for (int p = 0; p < kPlayerCount; ++p) t_.Players[p].GameScore = totals_[p];
  LayDeck(t_, cards);
  t_.TukiNo = static_cast<std::int16_t>(month);
  t_.OyaNo = static_cast<std::int16_t>(oya);
  t_.GameState = kStateBusy;
  month_ = static_cast<int>(month);
  dealt_ = true;
  lastPlayer_ = -1;
  ++summary.Months;
  return true;
}

bool Replay::Yonmai(const Json& j, std::string& why) {
  long long taker = 0;
  std::vector<long long> cards;
  if (!Int(j, "taker", 0, 2, taker) || !Ints(j, "cards", cards) || cards.size() != 4)
    return why = "bad yonmai line", false;
  const BafudaMatch four = FindDealtFour(t_);
  if (four.Count != 4) return why = "no four of a month on the dealt field", false;
  // With the rule on the dealer takes the four, otherwise the player BikiOf names for that dealer.
  const int wanted = rules_.YonmaiRule == kTrue ? t_.OyaNo : BikiOf(t_.OyaNo);
  if (taker != wanted) return why = "the four cards went to the wrong player", false;
  for (int i = 0; i < 4; ++i)
    if (cards[i] != t_.BafudaCards[four.Slots[i]]) return why = "the four cards differ", false;
  // Comes after the comparison, which still has to find the four cards in their field slots.
  TakeDealtFour(t_, static_cast<int>(taker), four);
  return true;
}

bool Replay::Half(const Json& j, bool fromTefuda, std::string& why) {
  long long player = 0, slot = -1, card = 0, to = 0;
  std::vector<long long> took;
  if (!Int(j, "player", 0, 2, player) || !Int(j, "card", 0, kFudaCount - 1, card) ||
      !Ints(j, "took", took) || !Int(j, "to", -1, kBafudaSlots - 1, to) ||
      (fromTefuda && !Int(j, "slot", 0, kTefudaSlots - 1, slot)))
    return why = "bad half-turn line", false;
  // A hand card is due when lastPlayer_ is -1, a draw when it is not. A play while player 1 still
  // has to draw gives true == true and is refused; a draw with nobody waiting gives false == false
  // and is refused too.
  if (fromTefuda == (lastPlayer_ != -1)) return why = "a hand card and a draw out of turn", false;
  if (!fromTefuda && player != lastPlayer_) return why = "the draw is not the player's", false;
  if (!fromTefuda && t_.YamafudaCount == 0) return why = "a draw from an empty stock", false;
  const int p = static_cast<int>(player);
  // The half turn is planned from the replay's own table, and applied only after the logged card,
  // captures and destination have agreed with the plan.
  HalfTurn plan =
      fromTefuda ? PlanTefudaPlay(t_, p, static_cast<int>(slot)) : PlanYamafudaDraw(t_, p);
  if (plan.Card != card) return why = "not the card in that place", false;
  // When the card matches two field cards, the rules leave the choice open, so the log decides:
  // its single taken card must lie in one of the two slots, and that slot completes the plan. The
  // size is tested before took[0] is read.
  if (plan.NeedsChoice()) {
    bool chosen = false;
    for (int i = 0; i < 2 && took.size() == 1 && !chosen; ++i)
      if (t_.BafudaCards[plan.Match.Slots[i]] == took[0])
        chosen = ChooseMatch(t_, plan, plan.Match.Slots[i]);
    if (!chosen) return why = "the card taken of two is neither of them", false;
  }
  const std::vector<long long> planned(plan.Took.begin(), plan.Took.end());
  if (planned != took || plan.To != to) return why = "not what the card takes by the rules", false;
  ApplyHalfTurn(t_, plan);
  std::string inconsistent;
  if (!TableIsConsistent(t_, &inconsistent)) return why = inconsistent, false;
  // A play leaves its player waiting to draw; a draw clears that, so the next line may be a hand
  // card.
  lastPlayer_ = fromTefuda ? p : -1;
  return true;
}

bool Replay::Settle(const Json& j, std::string& why) {
  long long month = 0, nextOya = 0;
  std::vector<long long> torifuda, score, total;
  const Json* mode = j.Member("mode");
  const Json* made = j.Member("dekiyaku");
  if (!Int(j, "month", 1, 12, month) || !Int(j, "nextoya", 0, 2, nextOya) || !mode ||
      !Ints(j, "torifuda", torifuda) || !Ints(j, "score", score) || !Ints(j, "total", total) ||
      !made || made->kind != Json::Kind::Array || made->items.size() != kPlayerCount)
    return why = "bad settle line", false;
  // The month is over when the stock is empty and no player still has to draw.
  if (month != month_ || t_.YamafudaCount != 0 || lastPlayer_ != -1)
    return why = "a settlement before the month was played out", false;
  // Must run before the loop below, because the settlement sets the dekiyaku flags read there.
  const MonthSettlement m = SettleMonthScores(t_, rules_);
  if (mode->text != SettlementModeName(m.Mode) || !SameInts(torifuda, m.Torifuda) ||
      !SameInts(score, m.Score) || !SameInts(total, m.Total))
    return why = "the settlement is not what the captured cards give", false;
  // The logged numbers must be in ascending order, as the flags are walked: with kinds 2 and 5
  // made, [2,5] passes and [5,2] does not.
  for (int p = 0; p < kPlayerCount; ++p) {
    std::vector<long long> want;
    for (int n = 0; n < kDekiyakuKinds; ++n)
      if (t_.Players[p].Dekiyaku[n] == kTrue) want.push_back(n);
    std::vector<long long> got;
    for (const Json& n : made->items[p].items) got.push_back(n.number);
    if (got != want) return why = "the dekiyaku are not the ones made", false;
  }
  if (nextOya != NextOyaOf(m.Score, t_.OyaNo)) return why = "the next dealer is wrong", false;
  // Kept for the next deal and for the end line.
  totals_ = m.Total;
  return true;
}

bool Replay::End(const Json& j, std::string& why) {
  std::vector<long long> total, placing;
  if (!Ints(j, "total", total) || !Ints(j, "placing", placing)) return why = "bad end line", false;
  if (month_ != 12 || t_.YamafudaCount != 0) return why = "the game ended before month 12", false;
  const std::array<int, 3> places = GamePlacings(totals_);
  std::array<std::int16_t, 3> wantPlaces{};
  // Narrowed because SameInts compares against 16-bit arrays.
  for (int p = 0; p < 3; ++p) wantPlaces[p] = static_cast<std::int16_t>(places[p]);
  if (!SameInts(total, totals_) || !SameInts(placing, wantPlaces))
    return why = "the end is not the last month's totals", false;
  inGame_ = false;
  ++summary.Games;
  summary.LastTotals = totals_;
  return true;
}

}  // namespace

bool CheckGameLog(std::string_view text, GameLogSummary& summary, std::string& why) {
  Replay replay;
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    // A last line without its line feed may have been cut short, so it is refused even if it would
    // parse.
    if (end == std::string_view::npos) return why = "the last line has no line feed", false;
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    ++number;
    std::optional<Json> j = Parser(line).Whole();
    std::string what;
    if (!j || j->kind != Json::Kind::Object)
      what = "not a JSON object";
    else
      replay.Line(*j, what);
    // An empty line ends up here too, as it is not a JSON object.
    if (!what.empty()) {
      why = "line " + std::to_string(number) + ": " + what;
      return false;
    }
  }
  if (!replay.Finished()) return why = "the last game has no end line", false;
  // An empty text passes through the loop and Finished, and is caught here.
  if (replay.summary.Games == 0) return why = "no game in the log", false;
  // The caller's summary is written only on success.
  summary = replay.summary;
  return true;
}

}  // namespace yamagara
