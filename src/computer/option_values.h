// What each choice open to a player is worth, judged from what that player could see at the
// moment of choosing: its own hand, the field, every captured card, how many cards each hand and
// the stock hold, the scores and the plays seen this month. The cards it cannot see are dealt
// as the master deals them (hidden_deal.h), the month is played out after each option as the
// master plays it out, and every option meets the very same deals, so that the differences
// between options are the options' own and not the deals'.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "computer/month_playout.h"
#include "computer/seen_plays.h"
#include "model/half_turn.h"
#include "model/rules.h"
#include "model/table_state.h"

namespace yamagara {

struct OptionValueSettings {
  int Samples = 512;  // deals of the unseen cards, every option played out on each
  // The player's own later turns of the month searched on each deal (each hand card tried, the
  // best kept); the turns after are played at ordinary strength.
  int OwnTurns = 1;
  // Set from any thread to stop at the next deal; the values are then of no use.
  const std::atomic<bool>* Cancel = nullptr;
};

struct OptionValue {
  int Slot = -1;          // the hand slot played, or the field slot taken
  FudaNo Card = kNoFuda;  // the hand card, or the field card taken
  double Points = 0;      // the expected month points for the player
  double Error = 0;       // the standard error of `Points`
  double Loss = 0;        // how many points fewer than the best option it expects
  double LossError = 0;   // the standard error of `Loss`, deal by deal against the best
};

struct OptionValues {
  std::array<OptionValue, kTefudaSlots> Options{};  // in slot order
  int Count = 0;
  int Best = 0;  // the index into `Options` of the highest expected points
  int Samples = 0;
};

// Every card of the player's hand played now. `seats` says how every seat plays in the
// play-outs (the player's own turns after the searched ones included) and how the others chose
// the plays `seen` holds (none when null). The same seed gives the same values.
OptionValues HandOptionValues(const TableState& t, const RuleSet& rules, int player,
                              const SeatStrengths& seats, const SeenPlays* seen, std::uint64_t seed,
                              const OptionValueSettings& settings = {});

// The two field slots the plan's card matches, each taken. The plan is the player's hand play
// or its draw, not yet applied to `t`; while a drawn card waits, the player sees it.
OptionValues FieldOptionValues(const TableState& t, const RuleSet& rules, const HalfTurn& plan,
                               const SeatStrengths& seats, const SeenPlays* seen,
                               std::uint64_t seed, const OptionValueSettings& settings = {});

}  // namespace yamagara
