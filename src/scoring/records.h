// The lifetime records of the three players: what a month and a finished game add to them, and
// the win rate the records window shows.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/rules.h"
#include "model/table_state.h"

namespace yamagara {

inline constexpr int kRecordCount = 3;  // 人間, 弥次郎兵衛, 喜多八

// Indexes into TyakujunCount: placings 1, 2, 3 and the games in which all three totals were equal.
enum TyakujunIndex : int { kTyakujun1 = 0, kTyakujun2 = 1, kTyakujun3 = 2, kTyakujunAllEqual = 3 };
// Indexes into HighLow.
enum HighLowIndex : int { kTukiHigh = 0, kTukiLow = 1, kGameHigh = 2, kGameLow = 3 };

// One player's record, field by field as the "Record" file stores it (the file counts placings and
// highs and lows from 1; here they are indexed from 0 by the names above).
struct RecordFileRecord {
  std::array<std::int16_t, 4> TyakujunCount{};
  std::int16_t TotalScore = 0;
  std::array<std::int16_t, 4> HighLow{};
  std::array<std::int16_t, kDekiyakuKinds> DekiyakuMade{};  // times made
  std::array<std::int16_t, kDekiyakuKinds> DekiyakuTuki{};  // months played with it enabled

  bool operator==(const RecordFileRecord&) const = default;
};

using RecordFileRecords = std::array<RecordFileRecord, kRecordCount>;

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

}  // namespace yamagara
