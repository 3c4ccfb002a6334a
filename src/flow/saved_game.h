// The saved game: the one 678-byte record of the "Progress" file, its codec, the check that a
// record holds a table the human can go on playing, and the four file operations.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "files/record_file.h"
#include "model/rules.h"
#include "model/table_state.h"

namespace yamagara {

inline constexpr std::size_t kProgressRecordLength = 678;
using ProgressFileBytes = std::array<std::uint8_t, kProgressRecordLength>;

// What the saved game keeps of a player: everything but the month's Dekiyaku flags, whose place
// in the record is always written as zeros and never read.
struct SavedPlayerRecord {
  std::array<FudaNo, kTefudaSlots> Tefuda{};
  std::array<FudaNo, kHikariSlots> Hikari{};
  std::array<FudaNo, kTaneSlots> Tane{};
  std::array<FudaNo, kTanzakuSlots> Tanzaku{};
  std::array<FudaNo, kKasuSlots> Kasu{};
  std::array<std::int16_t, kDekiyakuKinds> DekiyakuCount{};
  std::int16_t GameScore = 0;

  bool operator==(const SavedPlayerRecord&) const = default;
};

// The record field by field. `Rules` holds the YakuRule pairs as in memory (-1 / 0 enabled,
// not the 1 / 0 of the "Rule" file) and the six flags.
struct ProgressFileRecord {
  std::int16_t SavedGameFlag = 0;  // -1: a saved game is present
  RuleSet Rules{};
  std::int16_t OyaNo = 0;
  std::int16_t TukiNo = 0;
  std::array<FudaNo, kYamafudaSlots> YamafudaCards{};
  std::int16_t YamafudaCount = 0;
  std::array<FudaNo, kBafudaSlots> BafudaCards{};
  std::array<SavedPlayerRecord, kPlayerCount> Players{};

  bool operator==(const ProgressFileRecord&) const = default;
};

ProgressFileRecord DecodeProgressRecord(const ProgressFileBytes& bytes);
ProgressFileBytes EncodeProgressRecord(const ProgressFileRecord& record);

// The record SaveGame writes for this table and rule set (SavedGameFlag -1).
ProgressFileRecord ProgressRecordOf(const TableState& table, const RuleSet& rules);

// Whether the record holds a game that can be put back on the table without breaking it: every
// card 0..47 exactly once (stock slots below YamafudaCount, field, hands, piles without gaps,
// each card in the pile of its value, so that no pile can overflow), dealer, month and stock
// count in range, and the hands fitting the turns played so far with the human to play next, so
// that nobody runs out of cards before the stock does. Rule values, scores and dekiyaku counters
// break nothing and are taken as they are. SavedGameFlag is not looked at. On failure `why`
// (when given) says in Japanese what is wrong.
bool ValidateSavedGame(const ProgressFileRecord& record, std::string* why = nullptr);

// Copies a record's saved fields into the table and rule set, as LoadSavedGame does after the
// record has been validated; the rule set's flags are read by FlagIsOn. Dekiyaku flags, GameState,
// SelectedBafuda and the computer players' tables are left alone; the resume rebuilds those.
// The card sets follow the slots restored.
void RestoreSavedGame(const ProgressFileRecord& record, TableState& table, RuleSet& rules);

std::filesystem::path ProgressFilePath(const std::filesystem::path& appPath);

// Reads the presence flag; creates an empty "Progress" file when there is none. `present` is
// true exactly when the flag reads -1 (false on failure).
FileStatus ProbeSavedGame(const std::filesystem::path& appPath, bool& present);

// Writes the whole record with the flag set, replacing what was there.
FileStatus SaveGame(const std::filesystem::path& appPath, const TableState& table,
                    const RuleSet& rules);

// Reads and validates the record and, only when it is sound, replaces the table's saved fields
// and the rule set. A damaged record is refused with a message for the player; `table` and
// `rules` are then untouched. The presence flag is neither tested nor changed.
FileStatus LoadSavedGame(const std::filesystem::path& appPath, TableState& table, RuleSet& rules);

// Renames a "Progress" file whose record cannot be resumed to "Progress.damaged" (or
// "Progress.damaged.2" and so on, when that name is taken), so that it is no longer offered and
// nothing of it is lost. A symbolic link stays: the file it points to is renamed, beside itself.
FileStatus SetSavedGameAside(const std::filesystem::path& appPath);

// Sets the presence flag to 0 and keeps the rest of the record.
FileStatus ClearSavedGame(const std::filesystem::path& appPath);

}  // namespace yamagara
