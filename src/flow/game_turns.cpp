// The turns: a hand card played, the stock drawn, a choice between two field cards.
#include <cassert>

#include "computer/beginner_choice.h"
#include "computer/card_choice.h"
#include "computer/com_strength.h"
#include "computer/master_choice.h"
#include "flow/game.h"
#include "flow/game_sequence.h"

namespace yamagara {

void Game::OnTefudaDoubleClick(int slot) {
  if (slot < 0 || slot >= kTefudaSlots) return;
  // During a new game's dealer draw and deal the state may still read 0 from a discarded game.
  if (running_) return;
  if (table_.GameState != kStateHumanToPlay || table_.Players[0].Tefuda[slot] == kNoFuda) return;
  Running running(running_);
  table_.GameState = kStateBusy;
  view_.EnableGameMenu(false);
  PlayTurn(0, slot);
  Wait(2);
  view_.EnableMainWindow(false);
  if (table_.YamafudaCount != 0) {
    PlayTurn(1, ComChoose(1));
    Wait(2);
    if (table_.YamafudaCount != 0) PlayTurn(2, ComChoose(2));
  }
  if (table_.YamafudaCount != 0) {
    table_.GameState = kStateHumanToPlay;
    view_.EnableGameMenu(true);
    view_.EnableMainWindow(true);
    if (events_) events_->OnHumanToPlay();
    return;
  }
  view_.DrawYamafudaGone();
  SettleMonth();
  view_.EnableMainWindow(true);
  view_.EnableGameMenu(true);
}

int Game::ComChoose(int player) {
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

void Game::PlayTurn(int player, int slot) {
  if (events_) events_->OnTurnBegin(player);
  const std::uint32_t colour = PlayerColor(player);
  PlayFromTefuda(player, slot, colour);
  DrawFromYamafuda(player, colour);
}

int Game::ChooseBafuda(int player, int first, int second) {
  if (player != kHuman) {
    const std::int16_t stored = player == 1 ? rules_.Com1Strength : rules_.Com2Strength;
    if (!openingTurns_ && ComStrengthOf(stored) == ComStrength::Beginner)
      return BeginnerChooseBafuda(table_, first, second);
    return ComChooseBafuda(table_, first, second);
  }
  table_.GameState = kStateChooseBafuda;
  if (events_) events_->OnBafudaChoice(first, second);
  int chosen;
  do chosen = view_.AskBafudaChoice(first, second);
  while (chosen != first && chosen != second);
  table_.GameState = kStateBusy;
  return chosen;
}

void Game::AskChoice(HalfTurn& plan) {
  int slot;
  if (plan.Player != kHuman && !openingTurns_ &&
      ComStrengthOf(plan.Player == 1 ? rules_.Com1Strength : rules_.Com2Strength) ==
          ComStrength::Master)
    slot = ChooseBafudaMaster(table_, rules_, plan, SeatStrengthsOf(rules_), search_, {}, &seen_);
  else
    slot = ChooseBafuda(plan.Player, plan.Match.Slots[0], plan.Match.Slots[1]);
  [[maybe_unused]] const bool chosen = ChooseMatch(table_, plan, slot);
  assert(chosen);
}

void Game::PlayFromTefuda(int player, int slot, std::uint32_t colour) {
  seen_.Record(table_, player, slot);
  HalfTurn plan = PlanTefudaPlay(table_, player, slot);
  if (player != kHuman) view_.EraseComTefuda(player, slot);
  if (plan.NeedsChoice()) {
    view_.DrawBafudaFrame(plan.Match.Slots[0], colour);
    view_.DrawBafudaFrame(plan.Match.Slots[1], colour);
    if (player == kHuman) view_.DrawTefudaFrame(slot, colour);
    AskChoice(plan);
  }
  ApplyHalfTurn(table_, plan);
  view_.DrawTefuda(table_);
  ShowMeeting(plan, colour);
  FinishHalfTurn(plan);
}

void Game::DrawFromYamafuda(int player, std::uint32_t colour) {
  HalfTurn plan = PlanYamafudaDraw(table_, player);
  view_.ShowDrawnFuda(plan.Card, colour);
  Wait(1);
  for (int i = 0; i < plan.Match.Count; ++i) view_.DrawBafudaFrame(plan.Match.Slots[i], colour);
  Wait(1);
  if (plan.NeedsChoice()) {
    view_.DrawBafudaFrame(plan.Match.Slots[0], colour);
    view_.DrawBafudaFrame(plan.Match.Slots[1], colour);
    AskChoice(plan);
  }
  ApplyHalfTurn(table_, plan);
  view_.DrawYamafudaFaceDown();
  ShowMeeting(plan, colour);
  FinishHalfTurn(plan);
}

// A card without a match when all twelve field slots are taken has nowhere to lie: the player
// keeps it among the captured cards, where it stays visible and is counted like any capture.
void Game::ShowMeeting(const HalfTurn& plan, std::uint32_t colour) {
  if (plan.FullField) {
    ++fullFieldCount_;
    view_.DrawToriFuda(table_, plan.Player);
    Wait(1);
  } else if (plan.To != -1) {
    view_.DrawBafuda(table_);
    view_.DrawBafudaFrame(plan.To, colour);
    Wait(1);
    view_.EraseBafuda(plan.To);
  } else {
    view_.ShowFudaOnBafuda(plan.Card, plan.MeetsAt(), colour);
    Wait(1);
    // Both framed cards of a choice go, the one taken and the one left (redrawn below).
    if (plan.Match.Count == 2) {
      view_.EraseBafuda(plan.Match.Slots[0]);
      view_.EraseBafuda(plan.Match.Slots[1]);
    } else {
      for (int i = 0; i < plan.Took.Count; ++i) view_.EraseBafuda(plan.Took.Slots[i]);
    }
  }
  view_.DrawBafuda(table_);
  view_.DrawToriFuda(table_, plan.Player);
}

void Game::FinishHalfTurn(const HalfTurn& turn) {
  assert(TableIsConsistent(table_));
  if (events_) events_->OnHalfTurn(turn);
}

}  // namespace yamagara
