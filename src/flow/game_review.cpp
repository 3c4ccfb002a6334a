/*
 * Values the choices seat 0 made in logged games and sums up what they cost. ReviewGameLog runs
 * the log through GameLogCheck twice: once to be sure that it is sound, then with a Collector
 * watching, which stores a Position for each real choice. When a game ends, the Collector hands
 * its positions to a callback that values them on several threads, summarises the months and
 * passes the game on. The input must be seekable, since it is read from the start both times.
 * ChoiceJson and GameSummaryJson turn the results into lines of text.
 */
#include "flow/game_review.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>

#include "computer/master_choice.h"
#include "computer/yaku_tracking.h"
#include "files/game_log_check.h"

namespace yamagara {
namespace {

constexpr int kReviewedSeat = 0;

// One choice as seat 0 met it, to be valued once its game has replayed.
struct Position {
  std::int64_t Line = 0;
  int Month = 0;
  int Half = 0;
  bool FieldChoice = false;
  // The table before the half turn, with the yaku priority and status already built for the game's
  // rules.
  TableState Before;
  HalfTurn Plan;       // of a field choice: the half turn before its choice
  int ChosenSlot = 0;  // the hand slot played, or the field slot taken
  // The hand plays seen before this choice, shared between positions that have the same ones.
  std::shared_ptr<const SeenPlays> Seen;
};

// The seed of a choice's deals, from what seat 0 sees there: the same choice is valued on the
// same deals wherever the cards it cannot see lie.
std::uint64_t SeedOf(const Position& p) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  const auto mix = [&h](std::int64_t v) {
    h ^= static_cast<std::uint64_t>(v);
    h *= 0x100000001b3ULL;
  };
  // Mixed in are seat 0's hand, the field, the captured cards and scores of the three players, and
  // the size of the stock. The other hands and the order of the stock stay out, so they cannot
  // change the seed.
  const TableState& t = p.Before;
  for (const FudaNo f : t.Players[kReviewedSeat].Tefuda) mix(f);
  for (const FudaNo f : t.BafudaCards) mix(f);
  for (const PlayerRecord& r : t.Players) {
    for (const FudaNo f : r.Hikari) mix(f);
    for (const FudaNo f : r.Tane) mix(f);
    for (const FudaNo f : r.Tanzaku) mix(f);
    for (const FudaNo f : r.Kasu) mix(f);
    mix(r.GameScore);
  }
  mix(t.YamafudaCount);
  mix(t.TukiNo);
  mix(t.OyaNo);
  // A hand choice gives 0 and a field choice 1 plus its card, so card 0 still differs from a hand
  // choice. Playing a card and then choosing its match thus get different seeds from the same
  // table.
  mix(p.FieldChoice ? 1 + p.Plan.Card : 0);
  SearchRandom r(h);
  return r.Next();
}

// Gathers one game at a time. The tables it is shown are copied, because the valuing waits until
// the game has ended.
class Collector final : public GameLogWatcher {
 public:
  // Only a reference is kept, so the function object must outlive the collector; a lambda passed
  // directly would become a temporary that is gone after this line.
  explicit Collector(const std::function<void(ReviewedGame&, std::vector<Position>&)>& done)
      : done_(done) {}

  void GameBegins(std::int64_t line, std::int64_t game, const std::string& seat0,
                  const RuleSet& rules) override {
    game_ = {};
    game_.Game = game;
    game_.Line = line;
    game_.Seat0 = seat0;
    rules_ = rules;
    positions_.clear();
  }
  void MonthDealt(std::int64_t, const TableState& t) override {
    seen_.Clear();
    month_ = t.TukiNo;
    half_ = 0;
  }
  void HalfTurnPlayed(std::int64_t line, const TableState& before,
                      const HalfTurn& played) override {
    // Counts the half turns of the three players, so the first of a month is 1.
    ++half_;
    TableState t = before;
    BuildYakuPriority(t, rules_);
    ResetYakuStatus(t);
    if (played.Player == kReviewedSeat) {
      int cards = 0;
      for (const FudaNo f : t.Players[kReviewedSeat].Tefuda) cards += f != kNoFuda;
      // The last card in the hand leaves nothing to choose.
      if (played.FromTefuda && cards > 1) Add(line, t, false, {}, played.Slot);
      // A single hand play can add two positions, the card played and the field card taken, with
      // the same line and half. The plan is made anew because the one in played already holds the
      // choice.
      if (played.Match.Count == 2)
        Add(line, t, true,
            played.FromTefuda ? PlanTefudaPlay(t, kReviewedSeat, played.Slot)
                              : PlanYamafudaDraw(t, kReviewedSeat),
            played.Chosen);
    }
    if (played.FromTefuda) {
      // Recorded after the positions are added, so that a choice does not count its own play as
      // seen. Dropping shared_ makes the next position copy the longer record.
      seen_.Record(t, played.Player, played.Slot);
      shared_.reset();
    }
  }
  void MonthSettled(std::int64_t, const TableState&,
                    const std::array<std::int16_t, kPlayerCount>& score) override {
    ReviewedMonth m;
    m.Month = month_;
    m.Result = score[kReviewedSeat];
    game_.Months.push_back(m);
  }
  void GameEnds(std::int64_t, const std::array<std::int16_t, kPlayerCount>& total) override {
    game_.Final = total[kReviewedSeat];
    done_(game_, positions_);
  }

  const RuleSet& rules() const { return rules_; }

 private:
  void Add(std::int64_t line, const TableState& t, bool field, const HalfTurn& plan, int chosen) {
    // Copied when first needed, so half turns without a choice for seat 0 cost no copy.
    if (!shared_) shared_ = std::make_shared<const SeenPlays>(seen_);
    Position p;
    p.Line = line;
    p.Month = month_;
    p.Half = half_;
    p.FieldChoice = field;
    p.Before = t;
    p.Plan = plan;
    p.ChosenSlot = chosen;
    p.Seen = shared_;
    positions_.push_back(std::move(p));
  }

  const std::function<void(ReviewedGame&, std::vector<Position>&)>& done_;
  ReviewedGame game_;
  RuleSet rules_ = DefaultRuleSet();
  std::vector<Position> positions_;
  SeenPlays seen_;
  std::shared_ptr<const SeenPlays>
      shared_;  // `seen_` as the positions since its last play share it
  int month_ = 0;
  int half_ = 0;
};

ReviewedChoice Value(const Position& p, const RuleSet& rules, const ReviewSettings& settings,
                     const std::atomic<bool>* cancel) {
  ReviewedChoice c;
  c.Line = p.Line;
  c.Month = p.Month;
  c.Half = p.Half;
  c.FieldChoice = p.FieldChoice;
  const SeatStrengths seats = SeatStrengthsOf(rules);
  OptionValueSettings values = settings.Values;
  // Lets a cancel stop the valuing of a single choice, not just the step to the next.
  values.Cancel = cancel;
  c.Values = p.FieldChoice ? FieldOptionValues(p.Before, rules, p.Plan, seats, p.Seen.get(),
                                               SeedOf(p), values)
                           : HandOptionValues(p.Before, rules, kReviewedSeat, seats, p.Seen.get(),
                                              SeedOf(p), values);
  // ChosenSlot names a slot while Chosen is an index into the options, so it has to be looked up
  // before ChosenOption is used.
  for (int i = 0; i < c.Values.Count; ++i)
    if (c.Values.Options[i].Slot == p.ChosenSlot) c.Chosen = i;
  const OptionValue& chosen = c.ChosenOption();
  c.Mark = MarkOfLoss(chosen.Loss, chosen.LossError, settings.Thresholds);
  return c;
}

// The month figures from the choices: what was given away, and the luck beside it.
void Summarize(ReviewedGame& game) {
  game.GivenAway = 0;
  game.Luck = 0;
  for (ReviewedMonth& m : game.Months) {
    m.GivenAway = 0;
    bool first = true;
    // Stands when the month has no choice of seat 0, and makes its luck 0.
    m.Expected = m.Result;
    for (const ReviewedChoice& c : game.Choices) {
      if (c.Month != m.Month) continue;
      // The best option's points at the first choice are what the month promised before seat 0
      // gave anything away.
      if (first) m.Expected = c.BestOption().Points;
      first = false;
      m.GivenAway += c.ChosenOption().Loss;
    }
    // Whatever the losses do not explain is luck. With 10 expected, a result of 4 and 5 given
    // away, luck is 4 - 10 + 5 = -1.
    m.Luck = m.Result - m.Expected + m.GivenAway;
    game.GivenAway += m.GivenAway;
    game.Luck += m.Luck;
  }
}

std::string Fixed(double v) {
  // -0.004 would print with a minus sign and becomes 0, while -0.006 stays and prints as -0.01.
  if (std::fabs(v) < 0.005) v = 0;  // never a "-0.00"
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", v);
  return text;
}

}  // namespace

std::string_view ChoiceMarkName(ChoiceMark mark) {
  switch (mark) {
    case ChoiceMark::Best:
      return "best";
    case ChoiceMark::Inexact:
      return "inexact";
    case ChoiceMark::Dubious:
      return "疑問手";
    case ChoiceMark::Blunder:
      return "悪手";
  }
  return "best";
}

ChoiceMark MarkOfLoss(double loss, double lossError, const ReviewThresholds& thresholds) {
  // Comes first, so a loss within its own uncertainty is no mistake however large. With Noise 2
  // and an error of 1.5, a loss of 3 is still Best, even if Dubious begins at 2.
  if (loss <= thresholds.Noise * lossError) return ChoiceMark::Best;
  // Tested before Dubious, which would otherwise take the larger losses as well.
  if (loss >= thresholds.Blunder) return ChoiceMark::Blunder;
  if (loss >= thresholds.Dubious) return ChoiceMark::Dubious;
  return ChoiceMark::Inexact;
}

ReviewOutcome ReviewGameLog(std::istream& in, const ReviewSettings& settings,
                            const std::function<void(const ReviewedGame&)>& each, std::string& why,
                            const ReviewControl& control) {
  const auto cancelled = [&control] {
    // Relaxed order is enough, as no other data is handed over through the flag.
    return control.Cancel != nullptr && control.Cancel->load(std::memory_order_relaxed);
  };
  std::array<char, 1 << 16> buffer{};
  const auto feed = [&](GameLogCheck& check) {
    // The first pass ends with the stream in a failed state, in which seekg would not move it.
    in.clear();
    in.seekg(0);
    if (!in) return why = "the log cannot be read", false;
    while (in) {
      in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
      if (in.bad()) return why = "the log cannot be read", false;
      // The last read usually falls short and fails the stream, but gcount still gives the bytes
      // that came, and they are fed before the loop ends.
      if (!check.Feed({buffer.data(), static_cast<std::size_t>(in.gcount())}))
        return why = check.Why(), false;
      // Leaves why alone; the callers ask cancelled() again to tell this from a bad log.
      if (cancelled()) return false;
    }
    if (!check.Finish()) return why = check.Why(), false;
    return true;
  };
  {
    // The whole log is checked before anything is valued, so a fault in a late game is found
    // before long work is spent on the early ones.
    GameLogCheck check;
    if (!feed(check)) return cancelled() ? ReviewOutcome::Cancelled : ReviewOutcome::Refused;
  }

  // Once set, the remaining games in the log are passed over.
  bool stopped = false;
  // The callback has to exist before the collector whose rules it reads, so it goes through this
  // pointer, set before the second pass begins.
  const RuleSet* rules = nullptr;
  const std::function<void(ReviewedGame&, std::vector<Position>&)> review =
      [&](ReviewedGame& game, std::vector<Position>& positions) {
        if (stopped) return;
        const int total = static_cast<int>(positions.size());
        // Sized before the threads start, so each result has its own place and needs no lock.
        game.Choices.assign(positions.size(), {});
        std::atomic<int> next{0};
        int done = 0;
        std::mutex progress;
        const auto work = [&] {
          // fetch_add hands out each index once, whichever thread asks, and the results keep the
          // order of play.
          for (int i; (i = next.fetch_add(1)) < total;) {
            if (cancelled()) return;
            game.Choices[i] = Value(positions[i], *rules, settings, control.Cancel);
            if (control.Progress) {
              // Progress may be called from a worker thread, but one call at a time, and the count
              // rises by one with each.
              std::lock_guard lock(progress);
              control.Progress(++done, total);
            }
          }
        };
        // The calling thread works too: 8 jobs for 3 choices become 3, which starts two threads.
        // With no choices the result is 1 and the caller finds nothing to do.
        const int jobs = std::max(1, std::min(settings.Jobs, total));
        std::vector<std::thread> threads;
        for (int j = 1; j < jobs; ++j) threads.emplace_back(work);
        work();
        for (std::thread& t : threads) t.join();
        // Some choices may be unvalued now, so the game is neither summarised nor passed on.
        if (cancelled()) {
          stopped = true;
          return;
        }
        Summarize(game);
        each(game);
      };
  Collector collector(review);
  rules = &collector.rules();
  GameLogCheck check;
  check.Watch(&collector);
  if (!feed(check) && !cancelled()) return ReviewOutcome::Refused;
  return stopped || cancelled() ? ReviewOutcome::Cancelled : ReviewOutcome::Done;
}

// Makes one line without a line feed. The options keep the order of c.Values, and chosen and best
// name cards, not indexes.
std::string ChoiceJson(const ReviewedGame& game, const ReviewedChoice& c) {
  std::string s = "{\"ev\":\"choice\",\"game\":" + std::to_string(game.Game) +
                  ",\"line\":" + std::to_string(c.Line) + ",\"month\":" + std::to_string(c.Month) +
                  ",\"half\":" + std::to_string(c.Half) + ",\"choice\":\"" +
                  (c.FieldChoice ? "field" : "hand") + "\",\"options\":[";
  for (int i = 0; i < c.Values.Count; ++i) {
    const OptionValue& o = c.Values.Options[i];
    if (i > 0) s += ',';
    s += "{\"card\":" + std::to_string(o.Card) + ",\"points\":" + Fixed(o.Points) +
         ",\"error\":" + Fixed(o.Error) + "}";
  }
  s += "],\"chosen\":" + std::to_string(c.ChosenOption().Card) +
       ",\"best\":" + std::to_string(c.BestOption().Card) +
       ",\"loss\":" + Fixed(c.ChosenOption().Loss) +
       ",\"error\":" + Fixed(c.ChosenOption().LossError) + ",\"mark\":\"" +
       std::string(ChoiceMarkName(c.Mark)) + "\"}";
  return s;
}

std::string GameSummaryJson(const ReviewedGame& game) {
  std::array<int, 4> marks{};
  // The mark's number is the index, and the loop over marks below turns it back into a name, so
  // the array must grow with the enumeration.
  for (const ReviewedChoice& c : game.Choices) ++marks[static_cast<int>(c.Mark)];
  // May be 0 for a game without a choice; the mean loss is then given as 0 rather than divided.
  const int n = static_cast<int>(game.Choices.size());
  std::string s = "{\"ev\":\"summary\",\"game\":" + std::to_string(game.Game) + ",\"seat0\":\"" +
                  game.Seat0 + "\",\"choices\":" + std::to_string(n) +
                  ",\"given\":" + Fixed(game.GivenAway) + ",\"luck\":" + Fixed(game.Luck) +
                  ",\"meanloss\":" + Fixed(n == 0 ? 0 : game.GivenAway / n) + ",\"marks\":{";
  for (int m = 0; m < 4; ++m) {
    if (m > 0) s += ',';
    s += "\"" + std::string(ChoiceMarkName(static_cast<ChoiceMark>(m))) +
         "\":" + std::to_string(marks[m]);
  }
  s += "},\"final\":" + std::to_string(game.Final) + ",\"months\":[";
  for (std::size_t i = 0; i < game.Months.size(); ++i) {
    const ReviewedMonth& m = game.Months[i];
    if (i > 0) s += ',';
    s += "{\"month\":" + std::to_string(m.Month) + ",\"result\":" + std::to_string(m.Result) +
         ",\"expected\":" + Fixed(m.Expected) + ",\"given\":" + Fixed(m.GivenAway) +
         ",\"luck\":" + Fixed(m.Luck) + "}";
  }
  return s + "]}";
}

}  // namespace yamagara
