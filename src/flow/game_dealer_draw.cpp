// The dealer draw (親決め): four cards, one a player, the lowest deals.
#include <utility>

#include "flow/game.h"

namespace yamagara {

void Game::ShuffleOyaKime() {
  for (int i = 0; i < 4; ++i) table_.OyaKimeCards[i] = static_cast<std::int16_t>(i);
  random_.Reseed();
  for (int n = 0; n < 10; ++n) {
    const int c = random_.Below(4);
    const int d = random_.Below(4);
    std::swap(table_.OyaKimeCards[c], table_.OyaKimeCards[d]);
  }
}

Task Game::OyaKime() {
  ShuffleOyaKime();
  int k = co_await Await(Awaiting::OyaKimePick);
  // A view that closed the draw without a pick: draw for the human, so that a game always
  // has a dealer.
  if (k < 0 || k > 3) k = random_.Below(4);
  const auto& cards = table_.OyaKimeCards;
  view_.ShowOyaKimeFuda(k, cards[k]);
  view_.ShowOyaKimeTaker(k, 0);
  co_await Wait(2);

  random_.Reseed();
  int b;
  do b = random_.Below(4);
  while (b == k);
  view_.ShowOyaKimeFuda(b, cards[b]);
  view_.ShowOyaKimeTaker(b, 1);
  co_await Wait(1);

  int c;
  do c = random_.Below(4);
  while (c == b || c == k);
  view_.ShowOyaKimeFuda(c, cards[c]);
  view_.ShowOyaKimeTaker(c, 2);

  // The lowest card deals; the three cards are different, so exactly one is lowest.
  int oya;
  if (cards[k] < cards[b] && cards[k] < cards[c])
    oya = 0;
  else if (cards[b] < cards[k] && cards[b] < cards[c])
    oya = 1;
  else
    oya = 2;
  table_.OyaNo = static_cast<std::int16_t>(oya);
  if (events_) events_->OnOyaKime(cards, {k, b, c}, oya);
  view_.AnnounceOya(oya);
  view_.CloseOyaKime();
}

}  // namespace yamagara
