// The settlement of a month: fuke first, then 雨シマ voiding, then the ordinary settlement by
// card points and dekiyaku; the numbers and dekiyaku the month result window shows, and the next
// dealer.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/rules.h"
#include "model/table_state.h"

namespace yamagara {

enum class SettlementMode {
  Fuke,       // a fuke player receives 88 from each of the others
  NoContest,  // a fuke month settled as no contest
  AmeSima,    // 雨シマ voided the dekiyaku: card points only
  Ordinary,   // card points and dekiyaku
};

// One dekiyaku a player made, with the points the rules give it.
struct MadeDekiyaku {
  int DekiyakuNo = 0;  // 0..kDekiyakuKinds-1
  std::int16_t Points = 0;

  bool operator==(const MadeDekiyaku&) const = default;
};

// What the month result window shows, column i for player i.
struct MonthSettlement {
  SettlementMode Mode = SettlementMode::Ordinary;
  int SettledMonth = 0;                               // 1..12
  std::array<std::int16_t, kPlayerCount> Torifuda{};  // TorifudaScore: card balance
  std::array<std::int16_t, kPlayerCount> Score{};     // this month's score
  std::array<std::int16_t, kPlayerCount> Total{};     // ProgressScore: GameScore after it
  // Each player's captured points (TorifudaTotal), whichever way the month was settled.
  std::array<std::int16_t, kPlayerCount> CardPoints{};
  // The dekiyaku each player made, in dekiyaku order; filled only when the month is settled
  // ordinarily.
  std::array<std::vector<MadeDekiyaku>, kPlayerCount> Dekiyaku;
  int FukePlayer = -1;     // the player with fuke (Fuke and NoContest), else -1
  int AmeSimaPlayer = -1;  // the player whose 雨シマ voided the dekiyaku (AmeSima), else -1
};

// Settles the month on the table: runs the dekiyaku detection when the month is settled
// ordinarily (setting the Dekiyaku flags and raising DekiyakuCount) and adds each month score
// to GameScore, saturating at the 16-bit limits. TukiNo is left alone.
MonthSettlement SettleMonthScores(TableState& t, const RuleSet& rules);

// The dekiyaku one player has made (the Dekiyaku flags on), in dekiyaku order, with their points.
std::vector<MadeDekiyaku> MadeDekiyakuOf(const TableState& t, const RuleSet& rules, int player);

// The dealer chosen for the next month from the month scores alone: the strictly highest;
// a shared highest score leaves the current dealer.
int NextOyaOf(const std::array<std::int16_t, kPlayerCount>& scores, int currentOya);

}  // namespace yamagara
