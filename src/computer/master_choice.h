// The master strength (名人): for every card it may play, it deals the cards it cannot see (the
// other hands and the stock) at random a number of times, plays the month out each time (its
// own next turn by trying each of its cards on that deal and keeping the best, every other turn
// with every seat at its own simple strength), and plays the card whose month ends best for it,
// when that is clearly better than what the ordinary strength would play. In the game's last
// month a month's end is worth first the place it gives by the game's totals, ties shared as the
// game result ranks them, then its points. Its deals agree with what the others were seen to
// play this month (see hidden_deal.h). Deals go where the choice is close: a card clearly worse
// than another stops being played out.
// It reads only what a player at the table sees: its own hand, the field, the captured piles,
// how many cards each hand and the stock hold, the scores and the plays seen this month.
#pragma once

#include "computer/com_strength.h"
#include "computer/month_playout.h"
#include "computer/search_random.h"
#include "computer/seen_plays.h"
#include "model/half_turn.h"
#include "model/rules.h"
#include "model/table_state.h"

namespace yamagara {

struct MasterOptions {
  int Samples = 256;  // deals of the unseen cards at most
  // How many standard errors a card's mean gain over the ordinary choice must clear.
  double Margin = 2.0;
  int MinSamples = 16;  // deals before any card stops being played out
  int Batch = 8;        // deals between two looks at which cards are still worth playing out
  // How many standard errors a card's gain may lie below the best card's before it stops.
  double Drop = 2.0;
  // How many of the player's own later turns of the month are searched on each deal: each card
  // of its hand played out there, the best kept; the turns after are played at ordinary
  // strength. Every turn searched multiplies the time by about the cards in hand.
  int OwnTurns = 1;
  // In the game's last months, what one place better by the game's totals is worth in points.
  int PlaceWorth = 200;
  // How many of the game's last months are played for the place: in the last the place a
  // month's end gives, in those before it the places it may expect from the totals it leaves.
  // Playing the two months before the last for their places too changed neither the mean
  // final score nor the share of first places measurably, so only the last is.
  int PlaceMonths = 1;
  // How far one player's score moves in a month, one standard deviation in points, for the
  // places still to come.
  double MonthSpread = 60;
};

// The hand slot 0..6 the player plays at master strength; `seats` says how the others (and the
// player's own later turns) are played out, and how the others chose the plays `seen` holds
// (none when null). Changes nothing on the table; draws from `random`. The hand must hold a
// card.
int ChooseFudaMaster(const TableState& t, const RuleSet& rules, int player,
                     const SeatStrengths& seats, SearchRandom& random,
                     const MasterOptions& options = {}, const SeenPlays* seen = nullptr);

// Of the two field slots the plan's card matches, the one the master takes, by the same
// look-ahead: the more valuable card unless the other is clearly better. The plan is the
// player's hand play or its draw, not yet applied to `t`.
int ChooseBafudaMaster(const TableState& t, const RuleSet& rules, const HalfTurn& plan,
                       const SeatStrengths& seats, SearchRandom& random,
                       const MasterOptions& options = {}, const SeenPlays* seen = nullptr);

// The seats' strengths as the rule set gives them, the human's seat played as ordinary.
SeatStrengths SeatStrengthsOf(const RuleSet& rules);

}  // namespace yamagara
