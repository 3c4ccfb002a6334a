// A month played on to its end without a table to show it: every half turn by the game's own
// rule, each player choosing its hand card, and of two matching field cards, by a given
// strength. The master's look-ahead plays its candidates out with it.
#pragma once

#include <array>

#include "computer/com_strength.h"
#include "model/half_turn.h"
#include "model/rules.h"
#include "model/table_state.h"

namespace yamagara {

// How each seat chooses in a playout; a master is played out at ordinary strength.
using SeatStrengths = std::array<ComStrength, kPlayerCount>;

// The half turn done, its choice of two field cards (if it needs one) made as the strength
// makes it.
void ApplyHalfTurnAs(TableState& t, HalfTurn plan, ComStrength strength);

// The player plays the hand slot and draws the top card of the stock.
void PlayTurnAs(TableState& t, int player, int slot, ComStrength strength);

// The hand slot a seat plays at a strength that needs no look-ahead (a master counts as
// ordinary).
int ChooseBySimpleStrength(TableState& t, const RuleSet& rules, ComStrength strength, int player);

// The table as the drawing player sees it while its drawn card waits for its choice of two
// field cards: the card in its hand's empty slot (its hand card is already played), out of the
// stock; `slot` is that slot.
TableState WithDrawnCardInHand(const TableState& t, int player, int& slot);

}  // namespace yamagara
