#include "computer/hidden_deal.h"

#include <cassert>
#include <utility>

#include "scoring/card_points.h"

namespace yamagara {
namespace {

// The odds kept for a hand that contradicts one more seen play than the hand it replaces.
constexpr double kOddsPerContradiction = 1.0 / 1024;
// Exchanges tried before the first guess, and between two guesses, for every card in the
// others' hands.
constexpr int kStartSteps = 8;
constexpr int kStepsBetween = 1;

bool WasSeenPlaying(const SeenPlays* seen, int player) {
  if (seen == nullptr) return false;
  for (const SeenPlay& p : seen->Plays())
    if (p.Player == player) return true;
  return false;
}

}  // namespace

int ContradictedPlays(const TableState& t, const RuleSet& rules, int player, ComStrength strength,
                      const SeenPlays& seen, int enough) {
  const auto plays = seen.Plays();
  std::array<FudaNo, kTefudaSlots> hand = t.Players[player].Tefuda;
  int contradicted = 0;
  // Back through the month: each play's card returns to its slot before that play is judged.
  for (auto p = plays.rbegin(); p != plays.rend(); ++p) {
    if (p->Player != player) continue;
    hand[p->Slot] = p->Card;
    TableState before = p->Before;
    before.Players[player].Tefuda = hand;
    before.Sets.Tefuda[player] = MaskOf(hand);
    if (ChooseBySimpleStrength(before, rules, strength, player) != p->Slot &&
        ++contradicted > enough)
      break;
  }
  return contradicted;
}

HiddenDeals::HiddenDeals(const TableState& t, const RuleSet& rules, int player,
                         const SeatStrengths& seats, const SeenPlays* seen, SearchRandom& random)
    : rules_(rules), player_(player), seats_(seats), seen_(seen), random_(random), hands_(t) {
  std::array<bool, kFudaCount> visible{};
  for (FudaNo f : t.Players[player].Tefuda)
    if (f != kNoFuda) visible[f] = true;
  for (FudaNo f : t.BafudaCards)
    if (f != kNoFuda) visible[f] = true;
  for (int p = 0; p < kPlayerCount; ++p) {
    from_[p] = handCards_;
    if (p == player) continue;
    for (int s = 0; s < kTefudaSlots; ++s)
      if (t.Players[p].Tefuda[s] != kNoFuda) places_[handCards_++] = {p, s};
    size_[p] = handCards_ - from_[p];
    judged_[p] = size_[p] > 0 && WasSeenPlaying(seen, p);
  }
  // In card order, so that where the unseen cards really lie makes no difference.
  for (int f = 0; f < kFudaCount; ++f)
    if (!visible[f] && HasTorifuda(t, 0, static_cast<FudaNo>(f)) == kFalse &&
        HasTorifuda(t, 1, static_cast<FudaNo>(f)) == kFalse &&
        HasTorifuda(t, 2, static_cast<FudaNo>(f)) == kFalse)
      cards_[count_++] = static_cast<FudaNo>(f);
  assert(count_ == handCards_ + t.YamafudaCount);
}

void HiddenDeals::Shuffle(int from, int to) {
  for (int i = to - 1; i > from; --i)
    std::swap(cards_[i], cards_[from + random_.Below(i - from + 1)]);
}

int HiddenDeals::Contradicted(int p, int enough) const {
  return judged_[p] ? ContradictedPlays(hands_, rules_, p, seats_[p], *seen_, enough) : 0;
}

void HiddenDeals::Step() {
  const int i = random_.Below(handCards_);
  const int owner = places_[i].Player;
  // Any unseen card outside the owner's hand: the other hand or the stock.
  int j = random_.Below(count_ - size_[owner]);
  if (j >= from_[owner]) j += size_[owner];
  const int other = j < handCards_ ? places_[j].Player : -1;
  const auto put = [this](int k) {
    hands_.Players[places_[k].Player].Tefuda[places_[k].Slot] = cards_[k];
  };
  std::swap(cards_[i], cards_[j]);
  put(i);
  if (other != -1) put(j);
  // Counting stops past one contradiction more than before: two more are never kept.
  const int before = contradicted_[owner] + (other != -1 ? contradicted_[other] : 0);
  const int ownerNow = Contradicted(owner, before + 1);
  const int otherNow =
      other != -1 && ownerNow <= before + 1 ? Contradicted(other, before + 1 - ownerNow) : 0;
  const int worse = ownerNow + otherNow - before;
  if (worse <= 0 || (worse == 1 && static_cast<double>(random_.Next() >> 11) * 0x1.0p-53 <
                                       kOddsPerContradiction)) {
    contradicted_[owner] = ownerNow;
    if (other != -1) contradicted_[other] = otherNow;
    return;
  }
  std::swap(cards_[i], cards_[j]);
  put(i);
  if (other != -1) put(j);
}

void HiddenDeals::Next(TableState& guess) {
  const bool learning = judged_[0] || judged_[1] || judged_[2];
  if (!learning || !started_) {
    // Without anything learnt every guess is a fresh deal; with it, the walk starts from one.
    Shuffle(0, count_);
    for (int k = 0; k < handCards_; ++k)
      hands_.Players[places_[k].Player].Tefuda[places_[k].Slot] = cards_[k];
    for (int p = 0; p < kPlayerCount; ++p) contradicted_[p] = Contradicted(p, kTefudaSlots);
  }
  if (learning && handCards_ > 0) {
    const int steps = (started_ ? kStepsBetween : kStartSteps) * handCards_;
    for (int k = 0; k < steps; ++k) Step();
    Shuffle(handCards_, count_);
  }
  started_ = true;
  for (int p = 0; p < kPlayerCount; ++p)
    if (p != player_) guess.Sets.Tefuda[p] = 0;
  for (int k = 0; k < handCards_; ++k) {
    guess.Players[places_[k].Player].Tefuda[places_[k].Slot] = cards_[k];
    guess.Sets.Tefuda[places_[k].Player] |= FudaBit(cards_[k]);
  }
  guess.Sets.Yamafuda = 0;
  for (int i = 0; i < guess.YamafudaCount; ++i) {
    guess.YamafudaCards[i] = cards_[handCards_ + i];
    guess.Sets.Yamafuda |= FudaBit(cards_[handCards_ + i]);
  }
  assert(guess.Sets == CardSetsOf(guess));
}

}  // namespace yamagara
