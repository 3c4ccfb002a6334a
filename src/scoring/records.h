// The lifetime records of the three players: the "Record" file (three 82-byte records), the two
// writers the month settlement calls, reading for the records window, and erasing.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "model/record_file.h"
#include "model/rules.h"
#include "model/table_state.h"

namespace yamagara {

inline constexpr std::size_t kRecordRecordLength = 82;
inline constexpr int kRecordCount = 3;  // 人間, 弥次郎兵衛, 喜多八
inline constexpr std::size_t kRecordFileLength = kRecordRecordLength * kRecordCount;
using RecordFileBytes = std::array<std::uint8_t, kRecordFileLength>;

// Indexes into TyakujunCount: placings 1, 2, 3 and the games in which all three totals were equal.
enum TyakujunIndex : int { kTyakujun1 = 0, kTyakujun2 = 1, kTyakujun3 = 2, kTyakujunAllEqual = 3 };
// Indexes into HighLow.
enum HighLowIndex : int { kTukiHigh = 0, kTukiLow = 1, kGameHigh = 2, kGameLow = 3 };

// One player's record, field by field as stored (the file counts placings and highs and lows
// from 1; here they are indexed from 0 by the names above).
struct RecordFileRecord {
  std::array<std::int16_t, 4> TyakujunCount{};
  std::int16_t TotalScore = 0;
  std::array<std::int16_t, 4> HighLow{};
  std::array<std::int16_t, kDekiyakuKinds> DekiyakuMade{};  // times made
  std::array<std::int16_t, kDekiyakuKinds> DekiyakuTuki{};  // months played with it enabled

  bool operator==(const RecordFileRecord&) const = default;
};

using RecordFileRecords = std::array<RecordFileRecord, kRecordCount>;

RecordFileRecords DecodeRecords(const RecordFileBytes& bytes);
RecordFileBytes EncodeRecords(const RecordFileRecords& records);

// A month's scores: highest and lowest month score of each player, against the zero a new
// record starts from.
void AddTukiScores(RecordFileRecords& records, const std::array<std::int16_t, 3>& scores);

// The placings of three final totals as the records count them: 1, 2 or 3 each (two sharing
// the top are both 1 and the other 3; two sharing the bottom are both 2), or 4 for all three
// when the totals are equal.
std::array<int, 3> GamePlacings(const std::array<std::int16_t, 3>& totals);

// A finished game: placings, totals, the game's highs and lows, and the dekiyaku made against
// the twelve months of each enabled dekiyaku. Counters and totals stop at the 16-bit limits.
void AddGameResult(RecordFileRecords& records, const TableState& table, const RuleSet& rules);

// First places per hundred finished games (the integer part); 0 while the four placings sum to
// less than one game.
int WinRatePercent(const RecordFileRecord& record);
// The same as the records window shows it, e.g. "33％".
std::string WinRateText(const RecordFileRecord& record);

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
