// Every finished game kept: the log of the game in progress, written in the simulator's JSON
// Lines format to games/YYYYMMDD-HHMMSS.jsonl in the data folder when the game ends, and kept
// beside the saved game ("Progress.jsonl") so that a resumed game's file is whole.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

#include "files/game_log.h"
#include "files/record_file.h"

namespace yamagara {

class GameRecord : public GameEvents {
 public:
  // `report` is told of every write that failed, with a line saying what was not kept.
  using Report = std::function<void(std::string_view whatWasLost, const FileStatus& status)>;

  // `table` and `rules` are the game's own, read when a saved game is resumed.
  GameRecord(const TableState& table, const RuleSet& rules, std::filesystem::path dataDir,
             Report report = {});

  // The log so far, and whether it holds the whole game from its first line.
  std::string Text() const { return out_.str(); }
  bool Whole() const { return whole_; }
  // After a resume without the whole log: why the game will not be kept, as the play log says it.
  const std::string& WhyNotKept() const { return whyNotKept_; }
  // The file the last finished game went to (empty before one has).
  const std::filesystem::path& LastGameFile() const { return lastGameFile_; }

  // The game on the table was played with 名人's hint shown: it is kept marked "assisted".
  void MarkAssisted() { marks_.Assisted = true; }
  const GameMarks& Marks() const { return marks_; }

  void OnGameStart(const RuleSet& rules) override;
  void OnSaved() override;
  void OnResume() override;
  void OnOyaKime(const std::array<std::int16_t, 4>& cards, const std::array<int, 3>& picks,
                 int oya) override;
  void OnDeal(int month, int oya, const std::array<FudaNo, kFudaCount>& deck) override;
  void OnYonmai(int taker, const std::array<FudaNo, 4>& cards) override;
  void OnHalfTurn(const HalfTurn& turn) override;
  void OnSettle(const MonthSettlement& settled, int nextOya) override;
  void OnGameEnd(const std::array<std::int16_t, kPlayerCount>& totals,
                 const std::array<int, kPlayerCount>& placings) override;

 private:
  void Fail(std::string_view whatWasLost, const FileStatus& status) const;

  const TableState& table_;
  const RuleSet& rules_;
  std::filesystem::path dataDir_;
  Report report_;
  std::ostringstream out_;
  GameLogWriter writer_;
  bool whole_ = false;
  GameMarks marks_;
  std::string whyNotKept_;
  std::filesystem::path lastGameFile_;
};

// The folder finished games go to, and the log kept beside a saved game.
std::filesystem::path GamesFolder(const std::filesystem::path& dataDir);
std::filesystem::path SavedGameLogPath(const std::filesystem::path& dataDir);

// "20261220-093015.jsonl" for a game that ended at that local time.
std::string GameFileName(std::time_t endedAt);

// Writes the whole file through a temporary file in the same folder, flushed and renamed over
// it, so that a reader never sees half of it. Once it is in place, the temporary files that
// earlier writes of it left when they were killed before their rename are removed.
FileStatus WriteTextFile(const std::filesystem::path& file, std::string_view text);

// Removes what killed writes of finished games left in `folder`: ".YYYYMMDD-HHMMSS.jsonl.XXXXXX"
// (and "-2", "-3", ... before ".jsonl").
void RemoveGameFileLeftovers(const std::filesystem::path& folder);

// The largest log kept beside a saved game that is read: a whole game's log is some tens of
// kilobytes.
inline constexpr std::uintmax_t kLargestSavedGameLog = 16u << 20;

// Whether the log kept beside a saved game could be read into `text`.
enum class SavedLogRead {
  Read,
  Missing,     // there is none
  NotRegular,  // a folder, a pipe, a device or a link to one: never opened for reading
  TooLarge,    // a regular file beyond kLargestSavedGameLog: never read whole
  Unreadable,  // opening or reading it failed
};
SavedLogRead ReadSavedGameLog(const std::filesystem::path& file, std::string& text);

// Whether `log` is this game's log up to the table: it replays, by the game's rules, to exactly
// the table's hands, field, stock, captured cards, dekiyaku counts, scores, month and dealer,
// under the same rules, with the human to play.
bool LogFitsTable(std::string_view log, const TableState& t, const RuleSet& rules);

}  // namespace yamagara
