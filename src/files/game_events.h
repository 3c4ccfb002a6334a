// What happens in a game, told as it happens to an optional observer: the simulator writes its
// log and checks the table from these; the play log, the status line and the hints of the
// desktop game follow the game by them. An observer only looks: it never changes the game.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/cards.h"
#include "model/half_turn.h"
#include "model/players.h"
#include "scoring/month_settlement.h"

namespace yamagara {

class GameEvents {
 public:
  virtual ~GameEvents() = default;
  // A new game with these rules, before its dealer draw.
  virtual void OnGameStart(const RuleSet& /*rules*/) {}
  // The game written to the Progress file, to be resumed later.
  virtual void OnSaved() {}
  // A saved game back on the table, the human to play.
  virtual void OnResume() {}
  // The dealer draw: the four cards, the picks of players 0, 1, 2 and the dealer.
  virtual void OnOyaKime(const std::array<std::int16_t, 4>& /*cards*/,
                         const std::array<int, 3>& /*picks*/, int /*oya*/) {}
  // A month dealt: the deck after the shuffle, positions 0..47.
  virtual void OnDeal(int /*month*/, int /*oya*/, const std::array<FudaNo, kFudaCount>& /*deck*/) {}
  // Four of a month on the dealt field, taken by `taker`.
  virtual void OnYonmai(int /*taker*/, const std::array<FudaNo, 4>& /*cards*/) {}
  // A player's turn (a hand card, then the stock's top card) begins.
  virtual void OnTurnBegin(int /*player*/) {}
  // The human is to choose one of the two field slots (GameState 2).
  virtual void OnBafudaChoice(int /*first*/, int /*second*/) {}
  // The human is to play a hand card (GameState 0).
  virtual void OnHumanToPlay() {}
  // After every half turn, the table already updated.
  virtual void OnHalfTurn(const HalfTurn& /*turn*/) {}
  // A month settled; `nextOya` is the dealer the next month would get.
  virtual void OnSettle(const MonthSettlement& /*settled*/, int /*nextOya*/) {}
  // The game over: final totals and placings (4 for everyone when all three are equal).
  virtual void OnGameEnd(const std::array<std::int16_t, kPlayerCount>& /*totals*/,
                         const std::array<int, kPlayerCount>& /*placings*/) {}
};

}  // namespace yamagara
