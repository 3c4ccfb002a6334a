// yamagara-sim: whole games without a screen, over the same Game the desktop plays, for soak
// runs, benchmarks and judging the computer players. See FORMAT.md for the log.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <span>
#include <string>
#include <string_view>

#include "computer/card_choice.h"
#include "flow/game.h"
#include "flow/game_log.h"
#include "flow/silent_view.h"
#include "model/record_file.h"
#include "model/rules.h"
#include "scoring/dekiyaku.h"

namespace yamagara {
namespace {

enum class Seat0 { Ordinary, Child, Random };

std::string_view NameOf(Seat0 s) {
  switch (s) {
    case Seat0::Ordinary:
      return "ordinary";
    case Seat0::Child:
      return "child";
    case Seat0::Random:
      return "random";
  }
  return "";
}

// Plays seat 0's field and dealer-draw choices by a strategy and shows nothing.
class SimView : public SilentView {
 public:
  SimView(Seat0 strategy, Random& choices) : strategy_(strategy), choices_(choices) {}

  int ChooseBafuda(const TableState& t, int first, int second) override {
    if (strategy_ == Seat0::Random) return choices_.Below(2) == 0 ? first : second;
    return ComChooseBafuda(t, first, second);
  }
  int ChooseOyaKimeFuda() override { return choices_.Below(4); }
  void OnMessage(std::string_view title, std::string_view text) override {
    if (title != "親") std::cerr << "message " << title << ": " << text << "\n";
  }

 private:
  Seat0 strategy_;
  Random& choices_;
};

struct SeatStats {
  long long finalScoreSum = 0;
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
      ++seats[p].placings[placings[p] - 1];
    }
    if (log_) log_->OnGameEnd(totals, placings);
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
               "[--seat0 ordinary|child|random] [--log PATH]\n";
  return 2;
}

bool ParseNumber(const char* text, unsigned long long& out) {
  char* end = nullptr;
  errno = 0;
  out = std::strtoull(text, &end, 10);
  return errno == 0 && end != text && *end == '\0' && text[0] != '-';
}

int Run(int argc, char** argv) {
  unsigned long long games = 100, seed = 1;
  std::string rulesPath, logPath;
  Seat0 seat0 = Seat0::Ordinary;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (i + 1 >= argc) return Usage();
    const char* value = argv[++i];
    if (arg == "--games") {
      if (!ParseNumber(value, games)) return Usage();
    } else if (arg == "--seed") {
      if (!ParseNumber(value, seed)) return Usage();
    } else if (arg == "--rules") {
      rulesPath = value;
    } else if (arg == "--log") {
      logPath = value;
    } else if (arg == "--seat0") {
      const std::string_view v = value;
      if (v == "ordinary")
        seat0 = Seat0::Ordinary;
      else if (v == "child")
        seat0 = Seat0::Child;
      else if (v == "random")
        seat0 = Seat0::Random;
      else
        return Usage();
    } else {
      return Usage();
    }
  }

  RuleSet rules = DefaultRuleSet();
  if (!rulesPath.empty()) {
    // LoadRuleSet reads the file named "Rule" in a directory; the simulator takes any file.
    const std::filesystem::path path = rulesPath;
    if (path.filename() == "Rule") {
      const FileStatus s =
          LoadRuleSet(path.parent_path().empty() ? "." : path.parent_path(), rules);
      if (!s) {
        std::cerr << s.message << "\n";
        return 2;
      }
    } else {
      RuleFileBytes bytes{};
      const FileStatus s = ReadRecord(path, kRuleRecordLength, 1, bytes, OpenMode::ReadOnly);
      if (!s) {
        std::cerr << s.message << "\n";
        return 2;
      }
      rules = RuleSetFromRecord(DecodeRuleRecord(bytes));
    }
  }

  std::ofstream logFile;
  if (!logPath.empty()) {
    logFile.open(logPath, std::ios::binary | std::ios::trunc);
    if (!logFile) {
      std::cerr << "cannot write " << logPath << "\n";
      return 2;
    }
  }

  SeededRandom deals(seed);
  SeededRandom choices(seed ^ 0x9E3779B97F4A7C15ull);
  SimView view(seat0, choices);
  Game game(view, deals, std::filesystem::current_path(), 0.0);
  game.SetKeepRecords(false);
  view.Attach(game);
  GameLogWriter log(game.Table(), std::string(NameOf(seat0)), logFile);
  Watcher watcher(game, logPath.empty() ? nullptr : &log);
  game.SetEvents(&watcher);

  const auto start = std::chrono::steady_clock::now();
  for (unsigned long long g = 1; g <= games; ++g) {
    game.NewGame(rules);
    while (game.Table().GameState == kStateHumanToPlay) {
      const TableState& t = game.Table();
      int slot = -1;
      if (seat0 == Seat0::Random) {
        std::array<int, kTefudaSlots> held{};
        int n = 0;
        for (int s = 0; s < kTefudaSlots; ++s)
          if (t.Players[0].Tefuda[s] != kNoFuda) held[n++] = s;
        slot = held[choices.Below(n)];
      } else if (seat0 == Seat0::Child) {
        slot = ChooseFudaChild(t, game.Rules(), 0);
      } else {
        // The ordinary choice refreshes the tracking it reads; let it work on a copy so the
        // computer players' own tracking is untouched.
        TableState copy = t;
        slot = ChooseFudaOrdinary(copy, game.Rules(), 0);
      }
      game.OnTefudaDoubleClick(slot);
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (logFile.is_open()) {
    logFile.flush();
    if (!logFile) {
      std::cerr << "writing " << logPath << " failed\n";
      return 1;
    }
  }

  std::printf("games %llu  months %lld  seconds %.3f  games/s %.0f\n", games, watcher.months,
              seconds, seconds > 0 ? games / seconds : 0.0);
  std::printf("seat0 %s  seed %llu  full field %d  four of a month at the deal %lld\n",
              std::string(NameOf(seat0)).c_str(), seed, game.FullFieldCount(), watcher.yonmai);
  for (int p = 0; p < kPlayerCount; ++p) {
    const SeatStats& s = watcher.seats[p];
    std::printf(
        "seat %d %s: mean final %.2f  first %lld  second %lld  third %lld  all equal %lld"
        "  fuke months %lld\n",
        p, std::string(PlayerNameOf(p)).c_str(),
        games ? static_cast<double>(s.finalScoreSum) / games : 0.0, s.placings[0], s.placings[1],
        s.placings[2], s.placings[3], s.fukeMonths);
    std::printf("  dekiyaku:");
    for (int n = 0; n < kDekiyakuKinds; ++n)
      std::printf(" %s %lld", std::string(DekiyakuCaption(n)).c_str(), s.dekiyaku[n]);
    std::printf("\n");
  }
  return 0;
}

}  // namespace
}  // namespace yamagara

int main(int argc, char** argv) { return yamagara::Run(argc, argv); }
