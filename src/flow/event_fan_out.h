// Hands every game event on to several observers, in the order they were added.
#pragma once

#include <vector>

#include "files/game_events.h"

namespace yamagara {

// Is itself a GameEvents, so a source with room for one observer, such as Game::SetEvents, can
// serve several. Each call runs through the list synchronously: an observer returns before the
// next one is told. A new event in GameEvents needs an override here with the same loop, or it
// does not reach the observers.
class EventFanOut : public GameEvents {
 public:
  // Keeps the address without taking ownership, so the observer must outlive its use here. One
  // added twice is told twice. Do not call this from inside a notification: growing the vector can
  // invalidate the loop in progress.
  void Add(GameEvents& observer) { observers_.push_back(&observer); }

  void OnGameStart(const RuleSet& rules) override {
    for (GameEvents* o : observers_) o->OnGameStart(rules);
  }
  void OnSaved() override {
    for (GameEvents* o : observers_) o->OnSaved();
  }
  void OnResume() override {
    for (GameEvents* o : observers_) o->OnResume();
  }
  void OnOyaKime(const std::array<std::int16_t, 4>& cards, const std::array<int, 3>& picks,
                 int oya) override {
    for (GameEvents* o : observers_) o->OnOyaKime(cards, picks, oya);
  }
  void OnDeal(int month, int oya, const std::array<FudaNo, kFudaCount>& deck) override {
    for (GameEvents* o : observers_) o->OnDeal(month, oya, deck);
  }
  void OnYonmai(int taker, const std::array<FudaNo, 4>& cards) override {
    for (GameEvents* o : observers_) o->OnYonmai(taker, cards);
  }
  void OnTurnBegin(int player) override {
    for (GameEvents* o : observers_) o->OnTurnBegin(player);
  }
  void OnBafudaChoice(int first, int second) override {
    for (GameEvents* o : observers_) o->OnBafudaChoice(first, second);
  }
  void OnHumanToPlay() override {
    for (GameEvents* o : observers_) o->OnHumanToPlay();
  }
  // Every observer gets a reference to the caller's same object, not a copy of its own.
  void OnHalfTurn(const HalfTurn& turn) override {
    for (GameEvents* o : observers_) o->OnHalfTurn(turn);
  }
  void OnSettle(const MonthSettlement& settled, int nextOya) override {
    for (GameEvents* o : observers_) o->OnSettle(settled, nextOya);
  }
  void OnGameEnd(const std::array<std::int16_t, kPlayerCount>& totals,
                 const std::array<int, kPlayerCount>& placings) override {
    for (GameEvents* o : observers_) o->OnGameEnd(totals, placings);
  }

 private:
  // Holds no null, since Add takes a reference; while it is empty, events are simply dropped.
  std::vector<GameEvents*> observers_;
};

}  // namespace yamagara
