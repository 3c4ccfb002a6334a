// The master strength (名人): for every card it may play, it deals the cards it cannot see (the
// other hands and the stock) at random a number of times, plays the month out each time with
// every seat at its own simple strength, and plays the card whose month settles best for it,
// when that is clearly better than what the ordinary strength would play.
// It reads only what a player at the table sees: its own hand, the field, the captured piles,
// how many cards each hand and the stock hold, and the scores.
#pragma once

#include "computer/com_strength.h"
#include "computer/month_playout.h"
#include "computer/search_random.h"
#include "model/rules.h"
#include "model/table_state.h"

namespace yamagara {

struct MasterOptions {
  int Samples = 32;  // deals of the unseen cards; every candidate is played out on each
  // How many standard errors a card's mean gain over the ordinary choice must clear.
  double Margin = 2.0;
};

// The hand slot 0..6 the player plays at master strength; `seats` says how the others (and the
// player's own later turns) are played out. Changes nothing on the table; draws from `random`.
// The hand must hold a card.
int ChooseFudaMaster(const TableState& t, const RuleSet& rules, int player,
                     const SeatStrengths& seats, SearchRandom& random,
                     const MasterOptions& options = {});

// The seats' strengths as the rule set gives them, the human's seat played as ordinary.
SeatStrengths SeatStrengthsOf(const RuleSet& rules);

}  // namespace yamagara
