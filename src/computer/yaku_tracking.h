// What the computer players know about the sixteen dekiyaku: the order in which they pursue
// them, and which can still be made this month and by whom.
#pragma once

#include <cstdint>

#include "model/cards.h"
#include "model/dekiyaku_table.h"
#include "model/players.h"
#include "model/rules.h"
#include "model/table_state.h"

namespace yamagara {

// The weight that joins a dekiyaku's points in the computer players' order: the key of dekiyaku
// i is 2 x points + YakuWeight(i).
std::int16_t YakuWeight(int dekiyakuNo);

// Fills t.YakuPriority from the rule set's points (enabled or not) and YakuWeight, largest key
// first; equal keys fall as the selection sort leaves them.
void BuildYakuPriority(TableState& t, const RuleSet& rules);

// Refreshes t.YakuStatus from the captured piles for every enabled, tracked, still reachable
// dekiyaku.
void UpdateYakuStatus(TableState& t, const RuleSet& rules);

}  // namespace yamagara
