// The turns: a hand card played, the stock drawn, a choice between two field cards.
#include <cassert>

#include "computer/card_choice.h"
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
    return;
  }
  view_.DrawYamafudaGone();
  SettleMonth();
  view_.EnableMainWindow(true);
  view_.EnableGameMenu(true);
}

void Game::OnBafudaClick(int slot) {
  if (table_.GameState != kStateChooseBafuda) return;
  if (slot < 0 || slot >= kBafudaSlots) return;
  table_.SelectedBafuda = static_cast<std::int16_t>(slot);
}

int Game::ComChoose(int player) {
  const std::int16_t strength = player == 1 ? rules_.Com1Strength : rules_.Com2Strength;
  const int slot = strength == kTrue ? ChooseFudaOrdinary(table_, rules_, player)
                                     : ChooseFudaChild(table_, rules_, player);
  assert(slot >= 0 && slot < kTefudaSlots && table_.Players[player].Tefuda[slot] != kNoFuda);
  return slot;
}

void Game::PlayTurn(int player, int slot) {
  const std::uint32_t colour = PlayerColor(player);
  PlayFromTefuda(player, slot, colour);
  DrawFromYamafuda(player, colour);
}

int Game::ChooseBafuda(int player, int first, int second) {
  if (player != kHuman) return ComChooseBafuda(table_, first, second);
  table_.GameState = kStateChooseBafuda;
  table_.SelectedBafuda = -1;
  // Clicks on other slots are recorded in SelectedBafuda but do not end the wait.
  while (table_.SelectedBafuda != first && table_.SelectedBafuda != second)
    view_.WaitBafudaChoice(table_, first, second);
  const int chosen = table_.SelectedBafuda;
  table_.SelectedBafuda = -1;
  table_.GameState = kStateBusy;
  return chosen;
}

// A card without a match when all twelve field slots are taken has nowhere to lie: the player
// keeps it among the captured cards, where it stays visible and is counted like any capture.
void Game::PutOnBafuda(int player, FudaNo card, HalfTurn& turn) {
  const int e = LowestEmptyBafuda(table_);
  if (e == -1) {
    TakeFudas(table_, player, {card});
    turn.FullField = true;
    ++fullFieldCount_;
    view_.DrawToriFuda(table_, player);
    Wait(1);
    return;
  }
  table_.BafudaCards[e] = card;
  turn.To = e;
  view_.DrawBafuda(table_);
  view_.DrawBafudaFrame(e, PlayerColor(player));
  Wait(1);
  view_.EraseBafuda(e);
}

void Game::PlayFromTefuda(int player, int slot, std::uint32_t colour) {
  PlayerRecord& r = table_.Players[player];
  const FudaNo card = r.Tefuda[slot];
  assert(IsFuda(card));
  HalfTurn turn{true, player, slot, card, {}, -1, false};
  if (player != kHuman) view_.EraseComTefuda(player, slot);
  const BafudaMatch m = MatchBafuda(table_, card);

  switch (m.Count) {
    case 0:
      r.Tefuda[slot] = kNoFuda;
      view_.DrawTefuda(table_);
      PutOnBafuda(player, card, turn);
      break;
    case 1: {
      const int s = m.Slots[0];
      turn.Took = {table_.BafudaCards[s]};
      TakeFudas(table_, player, {card, table_.BafudaCards[s]});
      r.Tefuda[slot] = kNoFuda;
      view_.DrawTefuda(table_);
      view_.ShowFudaOnBafuda(card, s, colour);
      Wait(1);
      table_.BafudaCards[s] = kNoFuda;
      view_.EraseBafuda(s);
      break;
    }
    case 2: {
      view_.DrawBafudaFrame(m.Slots[0], colour);
      view_.DrawBafudaFrame(m.Slots[1], colour);
      if (player == kHuman) view_.DrawTefudaFrame(slot, colour);
      const int s = ChooseBafuda(player, m.Slots[0], m.Slots[1]);
      turn.Took = {table_.BafudaCards[s]};
      TakeFudas(table_, player, {card, table_.BafudaCards[s]});
      r.Tefuda[slot] = kNoFuda;
      view_.DrawTefuda(table_);
      view_.ShowFudaOnBafuda(card, s, colour);
      Wait(1);
      table_.BafudaCards[s] = kNoFuda;
      view_.EraseBafuda(m.Slots[0]);
      view_.EraseBafuda(m.Slots[1]);
      break;
    }
    default: {
      r.Tefuda[slot] = kNoFuda;
      view_.DrawTefuda(table_);
      view_.ShowFudaOnBafuda(card, m.Slots[0], colour);
      Wait(1);
      std::vector<FudaNo> cards{card};
      for (int i = 0; i < 3; ++i) cards.push_back(table_.BafudaCards[m.Slots[i]]);
      turn.Took.assign(cards.begin() + 1, cards.end());
      TakeFudas(table_, player, cards);
      for (int i = 0; i < 3; ++i) {
        table_.BafudaCards[m.Slots[i]] = kNoFuda;
        view_.EraseBafuda(m.Slots[i]);
      }
      break;
    }
  }
  view_.DrawBafuda(table_);
  view_.DrawToriFuda(table_, player);
  FinishHalfTurn(turn);
}

void Game::DrawFromYamafuda(int player, std::uint32_t colour) {
  assert(table_.YamafudaCount > 0);
  const int top = table_.YamafudaCount - 1;
  const FudaNo card = table_.YamafudaCards[top];
  table_.YamafudaCards[top] = kNoFuda;
  table_.YamafudaCount = static_cast<std::int16_t>(top);
  HalfTurn turn{false, player, -1, card, {}, -1, false};
  const BafudaMatch m = MatchBafuda(table_, card);

  view_.ShowDrawnFuda(card, colour);
  Wait(1);
  for (int i = 0; i < m.Count; ++i) view_.DrawBafudaFrame(m.Slots[i], colour);
  Wait(1);

  switch (m.Count) {
    case 0:
      view_.DrawYamafudaFaceDown();
      PutOnBafuda(player, card, turn);
      break;
    case 1: {
      const int s = m.Slots[0];
      view_.DrawYamafudaFaceDown();
      view_.ShowFudaOnBafuda(card, s, colour);
      Wait(1);
      turn.Took = {table_.BafudaCards[s]};
      TakeFudas(table_, player, {card, table_.BafudaCards[s]});
      table_.BafudaCards[s] = kNoFuda;
      view_.EraseBafuda(s);
      break;
    }
    case 2: {
      view_.DrawBafudaFrame(m.Slots[0], colour);
      view_.DrawBafudaFrame(m.Slots[1], colour);
      const int s = ChooseBafuda(player, m.Slots[0], m.Slots[1]);
      view_.DrawYamafudaFaceDown();
      view_.ShowFudaOnBafuda(card, s, colour);
      Wait(1);
      turn.Took = {table_.BafudaCards[s]};
      TakeFudas(table_, player, {card, table_.BafudaCards[s]});
      table_.BafudaCards[s] = kNoFuda;
      view_.EraseBafuda(m.Slots[0]);
      view_.EraseBafuda(m.Slots[1]);
      break;
    }
    default: {
      view_.DrawYamafudaFaceDown();
      view_.ShowFudaOnBafuda(card, m.Slots[0], colour);
      Wait(1);
      std::vector<FudaNo> cards{card};
      for (int i = 0; i < 3; ++i) cards.push_back(table_.BafudaCards[m.Slots[i]]);
      turn.Took.assign(cards.begin() + 1, cards.end());
      TakeFudas(table_, player, cards);
      for (int i = 0; i < 3; ++i) {
        view_.EraseBafuda(m.Slots[i]);
        table_.BafudaCards[m.Slots[i]] = kNoFuda;
      }
      break;
    }
  }
  view_.DrawBafuda(table_);
  view_.DrawToriFuda(table_, player);
  FinishHalfTurn(turn);
}

void Game::FinishHalfTurn(const HalfTurn& turn) {
  assert(TableIsConsistent(table_));
  if (events_) events_->OnHalfTurn(turn);
}

}  // namespace yamagara
