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

// The cards whose capture decides whether a dekiyaku can still be made and who is near it;
// empty for 七短 and 六短, which are never tracked.
std::span<const FudaNo> YakuReachFuda(int dekiyakuNo);

// The cards a dekiyaku puts on the wanted list, in the order they are appended.
std::span<const FudaNo> YakuWantedFuda(int dekiyakuNo);

// How many cards a tracked dekiyaku's holder may still lack: two for the three shima, else one.
int YakuReachAllowance(int dekiyakuNo);

// Entries 1..100; index 0 is unused so that entries read as they are counted. Unused entries -1.
inline constexpr int kWantedListSize = 100;
using WantedList = std::array<FudaNo, kWantedListSize + 1>;

// Fills t.YakuPriority from the rule set's points (enabled or not) and YakuWeight, largest key
// first; equal keys fall as the selection sort leaves them.
void BuildYakuPriority(TableState& t, const RuleSet& rules);

// Refreshes t.YakuStatus from the captured piles for every enabled, tracked, still reachable
// dekiyaku.
void UpdateYakuStatus(TableState& t, const RuleSet& rules);

// Updates the status record of one dekiyaku from its tracked cards, each named once.
void CheckYakuReach(TableState& t, int dekiyakuNo, std::span<const FudaNo> cards);

// How many of the listed cards lie in the player's captured piles.
int CountHeldFuda(const TableState& t, int player, std::span<const FudaNo> cards);

// Appends the wanted cards of every reachable, enabled dekiyaku in priority order from entry 1;
// the entries after the last card written are left as they were (the caller clears the list).
void BuildWantedList(const TableState& t, const RuleSet& rules, WantedList& list);

// Writes the dekiyaku's wanted cards at entries position, position + 1, ... and returns the next
// free entry.
int AppendWantedFuda(int dekiyakuNo, int position, WantedList& list);

}  // namespace yamagara
