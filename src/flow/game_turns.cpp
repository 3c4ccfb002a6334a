// The turns: the cycle of a human turn and the computer turns after it, a hand card played, the
// stock drawn, a choice between two field cards, and the seats that choose.
#include <cassert>

#include "computer/beginner_choice.h"
#include "computer/card_choice.h"
#include "computer/com_strength.h"
#include "computer/master_choice.h"
#include "flow/game.h"

namespace yamagara {

void ComputerSeat::AskTefuda(Game& game, int player) { game.AnswerTefuda(game.ComChoose(player)); }

void ComputerSeat::AskBafuda(Game& game, const HalfTurn& plan) {
  game.AnswerBafuda(game.ComChooseField(plan));
}

void HumanSeat::AskBafuda(Game& game, const HalfTurn& plan) { game.AskHumanChoice(plan); }

void Game::AskHumanChoice(const HalfTurn& plan) {
  const int first = plan.Match.Slots[0];
  const int second = plan.Match.Slots[1];
  table_.GameState = kStateChooseBafuda;
  if (events_) events_->OnBafudaChoice(first, second);
  // The keyboard starts on the card an ordinary player would take, so that a blind Enter never
  // gives the better card away.
  view_.AskBafudaChoice(first, second, ComChooseBafuda(table_, first, second));
}

// One cycle after another: the human's turn, then the computer players' while the stock lasts,
// until a month's end finishes the game.
Task Game::PlayCycles() {
  for (;;) {
    askedPlayer_ = kHuman;
    const int slot = co_await Await(Awaiting::Tefuda);
    askedPlayer_ = -1;
    table_.GameState = kStateBusy;
    view_.EnableGameMenu(false);
    co_await PlayTurn(0, slot);
    co_await Wait(2);
    view_.EnableMainWindow(false);
    if (table_.YamafudaCount != 0) {
      co_await ComTurn(1);
      co_await Wait(2);
      if (table_.YamafudaCount != 0) co_await ComTurn(2);
    }
    if (table_.YamafudaCount != 0) {
      table_.GameState = kStateHumanToPlay;
      view_.EnableGameMenu(true);
      view_.EnableMainWindow(true);
      if (events_) events_->OnHumanToPlay();
      continue;
    }
    view_.DrawYamafudaGone();
    bool gameOver = false;
    co_await SettleMonth(gameOver);
    view_.EnableMainWindow(true);
    view_.EnableGameMenu(true);
    if (gameOver) co_return;
  }
}

// A computer player's turn: its seat chooses the hand card, then the turn is played.
Task Game::ComTurn(int player) {
  askedPlayer_ = player;
  const int slot = co_await Await(Awaiting::Tefuda);
  askedPlayer_ = -1;
  co_await PlayTurn(player, slot);
}

int Game::ComChoose(int player) {
  // The opening turns are always played at ordinary strength, whatever the settings say.
  if (openingTurns_) return ChooseFudaOrdinary(table_, rules_, player);
  const std::int16_t stored = player == 1 ? rules_.Com1Strength : rules_.Com2Strength;
  int slot = -1;
  switch (ComStrengthOf(stored)) {
    case ComStrength::Ordinary:
      slot = ChooseFudaOrdinary(table_, rules_, player);
      break;
    case ComStrength::Child:
      slot = ChooseFudaChild(table_, rules_, player);
      break;
    case ComStrength::Master:
      slot = ChooseFudaMaster(table_, rules_, player, SeatStrengthsOf(rules_), search_, {}, &seen_);
      break;
    case ComStrength::Beginner:
      slot = ChooseFudaBeginner(table_, rules_, player);
      break;
  }
  assert(slot >= 0 && slot < kTefudaSlots && table_.Players[player].Tefuda[slot] != kNoFuda);
  return slot;
}

int Game::ComChooseField(const HalfTurn& plan) {
  const int first = plan.Match.Slots[0];
  const int second = plan.Match.Slots[1];
  if (openingTurns_) return ComChooseBafuda(table_, first, second);
  const std::int16_t stored = plan.Player == 1 ? rules_.Com1Strength : rules_.Com2Strength;
  switch (ComStrengthOf(stored)) {
    case ComStrength::Master:
      return ChooseBafudaMaster(table_, rules_, plan, SeatStrengthsOf(rules_), search_, {}, &seen_);
    case ComStrength::Beginner:
      return BeginnerChooseBafuda(table_, first, second);
    case ComStrength::Ordinary:
    case ComStrength::Child:
      break;
  }
  return ComChooseBafuda(table_, first, second);
}

Task Game::PlayTurn(int player, int slot) {
  if (events_) events_->OnTurnBegin(player);
  co_await PlayFromTefuda(player, slot);
  co_await DrawFromYamafuda(player);
}

Task Game::AskChoice(HalfTurn& plan) {
  choicePlan_ = &plan;
  const int slot = co_await Await(Awaiting::Bafuda);
  choicePlan_ = nullptr;
  if (table_.GameState == kStateChooseBafuda) {
    table_.GameState = kStateBusy;
    view_.EndBafudaChoice();
  }
  [[maybe_unused]] const bool chosen = ChooseMatch(table_, plan, slot);
  assert(chosen);
}

Task Game::PlayFromTefuda(int player, int slot) {
  seen_.Record(table_, player, slot);
  HalfTurn plan = PlanTefudaPlay(table_, player, slot);
  if (plan.NeedsChoice()) {
    view_.DrawBafudaFrame(plan.Match.Slots[0], player);
    view_.DrawBafudaFrame(plan.Match.Slots[1], player);
    if (player == kHuman) view_.DrawTefudaFrame(slot, player);
    co_await AskChoice(plan);
  }
  ApplyHalfTurn(table_, plan);
  co_await ShowMeeting(plan);
  FinishHalfTurn(plan);
  co_await StepAfter(player);
}

Task Game::DrawFromYamafuda(int player) {
  HalfTurn plan = PlanYamafudaDraw(table_, player);
  view_.MoveFuda(plan.Card, Place::OnStock(), Place::OnStock(), player);
  co_await Wait(1);
  for (int i = 0; i < plan.Match.Count; ++i) view_.DrawBafudaFrame(plan.Match.Slots[i], player);
  co_await Wait(1);
  if (plan.NeedsChoice()) {
    view_.DrawBafudaFrame(plan.Match.Slots[0], player);
    view_.DrawBafudaFrame(plan.Match.Slots[1], player);
    co_await AskChoice(plan);
  }
  ApplyHalfTurn(table_, plan);
  co_await ShowMeeting(plan);
  FinishHalfTurn(plan);
  co_await StepAfter(player);
}

// The card leaves the hand or the stock for the field or a pile. A card without a match when all
// twelve field slots are taken has nowhere to lie: the player keeps it among the captured cards,
// where it stays visible and is counted like any capture.
Task Game::ShowMeeting(HalfTurn plan) {
  const int player = plan.Player;
  const Place from = plan.FromTefuda ? Place::InHand(player, plan.Slot) : Place::OnStock();
  const Place pile = Place::PileOf(player);
  if (plan.FullField) {
    ++fullFieldCount_;
    view_.MoveFuda(plan.Card, from, pile, kNoFrame);
    co_await Wait(1);
  } else if (plan.To != -1) {
    view_.MoveFuda(plan.Card, from, Place::OnField(plan.To), player);
    co_await Wait(1);
  } else {
    const Place over = Place::OverFieldCard(plan.MeetsAt());
    view_.MoveFuda(plan.Card, from, over, player);
    co_await Wait(1);
    // The card and the field cards it took go to the pile; of a choice, the card left keeps
    // its slot.
    view_.MoveFuda(plan.Card, over, pile, kNoFrame);
    for (int i = 0; i < plan.Took.Count; ++i)
      view_.MoveFuda(plan.Took.Cards[i], Place::OnField(plan.Took.Slots[i]), pile, kNoFrame);
  }
  view_.DrawBafuda(table_);
  view_.DrawToriFuda(table_, plan.Player);
}

void Game::FinishHalfTurn(const HalfTurn& turn) {
  assert(TableIsConsistent(table_));
  if (events_) events_->OnHalfTurn(turn);
}

// The human has seen the computer's half turn on the table and says when to go on; the human's
// own half turns, and every half turn with the mode off, go on at once.
Task Game::StepAfter(int player) {
  if (!stepByStep_ || seats_[player] == &humanSeat_) co_return;
  stepPlayer_ = player;
  co_await Await(Awaiting::StepGo);
  stepPlayer_ = -1;
}

}  // namespace yamagara
