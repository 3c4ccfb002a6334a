// The "Record" file: the three players' records, 82 bytes each, read and written as one block;
// the two writers the month settlement calls, reading for the records window, and erasing.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>

#include "files/record_file.h"
#include "model/rules.h"
#include "model/table_state.h"
#include "scoring/records.h"

namespace yamagara {

inline constexpr std::size_t kRecordRecordLength = 82;
inline constexpr std::size_t kRecordFileLength = kRecordRecordLength * kRecordCount;
using RecordFileBytes = std::array<std::uint8_t, kRecordFileLength>;

RecordFileRecords DecodeRecords(const RecordFileBytes& bytes);
RecordFileBytes EncodeRecords(const RecordFileRecords& records);

std::filesystem::path RecordFilePath(const std::filesystem::path& appPath);

// Read, add the month scores, write back (a missing file is created; absent records read as zeros).
FileStatus RecordTukiScores(const std::filesystem::path& appPath,
                            const std::array<std::int16_t, 3>& scores);

// Read, add the finished game (each player's GameScore and DekiyakuCount, the rule set's
// enabled dekiyaku), write back. Called at the end of month 12.
FileStatus RecordGameResult(const std::filesystem::path& appPath, const TableState& table,
                            const RuleSet& rules);

// The three records for the records window. A missing file gives zeros and is not created.
FileStatus ReadRecords(const std::filesystem::path& appPath, RecordFileRecords& records);

// Deletes the file; the next settlement starts a new one at zero.
FileStatus EraseRecords(const std::filesystem::path& appPath);

}  // namespace yamagara
