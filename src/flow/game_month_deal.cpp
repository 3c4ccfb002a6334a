// A month's start: the cleared table, the shuffle and deal, four of a month on the dealt field
// and the computer dealer's opening turns.
#include "computer/card_choice.h"
#include "computer/yaku_tracking.h"
#include "flow/game.h"

namespace yamagara {

void Game::ClearMonth() {
  table_ = MonthStartOf(table_);
  seen_.Clear();
  view_.EmptyMonthPictures();
  view_.DrawYamafudaFaceDown();
}

void Game::DealMonth() {
  std::array<FudaNo, kFudaCount> deck;
  for (int i = 0; i < kFudaCount; ++i) deck[i] = static_cast<FudaNo>(i);
  random_.Reseed();
  random_.SwapShuffle(deck, 1000);
  LayDeck(table_, deck);
  if (events_) events_->OnDeal(table_.TukiNo, table_.OyaNo, deck);
}

Task Game::TakeDealtFourFudas(BafudaMatch four) {
  view_.DrawBafuda(table_);
  const int taker = FlagIsOn(rules_.YonmaiRule) ? table_.OyaNo : BikiOf(table_.OyaNo);
  std::array<FudaNo, 4> cards{};
  for (int i = 0; i < 4; ++i) {
    cards[i] = table_.BafudaCards[four.Slots[i]];
    view_.DrawBafudaFrame(four.Slots[i], taker);
  }
  TakeDealtFour(table_, taker, four);
  co_await Wait(3);
  for (int i = 0; i < 4; ++i)
    view_.MoveFuda(cards[i], Place::OnField(four.Slots[i]), Place::PileOf(taker), kNoFrame);
  view_.DrawBafuda(table_);
  view_.DrawToriFuda(table_, taker);
  co_await Wait(2);
  if (events_) events_->OnYonmai(taker, cards);
}

// The new month dealt and played up to the human's first turn, which it then is.
Task Game::StartMonth() {
  ClearMonth();
  DealMonth();
  // Four of one month on the dealt field go at once to the dealer or the ビキ.
  const BafudaMatch four = FindDealtFour(table_);
  if (four.Count == 4) co_await TakeDealtFourFudas(four);
  view_.DrawTefuda(table_);
  view_.DrawBafuda(table_);
  if (table_.OyaNo == 1 || table_.OyaNo == 2) co_await ComOpeningTurns(table_.OyaNo);
  table_.GameState = kStateHumanToPlay;
  view_.EnableMainWindow(true);
  if (events_) events_->OnHumanToPlay();
}

Task Game::ComOpeningTurns(int oya) {
  // The opening turns are always played at ordinary strength, whatever the settings say.
  openingTurns_ = true;
  if (oya == 1) {
    co_await Wait(2);
    co_await ComTurn(1);
    co_await Wait(2);
    co_await ComTurn(2);
  } else if (oya == 2) {
    co_await Wait(2);
    co_await ComTurn(2);
  }
  openingTurns_ = false;
}

}  // namespace yamagara
