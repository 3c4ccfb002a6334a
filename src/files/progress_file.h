// The "Progress" file: its one 678-byte record, its codec, and the file operations of the saved
// game (whether one is there, reading and writing the record, clearing it, setting it aside).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>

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

std::filesystem::path ProgressFilePath(const std::filesystem::path& appPath);

// Reads the presence flag; creates an empty "Progress" file when there is none. `present` is
// true exactly when the flag reads -1 (false on failure).
FileStatus ProbeSavedGame(const std::filesystem::path& appPath, bool& present);

// Reads and decodes the record as it stands; nothing in it is checked. The presence flag is
// neither tested nor changed; an absent file is created empty and reads as zeros.
FileStatus ReadProgressRecord(const std::filesystem::path& appPath, ProgressFileRecord& record);

// Writes the whole record, replacing what was there.
FileStatus WriteProgressRecord(const std::filesystem::path& appPath,
                               const ProgressFileRecord& record);

// Renames a "Progress" file whose record cannot be resumed to "Progress.damaged" (or
// "Progress.damaged.2" and so on, when that name is taken), so that it is no longer offered and
// nothing of it is lost. A symbolic link stays: the file it points to is renamed, beside itself.
FileStatus SetSavedGameAside(const std::filesystem::path& appPath);

// Sets the presence flag to 0 and keeps the rest of the record.
FileStatus ClearSavedGame(const std::filesystem::path& appPath);

}  // namespace yamagara
