// Test support for the game sequence: a table view that logs every call in order, a random
// source that replays a script (so a test can deal an exact deck and dealer draw), and a
// fixture that runs a Game in a fresh data directory.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "files/record_file.h"
#include "files/rule_file.h"
#include "flow/game.h"
#include "model/players.h"
#include "support/temp_dir.h"

namespace yamagara::testing {

class RecordingView : public TableView {
 public:
  std::vector<std::string> log;
  Game* game = nullptr;
  std::deque<int> bafudaClicks;  // answered one per AskBafudaChoice; then ComChooseBafuda
  int oyaKimePick = 0;
  GameResultChoice gameResultChoice = GameResultChoice::Ok;
  // Runs when each pacing step begins, before it ends: the window events that come while a
  // step is pending.
  std::function<void()> duringWait;
  // Whether the view ends each pacing step at once; otherwise the test calls OnPaceDone.
  bool endPacesAtOnce = true;
  // Whether the human's field choices are answered at once (by the scripted clicks, then
  // ComChooseBafuda); otherwise the test clicks.
  bool answerChoicesAtOnce = true;
  // Whether the view says go on at once in step-by-step mode; otherwise the test calls OnStepGo.
  bool answerStepsAtOnce = true;
  std::vector<MonthSettlement> monthResults;
  std::vector<GameResultRows> gameResults;
  std::vector<std::pair<std::string, std::string>> messages;

  void Log(const std::string& s) { log.push_back(s); }
  template <typename... Args>
  void Log(const std::string& name, Args... args) {
    std::ostringstream out;
    out << name;
    ((out << ' ' << args), ...);
    log.push_back(out.str());
  }

  void Pace(double seconds) override {
    Log("Pace", seconds);
    if (duringWait) duringWait();
    if (endPacesAtOnce) game->OnPaceDone();
  }
  void DrawBafuda(const TableState&) override { Log("DrawBafuda"); }
  void DrawTefuda(const TableState&) override { Log("DrawTefuda"); }
  void DrawToriFuda(const TableState&, int p) override { Log("DrawToriFuda", p); }
  void CoverEmptyComTefuda(const TableState&) override { Log("CoverEmptyComTefuda"); }
  void DrawBafudaFrame(int slot, int player) override { Log("DrawBafudaFrame", slot, player); }
  void DrawTefudaFrame(int slot, int player) override { Log("DrawTefudaFrame", slot, player); }
  // "MoveFuda 43 Stock -> Field 1 framed 0": the card, where from, where to, whom it is framed
  // for.
  void MoveFuda(FudaNo card, Place from, Place to, int framedFor) override {
    std::string line =
        "MoveFuda " + std::to_string(card) + " " + PlaceWords(from) + " -> " + PlaceWords(to);
    if (framedFor != kNoFrame) line += " framed " + std::to_string(framedFor);
    Log(line);
  }
  static std::string PlaceWords(const Place& p) {
    switch (p.kind) {
      case Place::Kind::Hand:
        return "Hand " + std::to_string(p.player) + " " + std::to_string(p.slot);
      case Place::Kind::Stock:
        return "Stock";
      case Place::Kind::Field:
        return "Field " + std::to_string(p.slot);
      case Place::Kind::OverFieldCard:
        return "OverFieldCard " + std::to_string(p.slot);
      case Place::Kind::Pile:
        return "Pile " + std::to_string(p.player);
    }
    return "?";
  }
  void ClearTable() override { Log("ClearTable"); }
  void EmptyMonthPictures() override { Log("EmptyMonthPictures"); }
  void DrawYamafudaFaceDown() override { Log("DrawYamafudaFaceDown"); }
  void DrawYamafudaGone() override { Log("DrawYamafudaGone"); }
  void ShowOyaMark(int p) override { Log("ShowOyaMark", p); }
  void HideOyaMark(int p) override { Log("HideOyaMark", p); }
  void ShowMonth(int tukiNo, bool first) override { Log("ShowMonth", tukiNo, first); }
  void ShowGameOver() override { Log("ShowGameOver"); }
  void ShowScores(const GameScores& s) override { Log("ShowScores", s[0], s[1], s[2]); }
  void EnableGameMenu(bool on) override { Log("EnableGameMenu", on); }
  void EnableMainWindow(bool on) override { Log("EnableMainWindow", on); }
  void EnableResumeItem(bool on) override { Log("EnableResumeItem", on); }
  // The scripted clicks, one after another until the game takes one; then ComChooseBafuda.
  void AskBafudaChoice(int first, int second, int focus) override {
    const TableState& t = game->Table();
    Log("AskBafudaChoice", first, second, "focus", focus, "state", t.GameState);
    if (!answerChoicesAtOnce) return;
    while (game->Pending() == Awaiting::Bafuda && !bafudaClicks.empty()) {
      const int click = bafudaClicks.front();
      bafudaClicks.pop_front();
      Log("click", click);
      game->OnBafudaClick(click);
    }
    if (game->Pending() == Awaiting::Bafuda) game->OnBafudaClick(ComChooseBafuda(t, first, second));
  }
  void EndBafudaChoice() override { Log("EndBafudaChoice"); }
  void AskStepGo(int player) override {
    Log("AskStepGo", player);
    if (answerStepsAtOnce) game->OnStepGo();
  }
  void RunOyaKime() override {
    Log("RunOyaKime");
    game->OnOyaKimePick(oyaKimePick);
  }
  void ShowOyaKimeFuda(int index, FudaNo card) override { Log("ShowOyaKimeFuda", index, card); }
  void ShowOyaKimeTaker(int index, int player) override { Log("ShowOyaKimeTaker", index, player); }
  // Kept among the messages too, as the dealer's announcement under "親".
  void AnnounceOya(int player) override {
    Log("AnnounceOya", player);
    messages.emplace_back("親", std::string(PlayerNameOf(player)));
  }
  void CloseOyaKime() override { Log("CloseOyaKime"); }
  void ShowMonthResult(const MonthSettlement& r, bool lastMonth) override {
    Log("ShowMonthResult", r.SettledMonth, lastMonth);
    monthResults.push_back(r);
    game->OnMonthResultDone(lastMonth ? MonthResultChoice::EndGame : MonthResultChoice::NextMonth);
  }
  void ShowGameResult(const GameResultRows& rows) override {
    Log("ShowGameResult");
    gameResults.push_back(rows);
    game->OnGameResultDone(gameResultChoice);
  }
  void ShowRecordRoom() override { Log("ShowRecordRoom"); }
  // Recorded as a message under "エラー": the task's number, then the status's own account.
  void ReportFileFailure(FileTask task, const FileStatus& status) override {
    const std::string text = std::to_string(static_cast<int>(task)) + "\n" + status.message;
    Log("ReportFileFailure", text);
    messages.emplace_back("エラー", text);
    fileFailures.emplace_back(task, status);
  }
  std::vector<std::pair<FileTask, FileStatus>> fileFailures;
};

// The log line of the table's three scores.
inline std::string ScoresLine(const TableState& t) {
  const GameScores s = GameScoresOf(t);
  return "ShowScores " + std::to_string(s[0]) + " " + std::to_string(s[1]) + " " +
         std::to_string(s[2]);
}

// Replays scripted uniform values, then goes on with a seeded generator.
class ScriptRandom : public Random {
 public:
  std::vector<double> script;
  int reseeds = 0;

  void Reseed() override { ++reseeds; }
  double Uniform() override {
    if (next_ < script.size()) return script[next_++];
    return static_cast<double>(fallback_() >> 11) * (1.0 / 9007199254740992.0);
  }

  // Dealer draw with the four cards left in order 0, 1, 2, 3: the ten swaps all swap a
  // position with itself; then the computer players take cards b and c.
  void AddOyaKime(int b, int c) {
    for (int i = 0; i < 20; ++i) script.push_back(0.0);
    script.push_back((b + 0.5) / 4);
    script.push_back((c + 0.5) / 4);
  }

  // A shuffle that leaves exactly `deck`: a swap into place for each position, then swaps of
  // a position with itself.
  void AddDeck(const std::array<FudaNo, kFudaCount>& deck) {
    std::array<FudaNo, kFudaCount> cur;
    for (int i = 0; i < kFudaCount; ++i) cur[i] = static_cast<FudaNo>(i);
    int swaps = 0;
    for (int i = 0; i < kFudaCount; ++i) {
      const int j = static_cast<int>(std::find(cur.begin(), cur.end(), deck[i]) - cur.begin());
      std::swap(cur[i], cur[j]);
      script.push_back((i + 0.5) / kFudaCount);
      script.push_back((j + 0.5) / kFudaCount);
      ++swaps;
    }
    for (; swaps < 1000; ++swaps) {
      script.push_back(0.0);
      script.push_back(0.0);
    }
  }

 private:
  std::size_t next_ = 0;
  std::mt19937_64 fallback_{12345};
};

// A deck with the given hands, field and first stock cards (`stockTop[0]` is drawn first);
// every other position gets the unused cards in ascending order.
inline std::array<FudaNo, kFudaCount> MakeDeck(const std::vector<FudaNo>& human,
                                               const std::vector<FudaNo>& com1,
                                               const std::vector<FudaNo>& com2,
                                               const std::vector<FudaNo>& field,
                                               const std::vector<FudaNo>& stockTop) {
  std::array<FudaNo, kFudaCount> deck;
  deck.fill(kNoFuda);
  std::array<bool, kFudaCount> used{};
  auto place = [&](int pos, FudaNo f) {
    deck[pos] = f;
    used[f] = true;
  };
  for (std::size_t j = 0; j < human.size(); ++j) place(3 * static_cast<int>(j), human[j]);
  for (std::size_t j = 0; j < com1.size(); ++j) place(3 * static_cast<int>(j) + 1, com1[j]);
  for (std::size_t j = 0; j < com2.size(); ++j) place(3 * static_cast<int>(j) + 2, com2[j]);
  for (std::size_t i = 0; i < field.size(); ++i) place(21 + static_cast<int>(i), field[i]);
  for (std::size_t i = 0; i < stockTop.size(); ++i) place(47 - static_cast<int>(i), stockTop[i]);
  FudaNo next = 0;
  for (FudaNo& f : deck) {
    if (f != kNoFuda) continue;
    while (used[next]) ++next;
    f = next;
    used[next] = true;
  }
  return deck;
}

// A Game in a fresh data directory holding the factory "Rule" file, at display speed 0.5 so
// that waits of 1, 2 and 3 units read 0.5, 1 and 1.5.
class GameFixture : public ::testing::Test {
 protected:
  static constexpr double kSpeed = 0.5;

  GameFixture() : game(view, random, dir, kSpeed) {
    view.game = &game;
    const auto bytes = EncodeRuleRecord(DefaultRuleRecord(50));
    EXPECT_TRUE(WriteRecord(dir / "Rule", kRuleRecordLength, 1, bytes));
  }

  // The log from entry `from` on.
  std::vector<std::string> LogFrom(std::size_t from) const {
    return {view.log.begin() + static_cast<std::ptrdiff_t>(from), view.log.end()};
  }

  int HandCount(int player) const {
    const auto& h = game.Table().Players[player].Tefuda;
    return static_cast<int>(std::count_if(h.begin(), h.end(), [](FudaNo f) { return f != -1; }));
  }

  int FirstHandSlot() const {
    for (int s = 0; s < kTefudaSlots; ++s)
      if (game.Table().Players[0].Tefuda[s] != kNoFuda) return s;
    return -1;
  }

  TempDir data;
  std::filesystem::path dir = data.path();
  RecordingView view;
  ScriptRandom random;
  Game game;
};

}  // namespace yamagara::testing
