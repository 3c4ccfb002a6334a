// The master's guesses at the cards it cannot see (the other hands and the stock): deals of the
// unseen cards that agree with what the others were seen to play this month. Each other player
// is taken to choose at its own simple strength; a hand with which it would have played
// otherwise is the rarer the more of its plays it contradicts, so that a player who plays unlike
// its model only weakens what is learnt from it.
#pragma once

#include <array>

#include "computer/month_playout.h"
#include "computer/search_random.h"
#include "computer/seen_plays.h"
#include "model/rules.h"
#include "model/table_state.h"

namespace yamagara {

// How many of the player's seen plays this month its hand on `t` contradicts, counted no
// further than `enough` + 1: for each card `seen` shows it playing, whether the player,
// choosing at `strength` with that hand (its later plays back in it), would have played
// otherwise.
int ContradictedPlays(const TableState& t, const RuleSet& rules, int player, ComStrength strength,
                      const SeenPlays& seen, int enough = kTefudaSlots);

class HiddenDeals {
 public:
  // The guesses of `player` on table `t`; `seen` may be null (nothing learnt).
  HiddenDeals(const TableState& t, const RuleSet& rules, int player, const SeatStrengths& seats,
              const SeenPlays* seen, SearchRandom& random);

  // The next guess written into the other hands' occupied slots and the stock of `guess`.
  void Next(TableState& guess);

 private:
  // One proposed exchange of two unseen cards between two places, kept as the odds allow.
  void Step();
  int Contradicted(int p, int enough) const;
  void Shuffle(int from, int to);

  const RuleSet& rules_;
  int player_;
  const SeatStrengths& seats_;
  const SeenPlays* seen_;
  SearchRandom& random_;
  // The unseen cards: the other hands' occupied slots first (as `places_` says), then the stock.
  std::array<FudaNo, kFudaCount> cards_{};
  struct Place {
    int Player = 0;
    int Slot = 0;
  };
  std::array<Place, std::size_t{2} * kTefudaSlots> places_{};
  int handCards_ = 0;                     // cards_[0, handCards_) lie in hands
  int count_ = 0;                         // unseen cards in all
  std::array<int, kPlayerCount> from_{};  // each hand's first position in cards_
  std::array<int, kPlayerCount> size_{};  // and its size
  std::array<bool, kPlayerCount> judged_{};
  std::array<int, kPlayerCount> contradicted_{};
  TableState hands_;  // the others' hands as cards_ has them
  bool started_ = false;
};

}  // namespace yamagara
