/*
 * Feeds a game's log line by line to a checker that replays it, and turns the events the replay
 * raises into a list of steps, each with a copy of the table at that moment. The steps and the log
 * lines are kept side by side, joined by the line index in each step. After the replay a second
 * pass marks the steps that the human's hand card follows, and the queries at the end search the
 * finished list by step kind, player and that mark.
 */
#include "flow/kept_game.h"

#include <algorithm>

#include "files/game_log_check.h"
#include "files/game_record.h"
#include "flow/play_log_text.h"
#include "model/words.h"

namespace yamagara {
namespace {

// Turns the replay's events into steps, each with the table the replay has reached.
class StepMaker : public GameEvents {
 public:
  StepMaker(const GameLogCheck& check, std::vector<KeptStep>& steps)
      : check_(check), steps_(steps) {}

  // ReadKeptGame sets this before each Feed, so a step raised while that line is fed carries its
  // zero-based index.
  std::size_t line = 0;

  void OnGameStart(const RuleSet&) override {
    Add(KeptStepKind::Start, YG_TR("PlayLog", "新しいゲームを始めました"));
  }
  void OnDeal(int month, int oya, const std::array<FudaNo, kFudaCount>&) override {
    month_ = month;
    Add(KeptStepKind::Deal, DealLogText(month, oya));
  }
  void OnYonmai(int taker, const std::array<FudaNo, 4>& cards) override {
    Add(KeptStepKind::Yonmai, YonmaiLogText(taker, cards));
  }
  void OnHalfTurn(const HalfTurn& turn) override {
    Add(KeptStepKind::Half, HalfTurnLogText(turn)).Turn = turn;
  }
  void OnSettle(const MonthSettlement& settled, int) override {
    Add(KeptStepKind::Settle, SettleLogText(settled));
  }

 private:
  // The table is copied because the replay goes on changing its own. The returned reference holds
  // only until the next Add, which may move the vector's elements.
  KeptStep& Add(KeptStepKind kind, std::string words) {
    KeptStep& s = steps_.emplace_back();
    s.Kind = kind;
    s.Line = line;
    s.Month = month_;
    s.Words = std::move(words);
    s.Table = check_.Table();
    return s;
  }

  const GameLogCheck& check_;
  std::vector<KeptStep>& steps_;
  int month_ = 0;
};

}  // namespace

bool ReadKeptGame(std::string_view text, ReplayedGame& game, std::string& why) {
  // Everything is built in a local and moved out at the very end, so each early return leaves the
  // caller's game untouched.
  ReplayedGame read;
  GameLogCheck check;
  StepMaker maker(check, read.Steps);
  check.SetEvents(&maker);
  // Line by line, so that every step knows the line it came from.
  std::string_view rest = text;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    // The length takes in the line feed, which the check is given but Lines is not. For "a\nb" the
    // first pass feeds two characters and keeps "a"; the second feeds "b" and leaves the loop
    // without keeping it.
    const std::size_t length = end == std::string_view::npos ? rest.size() : end + 1;
    // One game only: a game line after its end is another game's (anything else there the check
    // refuses as it comes).
    if (check.Summary().Games == 1 && rest.starts_with("{\"ev\":\"game\"")) {
      why = "line " + std::to_string(read.Lines.size() + 1) +
            ": a second game; a kept game holds one";
      return false;
    }
    maker.line = read.Lines.size();
    // A refused line only ends the loop; Finish and Why below give the caller the answer.
    if (!check.Feed(rest.substr(0, length))) break;
    if (end == std::string_view::npos) break;
    read.Lines.emplace_back(rest.substr(0, end));
    rest.remove_prefix(length);
  }
  if (!check.Finish()) {
    why = check.Why();
    return false;
  }
  read.Rules = check.Rules();
  read.Marks = check.Marks();
  // A table from which the human plays a hand card next.
  for (std::size_t i = 0; i + 1 < read.Steps.size(); ++i) {
    // The last step has no successor and keeps false.
    const KeptStep& next = read.Steps[i + 1];
    read.Steps[i].HumanChoice =
        next.Kind == KeptStepKind::Half && next.Turn.FromTefuda && next.Turn.Player == kHuman;
  }
  game = std::move(read);
  return true;
}

bool LoadKeptGame(const std::filesystem::path& file, ReplayedGame& game, std::string& why) {
  std::string text;
  switch (ReadSavedGameLog(file, text)) {
    case SavedLogRead::Read:
      return ReadKeptGame(text, game, why);
    case SavedLogRead::Missing:
      why = "the file is not there";
      return false;
    case SavedLogRead::NotRegular:
      why = "not a file";
      return false;
    case SavedLogRead::TooLarge:
      why = "larger than any game's log";
      return false;
    case SavedLogRead::Unreadable:
      break;
  }
  why = "the file cannot be read";
  return false;
}

void RewordKeptGame(ReplayedGame& game) {
  std::string text;
  for (const std::string& line : game.Lines) {
    text += line;
    text += '\n';
  }
  ReplayedGame again;
  std::string why;
  // Words are matched by index, so a replay that fails or gives another number of steps changes
  // nothing and the old words stay.
  if (!ReadKeptGame(text, again, why) || again.Steps.size() != game.Steps.size()) return;
  for (std::size_t i = 0; i < game.Steps.size(); ++i)
    game.Steps[i].Words = std::move(again.Steps[i].Words);
}

std::string ReplayedGame::LogUpTo(std::size_t step) const {
  std::string log;
  // A step past the end throws std::out_of_range here.
  const std::size_t last = Steps.at(step).Line;
  for (std::size_t i = 0; i <= last && i < Lines.size(); ++i) {
    log += Lines[i];
    log += '\n';
  }
  return log;
}

SeenPlays ReplayedGame::SeenUpTo(std::size_t step) const {
  SeenPlays seen;
  // Each play is recorded with the table of the step before it, where the card is still in the
  // hand, just as the live game records before it applies a play. Starting after the month's first
  // step keeps i - 1 valid.
  for (std::size_t i = MonthStart(step) + 1; i <= step && i < Steps.size(); ++i) {
    const KeptStep& s = Steps[i];
    if (s.Kind == KeptStepKind::Half && s.Turn.FromTefuda)
      seen.Record(Steps[i - 1].Table, s.Turn.Player, s.Turn.Slot);
  }
  return seen;
}

std::size_t ReplayedGame::MonthStart(std::size_t step) const {
  for (std::size_t i = std::min(step, Steps.size() - 1); i > 0; --i)
    if (Steps[i].Kind == KeptStepKind::Deal) return i;
  return 0;
}

std::size_t ReplayedGame::PlayOnPoint(std::size_t step) const {
  if (step >= Steps.size()) return Steps.size();
  if (Steps[step].HumanChoice) return step;
  // Say step 5 is the deal, 6 the human's hand card and 7 the human's draw. Asked at 7, the first
  // pass moves to 6 and the second to 5, which is returned because its HumanChoice is set; asked
  // at 6, one pass is enough. A computer's half turn stops the loop at once.
  std::size_t at = step;
  // Back over the human's draw to the hand card, and from there to the table before it.
  for (int back = 0; back < 2 && at > 0; ++back) {
    const KeptStep& s = Steps[at];
    if (s.Kind != KeptStepKind::Half || s.Turn.Player != kHuman) break;
    --at;
    if (s.Turn.FromTefuda) return Steps[at].HumanChoice ? at : Steps.size();
  }
  return Steps.size();
}

// The search begins after the given step, so a deal step finds the following month and not itself.
std::size_t ReplayedGame::NextMonthStart(std::size_t step) const {
  for (std::size_t i = step + 1; i < Steps.size(); ++i)
    if (Steps[i].Kind == KeptStepKind::Deal) return i;
  return Steps.size();
}

}  // namespace yamagara
