/*
 * Checks a game log by playing it again: a line is parsed, tested for its place in the game and
 * the ranges of its fields, then compared with what the rules give for the table so far.
 * GameLogCheck::Feed cuts the bytes into lines, LineReader makes a small tree of each, and Replay
 * refuses it or moves its own table on and tells the watcher and the events. The first refusal is
 * final. After the last bytes Finish must be called, for it alone notices a cut-off line or game.
 * ReplayGameInProgress instead accepts a game stopped at the human's turn.
 */
#include "files/game_log_check.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "files/game_log.h"
#include "model/half_turn.h"
#include "scoring/month_settlement.h"
#include "scoring/records.h"

namespace yamagara {
namespace {

// ---- one line as JSON: nlohmann's reader, with what the log never holds refused as it is read
// ----

struct Json {
  // True is the one value of a game line's marks; false is never written.
  enum class Kind { Number, String, Array, Object, True } kind = Kind::Number;
  std::int64_t number = 0;
  bool huge = false;  // a whole number beyond 64 bits: in no field's range
  std::string text;
  std::vector<Json> items;  // of an array; of an object, the values of `keys`
  std::vector<std::string> keys;

  // keys[i] names items[i], which holds because a value is added right after its key. An array has
  // no keys, so asking one for a member gives null. The pointer lives as long as this value does.
  const Json* Member(std::string_view name) const {
    for (std::size_t i = 0; i < keys.size(); ++i)
      if (keys[i] == name) return &items[i];
    return nullptr;
  }
  // Handlers compare this count with the number of members they look up by name. As a name cannot
  // occur twice, an equal count with every name found means there is no unknown member.
  std::size_t Members() const { return keys.size(); }
};

// The deepest the log nests (a game line's rules, YakuRule, a pair) and the most members an
// object of it has.
constexpr std::size_t kDeepest = 4;
constexpr std::size_t kMostMembers = 16;

// Builds the tree from the parser's callbacks. open_ is the stack of arrays and objects begun but
// not yet closed, root_ the finished line. A callback that returns false stops the parse, so a
// refused line is not read further.
class LineReader final : public nlohmann::json_sax<nlohmann::json> {
 public:
  // The line as one JSON value, or nothing with `why` saying what is wrong.
  std::optional<Json> Read(std::string_view line, std::string& why) {
    // One reader serves line after line, and a line refused halfway leaves containers open, so all
    // three are emptied first.
    open_.clear();
    root_.reset();
    error_.clear();
    const bool ok = nlohmann::json::sax_parse(line.begin(), line.end(), this);
    if (!ok || !root_) {
      // error_ is set by Refuse alone. When the parser itself finds the syntax wrong, parse_error
      // leaves it empty and the general text is used.
      why = error_.empty() ? "not a JSON object" : error_;
      return std::nullopt;
    }
    return std::move(root_);
  }

  bool null() override { return Refuse("null, which the log never holds"); }
  bool boolean(bool value) override {
    if (!value) return Refuse("false, which the log never holds");
    Json j;
    j.kind = Json::Kind::True;
    return Add(std::move(j));
  }
  bool number_integer(number_integer_t v) override {
    Json j;
    j.number = v;
    return Add(std::move(j));
  }
  // Whole numbers without a minus sign come here, negative ones to number_integer.
  // 9223372036854775808 is one more than int64_t holds, so it is marked huge instead of being
  // cast, and Number then refuses it.
  bool number_unsigned(number_unsigned_t v) override {
    Json j;
    if (v > static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max()))
      j.huge = true;
    else
      j.number = static_cast<std::int64_t>(v);
    return Add(std::move(j));
  }
  // The written form decides, not the value: 1.0 and 1e3 end up here and are refused too.
  bool number_float(number_float_t, const string_t&) override {
    return Refuse("a number that is not a whole number");
  }
  bool string(string_t& s) override {
    Json j;
    j.kind = Json::Kind::String;
    j.text = std::move(s);
    return Add(std::move(j));
  }
  bool binary(binary_t&) override { return Refuse("not a JSON object"); }
  bool start_object(std::size_t) override { return Open(Json::Kind::Object); }
  bool key(string_t& k) override {
    // A key comes only inside an object, so open_ is not empty and its last entry is that object.
    Json& object = open_.back();
    if (object.Members() == kMostMembers) return Refuse("an object with too many members");
    // Member finds the first match only, so a second value under the same name would go unnoticed
    // if it were let in.
    if (std::find(object.keys.begin(), object.keys.end(), k) != object.keys.end())
      return Refuse("a member named twice");
    object.keys.push_back(std::move(k));
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(Json::Kind::Array); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override {
    return false;
  }

 private:
  bool Refuse(const char* why) {
    error_ = why;
    return false;
  }
  bool Open(Json::Kind kind) {
    // The line's object, its rules, YakuRule and one pair make four open containers; a fifth is
    // refused before it is stored.
    if (open_.size() == kDeepest) return Refuse("nested deeper than the log ever is");
    Json j;
    j.kind = kind;
    open_.push_back(std::move(j));
    return true;
  }
  bool Close() {
    // Taken off the stack before it is added: Add then sees the container's parent on top, or an
    // empty stack when this was the outermost one.
    Json j = std::move(open_.back());
    open_.pop_back();
    return Add(std::move(j));
  }
  bool Add(Json&& j) {
    // With nothing open, j is the value of the whole line. A bare 7 or [1] is valid JSON, but no
    // line of a log.
    if (open_.empty()) {
      if (j.kind != Json::Kind::Object) return Refuse("not a JSON object");
      root_ = std::move(j);
      return true;
    }
    // An object's value follows its key.
    open_.back().items.push_back(std::move(j));
    return true;
  }

  std::vector<Json> open_;
  std::optional<Json> root_;
  std::string error_;
};

// Text from the log as it may be shown on a terminal: printable ASCII as it is, everything else
// as \xNN, and no more than the start of it.
std::string Quote(std::string_view s) {
  // Counts bytes of the input, not of the output: forty control characters come out as 160
  // characters between the quotes.
  constexpr std::size_t kShown = 40;
  std::string out = "\"";
  for (std::size_t i = 0; i < s.size() && i < kShown; ++i) {
    // Unsigned, so that a byte such as 0xe5 is 229 and prints as \xe5; as a negative char it would
    // be widened and print more digits than hex has room for.
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x7f) {
      out += static_cast<char>(c);
    } else {
      // A backslash, an x, two digits and the closing zero.
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    }
  }
  out += '"';
  if (s.size() > kShown) out += "...";
  return out;
}

// ---- reading fields: every number checked against the range of the type it is read into ----

template <typename T>
bool Number(const Json& v, T low, T high, T& out) {
  // The range is tested in 64 bits before the cast. Cast first, 65536 would become 0 in an int16_t
  // and pass. On failure out keeps its value.
  if (v.kind != Json::Kind::Number || v.huge || v.number < low || v.number > high) return false;
  out = static_cast<T>(v.number);
  return true;
}

template <typename T>
bool Int(const Json& obj, std::string_view name, T low, T high, T& out) {
  // A missing member, one of another kind and one out of range all give false, and the caller
  // names the line as a whole.
  const Json* v = obj.Member(name);
  return v && Number(*v, low, high, out);
}

template <typename T, std::size_t N>
bool Array(const Json& v, T low, T high, std::array<T, N>& out) {
  if (v.kind != Json::Kind::Array || v.items.size() != N) return false;
  // Items before the bad one are already in out, so its contents mean nothing after a false
  // return.
  for (std::size_t i = 0; i < N; ++i)
    if (!Number(v.items[i], low, high, out[i])) return false;
  return true;
}

template <typename T, std::size_t N>
bool Ints(const Json& obj, std::string_view name, T low, T high, std::array<T, N>& out) {
  const Json* v = obj.Member(name);
  return v && Array(*v, low, high, out);
}

template <typename T>
bool List(const Json& v, T low, T high, std::size_t most, std::vector<T>& out) {
  // The length is tested before out is sized, so a line cannot make it larger than most. An empty
  // list is accepted.
  if (v.kind != Json::Kind::Array || v.items.size() > most) return false;
  out.assign(v.items.size(), T{});
  for (std::size_t i = 0; i < out.size(); ++i)
    if (!Number(v.items[i], low, high, out[i])) return false;
  return true;
}

// The text belongs to obj and must not be used after it is gone; null stands for a missing member
// or one that is no string.
const std::string* Text(const Json& obj, std::string_view name) {
  const Json* v = obj.Member(name);
  return v && v->kind == Json::Kind::String ? &v->text : nullptr;
}

constexpr std::int16_t kInt16Low = std::numeric_limits<std::int16_t>::min();
constexpr std::int16_t kInt16High = std::numeric_limits<std::int16_t>::max();
using Scores = std::array<std::int16_t, kPlayerCount>;

// The rules as the game holds them in memory: every enabled column and the four rule flags -1 or
// 0, the points and the strengths as the "Rule" file gave them.
bool ReadRules(const Json& r, RuleSet& rules) {
  // The seven are YakuRule, the four flags below and the two strengths.
  if (r.kind != Json::Kind::Object || r.Members() != 7) return false;
  const Json* yaku = r.Member("YakuRule");
  if (!yaku || yaku->kind != Json::Kind::Array || yaku->items.size() != kDekiyakuKinds)
    return false;
  for (int n = 0; n < kDekiyakuKinds; ++n) {
    const Json& pair = yaku->items[n];
    // A pair is the enabled flag and the points, as in [-1,5]. kTrue is -1 and kFalse 0, so kTrue
    // is the lower bound here and for the flags below.
    if (pair.kind != Json::Kind::Array || pair.items.size() != 2 ||
        !Number<std::int16_t>(pair.items[0], kTrue, kFalse, rules.YakuRule[n].Enabled) ||
        !Number(pair.items[1], kInt16Low, kInt16High, rules.YakuRule[n].Points))
      return false;
  }
  const std::pair<const char*, std::int16_t*> flags[] = {{"YonmaiRule", &rules.YonmaiRule},
                                                         {"AmeSimaNagashi", &rules.AmeSimaNagashi},
                                                         {"FukeRule", &rules.FukeRule},
                                                         {"FukeSettlement", &rules.FukeSettlement}};
  for (const auto& [name, field] : flags)
    if (!Int<std::int16_t>(r, name, kTrue, kFalse, *field)) return false;
  return Int(r, "Com1Strength", kInt16Low, kInt16High, rules.Com1Strength) &&
         Int(r, "Com2Strength", kInt16Low, kInt16High, rules.Com2Strength);
}

// ---- the replay ----

// What the game writes next.
enum class Phase {
  NoGame,      // a game line
  DealerDraw,  // the dealer draw
  DealDue,     // the next month's deal
  YonmaiDue,   // four of a month on the dealt field, taken
  Playing,     // a hand card or its draw
  SettleDue,   // the month's settlement
  EndDue,      // the end of the game, after month 12
};

// The game as the accepted lines leave it. Line is the way in: InPlace tests the event against
// phase_, then one handler reads the fields, compares them with the table and rules, and moves
// phase_ on. A refusal can come after the table has been changed, as in Half, so nothing more may
// be replayed after one; GameLogCheck keeps to this with its failed flag.
class Replay {
 public:
  bool Line(const Json& j, std::string& why);

  Phase phase() const { return phase_; }
  const TableState& table() const { return t_; }
  const RuleSet& rules() const { return rules_; }
  const GameMarks& marks() const { return marks_; }
  // A hand card is next, and it is the human's.
  bool HumanToPlay() const {
    // Playing covers both halves of a turn; lastPlayer_ is -1 when no draw is owed, so a hand card
    // comes next.
    return phase_ == Phase::Playing && lastPlayer_ == -1 && NextPlayer() == kHuman;
  }
  GameLogSummary summary;
  GameEvents* events = nullptr;
  GameLogWatcher* watcher = nullptr;
  std::int64_t line = 0;  // the number of the line being replayed

 private:
  bool InPlace(const std::string& e, std::string& why) const;
  bool Game(const Json& j, std::string& why);
  bool OyaKime(const Json& j, std::string& why);
  bool Deal(const Json& j, std::string& why);
  bool Yonmai(const Json& j, std::string& why);
  bool Half(const Json& j, bool fromTefuda, std::string& why);
  bool Settle(const Json& j, std::string& why);
  bool End(const Json& j, std::string& why);

  // Turns go round from the dealer, one hand card and one draw each.
  int NextPlayer() const { return (t_.OyaNo + kYamafudaSlots - t_.YamafudaCount) % kPlayerCount; }

  Phase phase_ = Phase::NoGame;
  RuleSet rules_ = DefaultRuleSet();
  GameMarks marks_;
  TableState t_ = ClearedTable();
  int lastPlayer_ = -1;  // who played a hand card and is to draw
  // 0 from the game line to the first deal, which makes month 1 the only one that deal can have.
  int month_ = 0;
  // Set by the dealer draw for month 1 and by each settlement for the month after it.
  int nextOya_ = 0;  // the dealer the next deal must have
};

bool Replay::Line(const Json& j, std::string& why) {
  const std::string* ev = Text(j, "ev");
  // The comma operator sets why and then yields false. Every refusal has to set why, because
  // State::Whole judges a line by that text and not by the returned value.
  if (!ev) return why = "no \"ev\"", false;
  const std::string& e = *ev;
  static constexpr std::string_view kEvents[] = {"game", "oyakime", "deal",   "yonmai",
                                                 "play", "draw",    "settle", "end"};
  // Unknown names must be stopped here: InPlace and the dispatch below both take whatever is left
  // over for "end".
  if (std::find(std::begin(kEvents), std::end(kEvents), e) == std::end(kEvents))
    return why = "unknown event " + Quote(e), false;
  if (!InPlace(e, why)) return false;
  if (e == "game") return Game(j, why);
  if (e == "oyakime") return OyaKime(j, why);
  if (e == "deal") return Deal(j, why);
  if (e == "yonmai") return Yonmai(j, why);
  if (e == "play") return Half(j, true, why);
  if (e == "draw") return Half(j, false, why);
  if (e == "settle") return Settle(j, why);
  return End(j, why);
}

// Whether the game writes an `e` line here.
bool Replay::InPlace(const std::string& e, std::string& why) const {
  const auto refuse = [&](std::string text) {
    why = std::move(text);
    return false;
  };
  const std::string month = std::to_string(month_);
  // A case returns true for the event it expects, or a message that fits that phase; what breaks
  // out gets one of the general messages below the switch.
  switch (phase_) {
    case Phase::NoGame:
      return e == "game" || refuse("\"" + e + "\" before a game line");
    case Phase::DealerDraw:
      return e == "oyakime" || refuse("the dealer draw is missing");
    // Both halves pass here. Whether a hand card or a draw is due, and whose it is, is left to
    // Half.
    case Phase::Playing:
      if (e == "play" || e == "draw") return true;
      break;
    case Phase::DealDue:
      if (e == "deal") return true;
      if (e == "play" || e == "draw" || e == "yonmai")
        return refuse(month_ == 0 ? "\"" + e + "\" before a deal"
                                  : "\"" + e + "\" after month " + month + " was settled");
      if (e == "settle") return refuse("month " + month + " settled twice");
      break;
    case Phase::YonmaiDue:
      if (e == "yonmai") return true;
      return refuse("the four of a month on the dealt field were not taken");
    case Phase::SettleDue:
      if (e == "settle") return true;
      if (e == "play") return refuse("a hand card after the month was played out");
      if (e == "draw") return refuse("a draw from an empty stock");
      if (e == "deal") return refuse("a deal before month " + month + " was settled");
      if (e == "end") return refuse("the game ended before month " + month + " was settled");
      break;
    case Phase::EndDue:
      if (e == "end") return true;
      if (e == "deal") return refuse("months out of order: a deal after month 12");
      if (e == "settle") return refuse("month 12 settled twice");
      return refuse("\"" + e + "\" after month 12 was settled");
  }
  if (e == "game") return refuse("a game line before the last game ended");
  if (e == "oyakime") return refuse("a second dealer draw in one game");
  if (e == "yonmai") return refuse("no four of a month on the dealt field");
  if (e == "deal") return refuse("a deal before the month was played out");
  if (e == "settle") return refuse("a settlement before the month was played out");
  return refuse(month_ == 12 ? "the game ended before month 12 was played out"
                             : "the game ended before month 12");
}

bool Replay::Game(const Json& j, std::string& why) {
  std::int64_t number = 0;
  const std::string* seat0 = Text(j, "seat0");
  static constexpr std::string_view kSeats[] = {"human",  "ordinary", "child",
                                                "random", "master",   "beginner"};
  RuleSet rules;
  const Json* r = j.Member("rules");
  // The marks a game line may carry besides its four members, each only as true.
  GameMarks marks;
  // ev, game, seat0 and rules. Each mark found raises the number expected, so a line with both
  // marks must have six members and an unknown one is refused.
  std::size_t members = 4;
  for (const auto& [name, mark] :
       {std::pair{"practice", &marks.Practice}, std::pair{"assisted", &marks.Assisted}}) {
    const Json* v = j.Member(name);
    if (!v) continue;
    if (v->kind != Json::Kind::True) return why = "bad game line", false;
    *mark = true;
    ++members;
  }
  if (j.Members() != members || !Int<std::int64_t>(j, "game", 1, std::int64_t{1} << 53, number) ||
      !seat0 || std::find(std::begin(kSeats), std::end(kSeats), *seat0) == std::end(kSeats) || !r ||
      !ReadRules(*r, rules))
    return why = "bad game line", false;
  // Nothing is stored until the whole line has passed.
  rules_ = rules;
  marks_ = marks;
  // A log may hold several games one after another; the cleared table keeps an earlier one's
  // scores out of this one.
  t_ = ClearedTable();
  if (watcher) watcher->GameBegins(line, number, *seat0, rules_);
  phase_ = Phase::DealerDraw;
  month_ = 0;
  lastPlayer_ = -1;
  if (events) events->OnGameStart(rules_);
  return true;
}

bool Replay::OyaKime(const Json& j, std::string& why) {
  std::array<std::int16_t, 4> cards{};
  std::array<int, 3> picks{};
  int oya = 0;
  if (j.Members() != 4 || !Ints<std::int16_t>(j, "cards", 0, 3, cards) ||
      !Ints(j, "picks", 0, 3, picks) || !Int(j, "oya", 0, kPlayerCount - 1, oya))
    return why = "bad oyakime line", false;
  // Ints has kept the cards within 0 to 3, so they can index seen, and four of them without a
  // repeat are all four.
  std::array<bool, 4> seen{};
  for (const std::int16_t c : cards) {
    if (seen[c]) return why = "the dealer draw's cards are not the four of month 1", false;
    seen[c] = true;
  }
  if (picks[0] == picks[1] || picks[0] == picks[2] || picks[1] == picks[2])
    return why = "two players took the same card in the dealer draw", false;
  // The lowest card drawn makes the dealer. With cards [2,0,3,1] and picks [0,3,2] the players
  // hold 2, 1 and 3, so player 1 deals. No two can be equal, as both cards and picks were found
  // distinct.
  int lowest = 0;
  for (int p = 1; p < kPlayerCount; ++p)
    if (cards[picks[p]] < cards[picks[lowest]]) lowest = p;
  if (oya != lowest) return why = "the dealer is not the one the draw gives", false;
  t_.OyaKimeCards = cards;
  nextOya_ = oya;
  phase_ = Phase::DealDue;
  if (events) events->OnOyaKime(cards, picks, oya);
  return true;
}

bool Replay::Deal(const Json& j, std::string& why) {
  int month = 0, oya = 0;
  std::array<FudaNo, kFudaCount> deck{};
  if (j.Members() != 4 || !Int(j, "month", 1, 12, month) ||
      !Int(j, "oya", 0, kPlayerCount - 1, oya))
    return why = "bad deal line", false;
  const Json* d = j.Member("deck");
  if (!d || !Array<FudaNo>(*d, 0, kFudaCount - 1, deck))
    return why = "the deck is not the 48 cards", false;
  // As with the dealer draw: 48 numbers from 0 to 47 with no repeat must be the whole pack.
  std::array<bool, kFudaCount> seen{};
  for (const FudaNo c : deck) {
    if (seen[c]) return why = "the deck is not the 48 cards", false;
    seen[c] = true;
  }
  if (month != month_ + 1) return why = "months out of order", false;
  if (oya != nextOya_)
    return why = month == 1 ? "the first month's dealer is not the one the dealer draw gave"
                            : "the dealer is not the next dealer of the last settlement",
           false;
  // The month starts from the table of the running game, not from ClearedTable as a game line
  // does.
  t_ = MonthStartOf(t_);
  LayDeck(t_, deck);
  t_.TukiNo = static_cast<std::int16_t>(month);
  // Needed before the month's first turn: NextPlayer counts from the dealer, and Yonmai works out
  // the taker from it.
  t_.OyaNo = static_cast<std::int16_t>(oya);
  t_.GameState = kStateBusy;
  month_ = month;
  lastPlayer_ = -1;
  // Counted at the deal, so a month that is still being played is included.
  ++summary.Months;
  // Four of a month on the field make the yonmai line compulsory before any hand card; otherwise
  // the phase rules that line out.
  phase_ = FindDealtFour(t_).Count == 4 ? Phase::YonmaiDue : Phase::Playing;
  if (events) events->OnDeal(month, oya, deck);
  if (watcher) watcher->MonthDealt(line, t_);
  return true;
}

bool Replay::Yonmai(const Json& j, std::string& why) {
  int taker = 0;
  std::array<FudaNo, 4> cards{};
  if (j.Members() != 3 || !Int(j, "taker", 0, kPlayerCount - 1, taker) ||
      !Ints<FudaNo>(j, "cards", 0, kFudaCount - 1, cards))
    return why = "bad yonmai line", false;
  const BafudaMatch four = FindDealtFour(t_);
  // With YonmaiRule on, the dealer takes the four; with it off, the player BikiOf gives for the
  // dealer does.
  const int wanted = FlagIsOn(rules_.YonmaiRule) ? t_.OyaNo : BikiOf(t_.OyaNo);
  if (taker != wanted) return why = "the four cards went to the wrong player", false;
  // Compared slot by slot, so the line must list the cards in the order FindDealtFour gives, not
  // just the same four.
  for (int i = 0; i < 4; ++i)
    if (cards[i] != t_.BafudaCards[four.Slots[i]]) return why = "the four cards differ", false;
  TakeDealtFour(t_, taker, four);
  phase_ = Phase::Playing;
  if (events) events->OnYonmai(taker, cards);
  return true;
}

bool Replay::Half(const Json& j, bool fromTefuda, std::string& why) {
  int player = 0, slot = -1, to = 0;
  FudaNo card = 0;
  std::vector<FudaNo> took;
  const Json* t = j.Member("took");
  // ev, player, card, took and to make five; a hand card has its slot besides. Of these numbers to
  // alone may be -1.
  if (j.Members() != (fromTefuda ? 6u : 5u) || !Int(j, "player", 0, kPlayerCount - 1, player) ||
      !Int<FudaNo>(j, "card", 0, kFudaCount - 1, card) || !t ||
      !List<FudaNo>(*t, 0, kFudaCount - 1, 3, took) || !Int(j, "to", -1, kBafudaSlots - 1, to) ||
      (fromTefuda && !Int(j, "slot", 0, kTefudaSlots - 1, slot)))
    return why = "bad half-turn line", false;
  // A hand card is refused while a draw is owed, and a draw while none is. With lastPlayer_ 1, a
  // play gives true == true and is refused; a draw gives false == true and goes on.
  if (fromTefuda == (lastPlayer_ != -1)) return why = "a hand card and a draw out of turn", false;
  // With dealer 2 and one card gone from the stock, NextPlayer gives (2 + 1) % 3 = 0.
  if (fromTefuda && player != NextPlayer())
    return why = "player " + std::to_string(player) + " plays out of turn: it is player " +
                 std::to_string(NextPlayer()) + "'s",
           false;
  if (!fromTefuda && player != lastPlayer_) return why = "the draw is not the player's", false;
  if (fromTefuda && t_.Players[player].Tefuda[slot] != card)
    return why = "not the card in that place", false;
  HalfTurn plan = fromTefuda ? PlanTefudaPlay(t_, player, slot) : PlanYamafudaDraw(t_, player);
  // For a hand card the slot was compared above; for a draw this is the test that the logged card
  // is the one the stock gives.
  if (plan.Card != card) return why = "not the card in that place", false;
  if (plan.NeedsChoice()) {
    bool chosen = false;
    // When two field cards match, the rules do not settle which is taken, so the log decides: took
    // must name exactly one of the two. The size test in the condition also guards took[0].
    for (int i = 0; i < 2 && took.size() == 1 && !chosen; ++i)
      if (t_.BafudaCards[plan.Match.Slots[i]] == took[0])
        chosen = ChooseMatch(t_, plan, plan.Match.Slots[i]);
    if (!chosen) return why = "the card taken of two is neither of them", false;
  }
  // Made after the choice, so plan.Took already holds the chosen card. Order counts as well as
  // content.
  if (!std::equal(plan.Took.begin(), plan.Took.end(), took.begin(), took.end()) || plan.To != to)
    return why = "not what the card takes by the rules", false;
  // The watcher is given the table from before the half-turn; without one the copy is spared.
  const TableState before = watcher ? t_ : TableState{};
  ApplyHalfTurn(t_, plan);
  std::string inconsistent;
  if (!TableIsConsistent(t_, &inconsistent)) return why = inconsistent, false;
  if (watcher) watcher->HalfTurnPlayed(line, before, plan);
  // A hand card leaves its player owing a draw; a draw settles that, and the next hand card may
  // come.
  lastPlayer_ = fromTefuda ? player : -1;
  // The month is played out when the stock is empty, so only a settlement is accepted from here.
  if (t_.YamafudaCount == 0) phase_ = Phase::SettleDue;
  if (events) events->OnHalfTurn(plan);
  return true;
}

bool Replay::Settle(const Json& j, std::string& why) {
  int month = 0, nextOya = 0;
  Scores torifuda{}, score{}, total{};
  const std::string* mode = Text(j, "mode");
  const Json* made = j.Member("dekiyaku");
  std::array<std::vector<std::int16_t>, kPlayerCount> got;
  // The eight are ev, month, mode, torifuda, score, total, dekiyaku and nextoya.
  bool ok = j.Members() == 8 && Int(j, "month", 1, 12, month) &&
            Int(j, "nextoya", 0, kPlayerCount - 1, nextOya) && mode &&
            Ints(j, "torifuda", kInt16Low, kInt16High, torifuda) &&
            Ints(j, "score", kInt16Low, kInt16High, score) &&
            Ints(j, "total", kInt16Low, kInt16High, total) && made &&
            made->kind == Json::Kind::Array && made->items.size() == kPlayerCount;
  // ok comes first in the condition: made may be null or too short when the tests above failed.
  for (int p = 0; ok && p < kPlayerCount; ++p)
    ok = List<std::int16_t>(made->items[p], 0, kDekiyakuKinds - 1, kDekiyakuKinds, got[p]);
  if (!ok) return why = "bad settle line", false;
  if (month != month_) return why = "the settlement is not of the month played", false;
  // Works on the replay's own table and must come before the loop below, which reads the Dekiyaku
  // flags from it.
  const MonthSettlement m = SettleMonthScores(t_, rules_);
  if (*mode != SettlementModeName(m.Mode) || torifuda != m.Torifuda || score != m.Score ||
      total != m.Total)
    return why = "the settlement is not what the captured cards give", false;
  for (int p = 0; p < kPlayerCount; ++p) {
    // Built in ascending order, as GameLogWriter writes them, so the same numbers in another order
    // are refused.
    std::vector<std::int16_t> want;
    for (int n = 0; n < kDekiyakuKinds; ++n)
      if (t_.Players[p].Dekiyaku[n] == kTrue) want.push_back(static_cast<std::int16_t>(n));
    if (got[p] != want) return why = "the dekiyaku are not the ones made", false;
  }
  if (nextOya != NextOyaOf(m.Score, t_.OyaNo)) return why = "the next dealer is wrong", false;
  nextOya_ = nextOya;
  if (watcher) watcher->MonthSettled(line, t_, m.Score);
  phase_ = month_ == 12 ? Phase::EndDue : Phase::DealDue;
  if (events) events->OnSettle(m, nextOya);
  return true;
}

bool Replay::End(const Json& j, std::string& why) {
  Scores total{};
  std::array<int, kPlayerCount> placing{};
  if (j.Members() != 3 || !Ints(j, "total", kInt16Low, kInt16High, total) ||
      !Ints(j, "placing", 1, 4, placing))
    return why = "bad end line", false;
  Scores totals{};
  // The totals come from the replayed table, and the placings are worked out again from them, so
  // neither is taken from the line.
  for (int p = 0; p < kPlayerCount; ++p) totals[p] = t_.Players[p].GameScore;
  if (total != totals || placing != GamePlacings(totals))
    return why = "the end is not the last month's totals", false;
  if (watcher) watcher->GameEnds(line, totals);
  // Another game line may follow. Games goes up only here, which lets Finish tell a log with a
  // complete game from an empty one.
  phase_ = Phase::NoGame;
  ++summary.Games;
  summary.LastTotals = totals;
  if (events) events->OnGameEnd(totals, placing);
  return true;
}

}  // namespace

// ---- reading a log line by line ----

struct GameLogCheck::State {
  Replay replay;
  LineReader reader;
  std::string partial;     // the start of a line whose line feed has not come yet
  std::int64_t lines = 0;  // lines read whole
  bool failed = false;
  std::string why;

  // Returns false so that a caller can fail and return in one statement. Line numbers start at 1.
  bool Fail(std::int64_t line, const std::string& what) {
    failed = true;
    why = "line " + std::to_string(line) + ": " + what;
    return false;
  }
  bool TooLong() {
    return Fail(lines + 1, "longer than " + std::to_string(kLongestLogLine) + " bytes");
  }
  bool Whole(std::string_view line) {
    ++lines;
    // Set before the replay, since the watcher is given this number.
    replay.line = lines;
    std::string what;
    std::optional<Json> j = reader.Read(line, what);
    if (j) replay.Line(*j, what);
    // An empty what means that neither the reader nor the replay refused the line.
    return what.empty() || Fail(lines, what);
  }
  // The last line's number, or 1 for an empty log.
  std::int64_t Last() const { return std::max<std::int64_t>(lines, 1); }
};

GameLogCheck::GameLogCheck() : s_(std::make_unique<State>()) {}
// Defined here, where State is complete, as destroying it through its pointer requires.
GameLogCheck::~GameLogCheck() = default;

bool GameLogCheck::Feed(std::string_view bytes) {
  State& s = *s_;
  // The bytes may be cut anywhere. Fed "ab" and then "c\nd", the first call keeps "ab", the second
  // reads the line "abc" and keeps "d" for the next.
  while (!s.failed && !bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    const std::size_t length = end == std::string_view::npos ? bytes.size() : end;
    // Tested before anything is appended, so partial stays within kLongestLogLine even if no line
    // feed ever comes. The line feed itself is not counted.
    if (s.partial.size() + length > kLongestLogLine) return s.TooLong();
    if (end == std::string_view::npos) {
      s.partial.append(bytes);
      return true;
    }
    // A line that lies whole in bytes is read in place; only one spread over several calls is put
    // together in partial.
    if (s.partial.empty()) {
      s.Whole(bytes.substr(0, end));
    } else {
      s.partial.append(bytes.substr(0, end));
      s.Whole(s.partial);
      s.partial.clear();
    }
    bytes.remove_prefix(end + 1);
  }
  return !s.failed;
}

bool GameLogCheck::Finish() {
  State& s = *s_;
  if (s.failed) return false;
  // Comes before the phase test: an unread last line may be the very end line that test would
  // miss.
  if (!s.partial.empty()) return s.Fail(s.lines + 1, "the last line has no line feed");
  if (s.replay.phase() != Phase::NoGame) return s.Fail(s.Last(), "the last game has no end line");
  if (s.replay.summary.Games == 0) return s.Fail(s.Last(), "no game in the log");
  return true;
}

const std::string& GameLogCheck::Why() const { return s_->why; }
void GameLogCheck::SetEvents(GameEvents* events) { s_->replay.events = events; }
// This and the other references returned here point into the checker's state, change as more is
// fed and end with the checker.
const TableState& GameLogCheck::Table() const { return s_->replay.table(); }
const RuleSet& GameLogCheck::Rules() const { return s_->replay.rules(); }
const GameMarks& GameLogCheck::Marks() const { return s_->replay.marks(); }
const GameLogSummary& GameLogCheck::Summary() const { return s_->replay.summary; }
void GameLogCheck::Watch(GameLogWatcher* watcher) { s_->replay.watcher = watcher; }

bool CheckGameLog(std::string_view text, GameLogSummary& summary, std::string& why) {
  GameLogCheck check;
  // Finish is reached only if Feed accepted everything. On failure why is set and summary left
  // alone; on success it is the other way round.
  if (!check.Feed(text) || !check.Finish()) {
    why = check.Why();
    return false;
  }
  summary = check.Summary();
  return true;
}

bool ReplayGameInProgress(std::string_view log, TableState& table, RuleSet& rules,
                          std::string& why) {
  // Finish is not called, because it refuses a game without an end line; the tests that still
  // apply are made one by one below.
  GameLogCheck check;
  GameLogCheck::State& s = *check.s_;
  const auto fail = [&](std::int64_t line, const std::string& what) {
    s.Fail(line, what);
    why = s.why;
    return false;
  };
  if (!check.Feed(log)) return why = s.why, false;
  if (!s.partial.empty()) return fail(s.lines + 1, "the last line has no line feed");
  // Holds even if another game was begun after the finished one: the log must consist of the one
  // game in progress.
  if (s.replay.summary.Games > 0) return fail(s.Last(), "the log holds a finished game");
  if (s.replay.phase() == Phase::NoGame) return fail(s.Last(), "no game in the log");
  if (!s.replay.HumanToPlay())
    return fail(s.Last(), "the log does not stop where the human is to play a hand card");
  // Copied out after the last test, so a refused log leaves the caller's table and rules as they
  // were.
  table = s.replay.table();
  rules = s.replay.rules();
  return true;
}

}  // namespace yamagara
