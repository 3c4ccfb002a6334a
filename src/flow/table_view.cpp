/*
 * Copies each player's GameScore into an array indexed by player number.
 */
#include "flow/table_view.h"

namespace yamagara {

GameScores GameScoresOf(const TableState& t) {
  GameScores scores{};
  for (int p = 0; p < kPlayerCount; ++p) scores[p] = t.Players[p].GameScore;
  return scores;
}

}  // namespace yamagara
