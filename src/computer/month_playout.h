// A month played on to its end without a table to show it: the half-turn rule of the game
// (capture the field cards of the month, of two the more valuable, all three with the fourth;
// a card without a match takes the lowest empty field slot, or is kept with the captured cards
// when the field is full), each player choosing by a given strength. The master's look-ahead
// plays its candidates out with it.
#pragma once

#include <array>

#include "computer/com_strength.h"
#include "model/rules.h"
#include "model/table_state.h"

namespace yamagara {

// The card, played or drawn by the player, meets the field.
void MeetBafudaQuietly(TableState& t, int player, FudaNo card);

// The player plays the hand slot and draws the top card of the stock.
void PlayTurnQuietly(TableState& t, int player, int slot);

// How each seat chooses in a playout; a master is played out at ordinary strength.
using SeatStrengths = std::array<ComStrength, kPlayerCount>;

// Plays turns from `next` on until the stock is empty.
void PlayOutMonth(TableState& t, const RuleSet& rules, const SeatStrengths& seats, int next);

// The hand slot a seat plays at a strength that needs no look-ahead (a master counts as
// ordinary).
int ChooseBySimpleStrength(TableState& t, const RuleSet& rules, ComStrength strength, int player);

}  // namespace yamagara
