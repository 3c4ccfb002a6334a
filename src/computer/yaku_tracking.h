// What the computer players know about the sixteen dekiyaku: the order in which they pursue
// them, which can still be made this month and by whom, and which cards serve them.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "model/cards.h"
#include "model/dekiyaku_table.h"
#include "model/players.h"
#include "model/rules.h"
#include "model/table_state.h"

namespace yamagara {

// The weight that joins a dekiyaku's points in the computer players' order: the key of dekiyaku
// i is 2 x points + YakuWeight(i).
std::int16_t YakuWeight(int dekiyakuNo);

// How many cards a tracked dekiyaku's holder may still lack: two for the three shima, else one.
int YakuReachAllowance(int dekiyakuNo);

// Fills t.YakuPriority from the rule set's points (enabled or not) and YakuWeight, largest key
// first; equal keys fall as the selection sort leaves them.
void BuildYakuPriority(TableState& t, const RuleSet& rules);

// Refreshes t.YakuStatus from the captured piles for every enabled, tracked, still reachable
// dekiyaku.
void UpdateYakuStatus(TableState& t, const RuleSet& rules);

// Updates the status record of one dekiyaku from its tracked cards, each named once.
void CheckYakuReach(TableState& t, int dekiyakuNo, std::span<const FudaNo> cards);

}  // namespace yamagara
