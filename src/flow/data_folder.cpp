/*
 * Binds one stored path to the file functions: each operation passes path_ on and hands the
 * callee's result back unchanged, so failures reach the caller as a status or an empty optional.
 * The object keeps no file contents and no open file between calls, so successive reads are
 * independent and need no particular order.
 */
#include "flow/data_folder.h"

#include "files/progress_file.h"

namespace yamagara {

DataFolderLock DataFolder::Lock(const std::vector<std::filesystem::path>& fallbackFiles) const {
  return DataFolderLock::Acquire(path_, fallbackFiles);
}

std::string DataFolder::FallbackLockName() const { return DataFolderLock::FallbackLockName(path_); }

std::optional<double> DataFolder::LoadDisplaySpeed() const {
  // The yamagara:: qualifier is needed: inside the class the unqualified name finds this member,
  // which hides the free function and takes no path.
  return yamagara::LoadDisplaySpeed(path_);
}

FileStatus DataFolder::SaveDisplaySpeed(double displaySpeed) const {
  return yamagara::SaveDisplaySpeed(path_, displaySpeed);
}

// Static because the conversion needs no folder. The result has 16 bits, so 327.67 seconds is the
// longest speed it can express.
std::int16_t DataFolder::SpeedHundredths(double displaySpeed) {
  return SpeedToHundredths(displaySpeed);
}

FileStatus DataFolder::LoadRuleSet(RuleSet& rules) const {
  return yamagara::LoadRuleSet(path_, rules);
}

FileStatus DataFolder::LoadRuleSettings(RuleFileRecord& record) const {
  return yamagara::LoadRuleSettings(path_, record);
}

FileStatus DataFolder::SaveRuleSettings(const RuleSettingsValues& values,
                                        double displaySpeed) const {
  return yamagara::SaveRuleSettings(path_, values, displaySpeed);
}

FileStatus DataFolder::ReadRecords(RecordFileRecords& records) const {
  return yamagara::ReadRecords(path_, records);
}

FileStatus DataFolder::EraseRecords() const { return yamagara::EraseRecords(path_); }

FileStatus DataFolder::ProbeSavedGame(bool& present) const {
  return yamagara::ProbeSavedGame(path_, present);
}

std::unique_ptr<GameRecord> DataFolder::KeepGames(const TableState& table, const RuleSet& rules,
                                                  GameRecord::Report report) const {
  return std::make_unique<GameRecord>(table, rules, path_, std::move(report));
}

GameLibrary DataFolder::ReadGameLibrary() const { return LoadGameLibrary(GamesFolder(path_)); }

// Only joins paths, without looking at the disk, so a result does not show that the file still
// exists.
std::filesystem::path DataFolder::KeptGameFile(const KeptGame& game) const {
  return GamesFolder(path_) / game.File;
}

}  // namespace yamagara
