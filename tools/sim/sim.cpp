// yamagara-sim: whole games without a screen, over the same Game the desktop plays, for soak
// runs, benchmarks and judging the computer players. See FORMAT.md for the log.
#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "computer/beginner_choice.h"
#include "computer/card_choice.h"
#include "computer/com_strength.h"
#include "computer/master_choice.h"
#include "files/game_log.h"
#include "files/record_file.h"
#include "files/rule_file.h"
#include "flow/game.h"
#include "flow/silent_view.h"
#include "scoring/dekiyaku.h"

namespace yamagara {
namespace {

enum class Seat0 { Ordinary, Child, Random, Master, Beginner };

std::string_view NameOf(Seat0 s) {
  switch (s) {
    case Seat0::Ordinary:
      return "ordinary";
    case Seat0::Child:
      return "child";
    case Seat0::Random:
      return "random";
    case Seat0::Master:
      return "master";
    case Seat0::Beginner:
      return "beginner";
  }
  return "";
}

// The strengths a computer seat can be given on the command line, as the Rule file stores them.
bool ParseStrength(std::string_view name, std::int16_t& stored) {
  if (name == "ordinary")
    stored = StoredStrengthOf(ComStrength::Ordinary);
  else if (name == "child")
    stored = StoredStrengthOf(ComStrength::Child);
  else if (name == "master")
    stored = StoredStrengthOf(ComStrength::Master);
  else if (name == "beginner")
    stored = StoredStrengthOf(ComStrength::Beginner);
  else
    return false;
  return true;
}

// Plays seat 0's field and dealer-draw choices by a strategy and shows nothing.
class SimView : public SilentView {
 public:
  SimView(Seat0 strategy, Random& choices) : strategy_(strategy), choices_(choices) {}

  int ChooseBafuda(const TableState& t, int first, int second) override {
    if (strategy_ == Seat0::Random) return choices_.Below(2) == 0 ? first : second;
    if (strategy_ == Seat0::Master && master_) return master_(t, first, second);
    if (strategy_ == Seat0::Beginner) return BeginnerChooseBafuda(t, first, second);
    return ComChooseBafuda(t, first, second);
  }
  // How a master in seat 0 chooses between two field cards.
  void SetMasterChoice(std::function<int(const TableState&, int, int)> choose) {
    master_ = std::move(choose);
  }
  int ChooseOyaKimeFuda() override { return choices_.Below(4); }
  void OnMessage(std::string_view title, std::string_view text) override {
    std::cerr << "message " << title << ": " << text << "\n";
  }

 private:
  Seat0 strategy_;
  Random& choices_;
  std::function<int(const TableState&, int, int)> master_;
};

struct SeatStats {
  long long finalScoreSum = 0;
  double finalScoreSquares = 0;
  std::array<long long, 4> placings{};  // first, second, third, all equal
  long long fukeMonths = 0;
  std::array<long long, kDekiyakuKinds> dekiyaku{};
};

// Keeps the summary, checks the table after every half turn and hands every event on to the
// log, when there is one.
class Watcher : public GameEvents {
 public:
  Watcher(const Game& game, GameLogWriter* log) : game_(game), log_(log) {}

  void OnGameStart(const RuleSet& rules) override {
    if (log_) log_->OnGameStart(rules);
  }

  void OnOyaKime(const std::array<std::int16_t, 4>& cards, const std::array<int, 3>& picks,
                 int oya) override {
    if (log_) log_->OnOyaKime(cards, picks, oya);
  }

  void OnDeal(int month, int oya, const std::array<FudaNo, kFudaCount>& deck) override {
    ++months;
    if (log_) log_->OnDeal(month, oya, deck);
  }

  void OnYonmai(int taker, const std::array<FudaNo, 4>& cards) override {
    ++yonmai;
    if (log_) log_->OnYonmai(taker, cards);
  }

  void OnHalfTurn(const HalfTurn& turn) override {
    std::string why;
    if (!TableIsConsistent(game_.Table(), &why)) {
      std::cerr << "violation in month " << game_.Table().TukiNo << " after player " << turn.Player
                << (turn.FromTefuda ? " played " : " drew ") << turn.Card << ": " << why << "\n";
      std::exit(1);
    }
    if (log_) log_->OnHalfTurn(turn);
  }

  void OnSettle(const MonthSettlement& m, int nextOya) override {
    const TableState& t = game_.Table();
    for (int p = 0; p < kPlayerCount; ++p)
      for (int n = 0; n < kDekiyakuKinds; ++n)
        if (t.Players[p].Dekiyaku[n] == kTrue) ++seats[p].dekiyaku[n];
    if (m.FukePlayer != -1) ++seats[m.FukePlayer].fukeMonths;
    if (log_) log_->OnSettle(m, nextOya);
  }

  void OnGameEnd(const std::array<std::int16_t, kPlayerCount>& totals,
                 const std::array<int, kPlayerCount>& placings) override {
    for (int p = 0; p < kPlayerCount; ++p) {
      seats[p].finalScoreSum += totals[p];
      seats[p].finalScoreSquares += static_cast<double>(totals[p]) * totals[p];
      ++seats[p].placings[placings[p] - 1];
    }
    if (log_) log_->OnGameEnd(totals, placings);
  }

  // Adds another watcher's counts to these.
  void Merge(const Watcher& other) {
    months += other.months;
    yonmai += other.yonmai;
    for (int p = 0; p < kPlayerCount; ++p) {
      SeatStats& a = seats[p];
      const SeatStats& b = other.seats[p];
      a.finalScoreSum += b.finalScoreSum;
      a.finalScoreSquares += b.finalScoreSquares;
      for (std::size_t i = 0; i < a.placings.size(); ++i) a.placings[i] += b.placings[i];
      a.fukeMonths += b.fukeMonths;
      for (int n = 0; n < kDekiyakuKinds; ++n) a.dekiyaku[n] += b.dekiyaku[n];
    }
  }

  long long months = 0;
  long long yonmai = 0;
  std::array<SeatStats, kPlayerCount> seats{};

 private:
  const Game& game_;
  GameLogWriter* log_;
};

int Usage() {
  std::cerr << "usage: yamagara-sim [--games N] [--seed S] [--rules PATH] "
               "[--seat0 ordinary|child|random|master|beginner] [--com1 STRENGTH] "
               "[--com2 STRENGTH] [--jobs N] [--log PATH]\n"
               "  STRENGTH: ordinary, child, master or beginner\n";
  return 2;
}

// A command-line word as it is shown in a message: quoted, every byte that is not printable
// ASCII escaped, cut short when long.
std::string Quoted(std::string_view text) {
  constexpr std::size_t kShown = 40;
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size() && i < kShown; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      out += escaped;
    }
  }
  out += "\"";
  if (text.size() > kShown) out += "...";
  return out;
}

// The highest game number: the log numbers the games as an int.
constexpr unsigned long long kMaxGames = std::numeric_limits<int>::max();
constexpr unsigned long long kMaxJobs = 256;

// A decimal whole number from `min` to `max`: digits only, no sign, no space.
bool ParseCount(std::string_view text, unsigned long long min, unsigned long long max,
                unsigned long long& out) {
  unsigned long long value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, 10);
  if (text.empty() || error != std::errc{} || stop != end || value < min || value > max)
    return false;
  out = value;
  return true;
}

struct Options {
  unsigned long long games = 100;
  unsigned long long seed = 1;
  unsigned long long jobs = 0;  // 0: one stream of games from the seed, as without threads
  std::string rulesPath;
  std::string logPath;
  Seat0 seat0 = Seat0::Ordinary;
  std::int16_t com1 = 0;
  std::int16_t com2 = 0;
  bool com1Given = false;
  bool com2Given = false;
};

bool ParseSeat0(std::string_view v, Seat0& seat0) {
  for (Seat0 s : {Seat0::Ordinary, Seat0::Child, Seat0::Random, Seat0::Master, Seat0::Beginner})
    if (v == NameOf(s)) {
      seat0 = s;
      return true;
    }
  return false;
}

// Reads the options into `o`; on a wrong one, says which and what it wants in `error`.
bool ParseOptions(int argc, char** argv, Options& o, std::string& error) {
  const auto count = [&](std::string_view option, std::string_view value, unsigned long long min,
                         unsigned long long max, unsigned long long& out) {
    if (ParseCount(value, min, max, out)) return true;
    error = std::string(option) + " wants a whole number from " + std::to_string(min) + " to " +
            std::to_string(max) + ", not " + Quoted(value);
    return false;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool known = arg == "--games" || arg == "--seed" || arg == "--jobs" || arg == "--rules" ||
                       arg == "--log" || arg == "--seat0" || arg == "--com1" || arg == "--com2";
    if (!known) {
      error = "unknown option " + Quoted(arg);
      return false;
    }
    if (i + 1 >= argc) {
      error = std::string(arg) + " wants a value";
      return false;
    }
    const std::string_view value = argv[++i];
    if (arg == "--games") {
      if (!count(arg, value, 0, kMaxGames, o.games)) return false;
    } else if (arg == "--seed") {
      if (!count(arg, value, 0, std::numeric_limits<std::uint64_t>::max(), o.seed)) return false;
    } else if (arg == "--jobs") {
      if (!count(arg, value, 1, kMaxJobs, o.jobs)) return false;
    } else if (arg == "--rules") {
      o.rulesPath = value;
    } else if (arg == "--log") {
      o.logPath = value;
    } else if (arg == "--seat0") {
      if (!ParseSeat0(value, o.seat0)) {
        error = "--seat0 wants ordinary, child, random, master or beginner, not " + Quoted(value);
        return false;
      }
    } else {
      std::int16_t& stored = arg == "--com1" ? o.com1 : o.com2;
      if (!ParseStrength(value, stored)) {
        error =
            std::string(arg) + " wants ordinary, child, master or beginner, not " + Quoted(value);
        return false;
      }
      (arg == "--com1" ? o.com1Given : o.com2Given) = true;
    }
  }
  return true;
}

bool LoadRules(const std::string& rulesPath, RuleSet& rules) {
  rules = DefaultRuleSet();
  if (rulesPath.empty()) return true;
  // LoadRuleSet reads the file named "Rule" in a directory; the simulator takes any file.
  const std::filesystem::path path = rulesPath;
  FileStatus s = FileStatus::Ok();
  if (path.filename() == "Rule") {
    s = LoadRuleSet(path.parent_path().empty() ? "." : path.parent_path(), rules);
  } else {
    RuleFileBytes bytes{};
    s = ReadRecord(path, kRuleRecordLength, 1, bytes, OpenMode::ReadOnly);
    if (s) rules = RuleSetFromRecord(DecodeRuleRecord(bytes));
  }
  if (!s) std::cerr << s.message << "\n";
  return static_cast<bool>(s);
}

// splitmix64 of the run's seed and a game's number: the seeds of one game when games are split.
std::uint64_t GameSeed(std::uint64_t seed, std::uint64_t game) {
  std::uint64_t z = seed + game * 0x9e3779b97f4a7c15ULL;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

constexpr std::uint64_t kChoicesSalt = 0x9E3779B97F4A7C15ull;
constexpr std::uint64_t kComSearchSalt = 0xC0FFEE1234567ull;
constexpr std::uint64_t kSeat0SearchSalt = 0x5EA70ull;

// One seat of the table in a thread of its own: the game, its view, its random sources.
class Table {
 public:
  Table(std::uint64_t seed, Seat0 seat0, const RuleSet& rules, bool logging)
      : deals_(seed),
        choices_(seed ^ kChoicesSalt),
        seat0Search_(seed ^ kSeat0SearchSalt),
        seat0_(seat0),
        rules_(rules),
        view_(seat0, choices_),
        game_(view_, deals_, std::filesystem::current_path(), 0.0),
        logWriter_(game_.Table(), std::string(NameOf(seat0)), buffer_),
        watcher_(game_, logging ? &logWriter_ : nullptr) {
    game_.SetKeepRecords(false);
    game_.SetSearchSeed(seed ^ kComSearchSalt);
    view_.Attach(game_);
    game_.SetEvents(&watcher_);
    view_.SetMasterChoice([this](const TableState& t, int first, int second) {
      return Seat0MasterBafuda(t, first, second);
    });
  }

  // Every random source from the game's own seed, so that the game is the same whichever
  // thread plays it.
  void Reseed(std::uint64_t seed) {
    deals_ = SeededRandom(seed);
    choices_ = SeededRandom(seed ^ kChoicesSalt);
    seat0Search_.Seed(seed ^ kSeat0SearchSalt);
    game_.SetSearchSeed(seed ^ kComSearchSalt);
  }

  void Play(int number) {
    logWriter_.SetGamesWritten(number - 1);
    game_.NewGame(rules_);
    while (game_.Table().GameState == kStateHumanToPlay)
      game_.OnTefudaDoubleClick(Seat0Slot(game_.Table()));
  }

  Watcher& Watched() { return watcher_; }
  // The log lines written since the last call.
  std::string TakeLog() {
    std::string text = buffer_.str();
    buffer_.str({});
    return text;
  }
  int FullFieldCount() const { return game_.FullFieldCount(); }

 private:
  int Seat0Slot(const TableState& t) {
    switch (seat0_) {
      case Seat0::Random: {
        std::array<int, kTefudaSlots> held{};
        int n = 0;
        for (int s = 0; s < kTefudaSlots; ++s)
          if (t.Players[0].Tefuda[s] != kNoFuda) held[n++] = s;
        return held[choices_.Below(n)];
      }
      case Seat0::Child:
        return ChooseFudaChild(t, game_.Rules(), 0);
      case Seat0::Beginner:
        return ChooseFudaBeginner(t, game_.Rules(), 0);
      case Seat0::Master:
        return lastSlot_ = ChooseFudaMaster(t, game_.Rules(), 0, SeatStrengthsOf(game_.Rules()),
                                            seat0Search_, {}, &game_.Seen());
      case Seat0::Ordinary:
        break;
    }
    // The ordinary choice refreshes the tracking it reads; let it work on a copy so the
    // computer players' own tracking is untouched.
    TableState copy = t;
    return ChooseFudaOrdinary(copy, game_.Rules(), 0);
  }

  // The master's choice of two field cards: for its hand card while that is still in its hand,
  // else for the card it drew.
  int Seat0MasterBafuda(const TableState& t, int first, int second) {
    const FudaNo held = lastSlot_ >= 0 ? t.Players[0].Tefuda[lastSlot_] : kNoFuda;
    const HalfTurn plan = held != kNoFuda && SameTuki(held, t.BafudaCards[first])
                              ? PlanTefudaPlay(t, 0, lastSlot_)
                              : PlanYamafudaDraw(t, 0);
    if (!plan.NeedsChoice() || plan.Match.Slots[0] != first || plan.Match.Slots[1] != second)
      return ComChooseBafuda(t, first, second);
    return ChooseBafudaMaster(t, game_.Rules(), plan, SeatStrengthsOf(game_.Rules()), seat0Search_,
                              {}, &game_.Seen());
  }

  SeededRandom deals_;
  SeededRandom choices_;
  SearchRandom seat0Search_;
  int lastSlot_ = -1;
  Seat0 seat0_;
  RuleSet rules_;
  SimView view_;
  Game game_;
  std::ostringstream buffer_;
  GameLogWriter logWriter_;
  Watcher watcher_;
};

// Games written to the log in their order, whichever thread finishes first. A finished game
// waits in one of a few slots until every game before it is written; a thread whose game is
// too far ahead for the slots waits until the writing has caught up, so the memory held is
// that of the slots, however many games the run plays.
class OrderedLog {
 public:
  OrderedLog(std::ostream* out, std::size_t slots) : out_(out), slots_(slots) {}

  // Hands game `index` (from 0) on; waits while it is too far ahead of the writing. The game
  // the writing waits for is never held up, so the threads cannot all be waiting.
  void Put(unsigned long long index, std::string text) {
    std::unique_lock lock(mutex_);
    room_.wait(lock, [&] { return index < written_ + slots_.size(); });
    slots_[index % slots_.size()] = std::move(text);
    ready_.notify_all();
  }

  // Writes the games 0 .. games-1 as each becomes the next one due; returns when all are
  // written.
  void WriteAll(unsigned long long games) {
    for (unsigned long long i = 0; i < games; ++i) {
      std::optional<std::string>& slot = slots_[i % slots_.size()];
      std::unique_lock lock(mutex_);
      ready_.wait(lock, [&] { return slot.has_value(); });
      std::string text = std::move(*slot);
      slot.reset();
      ++written_;
      lock.unlock();
      room_.notify_all();
      if (out_) *out_ << text;
    }
  }

 private:
  std::ostream* out_;
  std::vector<std::optional<std::string>> slots_;
  unsigned long long written_ = 0;
  std::mutex mutex_;
  std::condition_variable ready_;
  std::condition_variable room_;
};

// One stream of games from the seed, as the simulator has always played them.
void RunOneStream(const Options& o, const RuleSet& rules, std::ostream* log, Watcher& total,
                  int& fullField) {
  Table table(o.seed, o.seat0, rules, log != nullptr);
  for (unsigned long long g = 1; g <= o.games; ++g) {
    table.Play(static_cast<int>(g));
    if (log) *log << table.TakeLog();
  }
  total.Merge(table.Watched());
  fullField = table.FullFieldCount();
}

// Every game seeded from the run's seed and its number, played by `jobs` threads: the same
// games, summary and log for any number of threads.
void RunSplit(const Options& o, const RuleSet& rules, std::ostream* log, Watcher& total,
              int& fullField) {
  // A few finished games a thread, so that a long game holds the others up only a little.
  OrderedLog ordered(log, 4 * o.jobs);
  std::atomic<unsigned long long> next{0};
  std::vector<std::unique_ptr<Table>> tables;
  for (unsigned long long j = 0; j < o.jobs; ++j)
    tables.push_back(std::make_unique<Table>(o.seed, o.seat0, rules, log != nullptr));
  std::vector<std::thread> threads;
  threads.reserve(tables.size());
  for (auto& table : tables)
    threads.emplace_back([&, t = table.get()] {
      for (unsigned long long i; (i = next++) < o.games;) {
        t->Reseed(GameSeed(o.seed, i + 1));
        t->Play(static_cast<int>(i + 1));
        ordered.Put(i, t->TakeLog());
      }
    });
  ordered.WriteAll(o.games);
  for (std::thread& th : threads) th.join();
  fullField = 0;
  for (auto& table : tables) {
    total.Merge(table->Watched());
    fullField += table->FullFieldCount();
  }
}

void PrintSummary(const Options& o, const Watcher& w, int fullField, double seconds) {
  const unsigned long long games = o.games;
  const auto played = static_cast<double>(games);
  std::printf("games %llu  months %lld  seconds %.3f  games/s %.0f\n", games, w.months, seconds,
              seconds > 0 ? played / seconds : 0.0);
  std::printf("seat0 %s  seed %llu  full field %d  four of a month at the deal %lld\n",
              std::string(NameOf(o.seat0)).c_str(), o.seed, fullField, w.yonmai);
  for (int p = 0; p < kPlayerCount; ++p) {
    const SeatStats& s = w.seats[p];
    std::printf(
        "seat %d %s: mean final %.2f  first %lld  second %lld  third %lld  all equal %lld"
        "  fuke months %lld\n",
        p, std::string(PlayerNameOf(p)).c_str(),
        games ? static_cast<double>(s.finalScoreSum) / played : 0.0, s.placings[0], s.placings[1],
        s.placings[2], s.placings[3], s.fukeMonths);
    if (games > 1) {
      // The normal interval of the mean: 1.96 standard errors either side.
      const double n = played;
      const double mean = static_cast<double>(s.finalScoreSum) / n;
      const double variance = std::max(0.0, (s.finalScoreSquares - n * mean * mean) / (n - 1));
      std::printf("  mean final %.1f ± %.1f (95 %%)  sd %.1f  first place %.1f %%\n", mean,
                  1.96 * std::sqrt(variance / n), std::sqrt(variance),
                  100.0 * static_cast<double>(s.placings[0]) / n);
    }
    std::printf("  dekiyaku:");
    for (int n = 0; n < kDekiyakuKinds; ++n)
      std::printf(" %s %lld", std::string(DekiyakuCaption(n)).c_str(), s.dekiyaku[n]);
    std::printf("\n");
  }
}

int Run(int argc, char** argv) {
  Options o;
  if (std::string error; !ParseOptions(argc, argv, o, error)) {
    std::cerr << "yamagara-sim: " << error << "\n";
    return Usage();
  }
  RuleSet rules;
  if (!LoadRules(o.rulesPath, rules)) return 2;
  if (o.com1Given) rules.Com1Strength = o.com1;
  if (o.com2Given) rules.Com2Strength = o.com2;

  std::ofstream logFile;
  if (!o.logPath.empty()) {
    logFile.open(o.logPath, std::ios::binary | std::ios::trunc);
    if (!logFile) {
      std::cerr << "cannot write " << o.logPath << "\n";
      return 2;
    }
  }
  std::ostream* log = o.logPath.empty() ? nullptr : &logFile;

  Table counting(0, o.seat0, rules, false);  // only its empty watcher, to add the others to
  Watcher& total = counting.Watched();
  int fullField = 0;
  const auto start = std::chrono::steady_clock::now();
  if (o.jobs == 0)
    RunOneStream(o, rules, log, total, fullField);
  else
    RunSplit(o, rules, log, total, fullField);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (logFile.is_open()) {
    logFile.flush();
    if (!logFile) {
      std::cerr << "writing " << o.logPath << " failed\n";
      return 1;
    }
  }
  PrintSummary(o, total, fullField, seconds);
  return 0;
}

}  // namespace
}  // namespace yamagara

int main(int argc, char** argv) { return yamagara::Run(argc, argv); }
