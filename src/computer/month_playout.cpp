#include "computer/month_playout.h"

#include <cassert>

#include "computer/beginner_choice.h"
#include "computer/card_choice.h"
#include "scoring/card_points.h"

namespace yamagara {
namespace {

void Capture(TableState& t, int player, FudaNo card) {
  for (FudaNo& slot : PileFor(t.Players[player], card)) {
    if (slot == kNoFuda) {
      slot = card;
      t.Sets.Torifuda[player] |= FudaBit(card);
      return;
    }
  }
  assert(false && "captured pile overflow");
}

}  // namespace

void MeetBafudaQuietly(TableState& t, int player, FudaNo card) {
  std::array<int, 4> match{};
  int n = 0;
  int empty = -1;
  for (int s = 0; s < kBafudaSlots; ++s) {
    const FudaNo b = t.BafudaCards[s];
    if (b == kNoFuda) {
      if (empty == -1) empty = s;
    } else if (SameTuki(b, card) && n < 4) {
      match[n++] = s;
    }
  }
  if (n == 0) {
    if (empty != -1) {
      t.BafudaCards[empty] = card;
      t.Sets.Bafuda |= FudaBit(card);
    } else {
      Capture(t, player, card);
    }
    return;
  }
  Capture(t, player, card);
  if (n == 2) {
    // Of two, the more valuable; equal values go to the later slot.
    const int s = FudaScore(t.BafudaCards[match[0]]) > FudaScore(t.BafudaCards[match[1]])
                      ? match[0]
                      : match[1];
    Capture(t, player, t.BafudaCards[s]);
    t.Sets.Bafuda &= ~FudaBit(t.BafudaCards[s]);
    t.BafudaCards[s] = kNoFuda;
    return;
  }
  for (int k = 0; k < n; ++k) {
    Capture(t, player, t.BafudaCards[match[k]]);
    t.Sets.Bafuda &= ~FudaBit(t.BafudaCards[match[k]]);
    t.BafudaCards[match[k]] = kNoFuda;
  }
}

void PlayTurnQuietly(TableState& t, int player, int slot) {
  FudaNo& held = t.Players[player].Tefuda[slot];
  const FudaNo played = held;
  assert(IsFuda(played));
  held = kNoFuda;
  t.Sets.Tefuda[player] &= ~FudaBit(played);
  MeetBafudaQuietly(t, player, played);
  assert(t.YamafudaCount > 0);
  const int top = --t.YamafudaCount;
  const FudaNo drawn = t.YamafudaCards[top];
  t.YamafudaCards[top] = kNoFuda;
  t.Sets.Yamafuda &= ~FudaBit(drawn);
  MeetBafudaQuietly(t, player, drawn);
}

int ChooseBySimpleStrength(TableState& t, const RuleSet& rules, ComStrength strength, int player) {
  switch (strength) {
    case ComStrength::Child:
      return ChooseFudaChild(t, rules, player);
    case ComStrength::Beginner:
      return ChooseFudaBeginner(t, rules, player);
    case ComStrength::Ordinary:
    case ComStrength::Master:
      break;
  }
  return ChooseFudaOrdinary(t, rules, player);
}

void PlayOutMonth(TableState& t, const RuleSet& rules, const SeatStrengths& seats, int next) {
  int player = next;
  while (t.YamafudaCount > 0) {
    PlayTurnQuietly(t, player, ChooseBySimpleStrength(t, rules, seats[player], player));
    player = (player + 1) % kPlayerCount;
  }
}

}  // namespace yamagara
