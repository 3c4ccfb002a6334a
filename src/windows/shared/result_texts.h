// The words of the month and game result windows, made from the settlement's facts.
#pragma once

#include <QString>
#include <array>
#include <vector>

#include "scoring/game_result.h"
#include "scoring/month_settlement.h"

namespace yamagara {

// "3月の結果".
QString MonthResultTitle(int month);

// What one player's dekiyaku column says: one line per dekiyaku made, name, two spaces, points
// ("赤短  40\n花見  20"); "フケ" for the player with fuke; "雨シマ\n役流れ" for the player whose
// 雨シマ voided the month; empty otherwise.
QString DekiyakuColumnText(const MonthSettlement& settled, int player);

// One line of a player's 内訳: what it is and the points it brings into the month's score.
struct BreakdownLine {
  QString What;
  int Points = 0;
};

// The 内訳 of a settled month: why it was settled so (empty for an ordinary month) and each
// player's lines, which add up to that player's month score.
struct MonthBreakdown {
  QString Reason;
  std::array<std::vector<BreakdownLine>, kPlayerCount> Lines;
};
MonthBreakdown BreakdownOf(const MonthSettlement& settled);

// The three texts of one game result row: "１着：" (empty with no placing), the player's name,
// "引き分け" or empty, and "120点".
QString PlacingText(const GameResultRow& row);
QString PlayerText(const GameResultRow& row);
QString ScoreText(const GameResultRow& row);

}  // namespace yamagara
