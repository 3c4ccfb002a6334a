// The data folder as the windows see it: the folder where "Rule", "Progress" and "Record" live,
// and the reads and writes of those files that the windows ask for.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "files/data_folder_lock.h"
#include "files/game_library.h"
#include "files/game_record.h"
#include "files/record_file.h"
#include "files/records_file.h"
#include "files/rule_file.h"
#include "model/rules.h"
#include "scoring/records.h"

namespace yamagara {

class DataFolder {
 public:
  // A data folder is named by its path, so a path stands wherever a folder is asked for.
  DataFolder(std::filesystem::path path) : path_(std::move(path)) {}

  const std::filesystem::path& Path() const { return path_; }

  // ---- one copy of the game per folder ----
  // Locks the folder, or the first of `fallbackFiles` that can stand in for it.
  DataFolderLock Lock(const std::vector<std::filesystem::path>& fallbackFiles) const;
  // The name of a stand-in lock file for this folder.
  std::string FallbackLockName() const;

  // ---- "Rule" ----
  // The display speed in seconds, or nothing when the file cannot be opened or read.
  std::optional<double> LoadDisplaySpeed() const;
  FileStatus SaveDisplaySpeed(double displaySpeed) const;
  // The display speed in the hundredths of a second "Rule" keeps it in.
  static std::int16_t SpeedHundredths(double displaySpeed);
  // The rule set a new game would be played under; on failure `rules` is unchanged.
  FileStatus LoadRuleSet(RuleSet& rules) const;
  // The record as the rule settings window shows it, and what its "O.K." writes back.
  FileStatus LoadRuleSettings(RuleFileRecord& record) const;
  FileStatus SaveRuleSettings(const RuleSettingsValues& values, double displaySpeed) const;

  // ---- "Record" ----
  // The three records for the records window; a missing file gives zeros and is not created.
  FileStatus ReadRecords(RecordFileRecords& records) const;
  FileStatus EraseRecords() const;

  // ---- "Progress" ----
  // Whether a saved game is present; creates an empty file when there is none.
  FileStatus ProbeSavedGame(bool& present) const;

  // ---- the finished games ----
  // What keeps every finished game of this table in the folder's games/, and the log of a saved
  // game beside "Progress"; `report` is told of what could not be kept.
  std::unique_ptr<GameRecord> KeepGames(const TableState& table, const RuleSet& rules,
                                        GameRecord::Report report) const;
  // Every finished game kept in games/, as the library lists them, and the file of one.
  GameLibrary ReadGameLibrary() const;
  std::filesystem::path KeptGameFile(const KeptGame& game) const;

 private:
  std::filesystem::path path_;
};

}  // namespace yamagara
