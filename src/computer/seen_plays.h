// The hand cards played so far this month, as everybody at the table saw them: who played which
// slot and card, and the table just before, with no hand card and no stock card in it.
#pragma once

#include <array>
#include <span>

#include "model/table_state.h"

namespace yamagara {

struct SeenPlay {
  TableState Before;  // the field, the piles and the counts; every hand and the stock blank
  int Player = 0;
  int Slot = 0;
  FudaNo Card = kNoFuda;
};

class SeenPlays {
 public:
  void Clear() { count_ = 0; }
  // The player is about to play the hand slot on this table.
  void Record(const TableState& t, int player, int slot);
  std::span<const SeenPlay> Plays() const { return {plays_.data(), static_cast<size_t>(count_)}; }

 private:
  std::array<SeenPlay, std::size_t{kTefudaSlots} * kPlayerCount> plays_{};
  int count_ = 0;
};

// The table as every player sees it: the hands and the stock blank, the rest as it is.
TableState PublicViewOf(const TableState& t);

}  // namespace yamagara
