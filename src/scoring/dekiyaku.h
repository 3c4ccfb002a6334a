// Which dekiyaku each player made at a month's end, and the 雨シマ voiding test before it.
#pragma once

#include "model/dekiyaku_table.h"
#include "model/rules.h"
#include "model/table_state.h"

namespace yamagara {

// The player's captured ribbons other than the willow ribbon, card 42.
int TanzakuCount(const TableState& t, int player);

// Whether the player meets the dekiyaku's condition (the rule set is not consulted).
bool MeetsDekiyaku(const TableState& t, int player, DekiyakuNo y);
inline bool MeetsDekiyaku(const TableState& t, int player, int dekiyakuNo) {
  return MeetsDekiyaku(t, player, DekiyakuAt(dekiyakuNo));
}

// Sets the Dekiyaku flags and raises DekiyakuCount for every enabled dekiyaku made, then
// withdraws those a larger one contains (五光 over 四光 and 松桐坊, 四光 over 松桐坊, のみ over
// 月見 and 花見).
void DetectDekiyaku(TableState& t, const RuleSet& rules);

// With 雨シマ voiding on, the first player holding all four willow cards; else -1.
int AmeSimaPlayer(const TableState& t, const RuleSet& rules);

}  // namespace yamagara
