// The beginner strength (入門), a gentle opponent for someone learning the game: it takes what
// it sees at a glance: a card above chaff on the field with its cheapest matching card, but
// chaff on the field does not catch its eye (a card that takes nothing goes instead, its
// leftmost); it lets a dekiyaku of its own slip when it has another capture, pays no heed to
// anybody else's, and puts down its leftmost card when it takes nothing. It never misses a
// 20-point card it could take, neither from its hand nor between two field cards.
#pragma once

#include "model/rules.h"
#include "model/table_state.h"

namespace yamagara {

// The hand slot 0..6 the player plays at beginner strength. Changes nothing on the table. The
// hand must hold a card.
int ChooseFudaBeginner(const TableState& t, const RuleSet& rules, int player);

// Of two matching field slots (in slot order) the beginner takes the 20-point card when one of
// the two is, else the one it sees first, whatever the two are worth.
int BeginnerChooseBafuda(const TableState& t, int first, int second);

}  // namespace yamagara
