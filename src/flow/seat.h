// A player's seat at the table: the game asks it for a hand card to play or for one of two field
// cards, and it answers through the game when it is ready, at once (a computer) or later (the
// human, as the window passes the clicks on). The game never asks which kind of seat it asks.
#pragma once

#include "model/half_turn.h"

namespace yamagara {

class Game;

class Seat {
 public:
  virtual ~Seat() = default;
  // `player` is to play a hand card: the seat answers with Game::AnswerTefuda.
  virtual void AskTefuda(Game& game, int player) = 0;
  // The card of `plan` meets two field cards of its month: the seat answers with
  // Game::AnswerBafuda, giving one of plan.Match.Slots[0] and [1].
  virtual void AskBafuda(Game& game, const HalfTurn& plan) = 0;
};

}  // namespace yamagara
