#include "model/table_state.h"

#include <array>
#include <cassert>
#include <span>

namespace yamagara {

TableState ClearedTable() {
  TableState t;
  for (PlayerRecord& r : t.Players) {
    r.Tefuda.fill(kNoFuda);
    r.Hikari.fill(kNoFuda);
    r.Tane.fill(kNoFuda);
    r.Tanzaku.fill(kNoFuda);
    r.Kasu.fill(kNoFuda);
  }
  t.BafudaCards.fill(kNoFuda);
  t.YamafudaCards.fill(kNoFuda);
  t.YamafudaCount = 0;
  t.GameState = kStateNoGame;
  ResetYakuStatus(t);
  return t;
}

void LayDeck(TableState& t, const std::array<FudaNo, kFudaCount>& deck) {
  constexpr int kDealtBafuda = 6;
  constexpr int kFirstBafuda = kPlayerCount * kTefudaSlots;
  constexpr int kFirstYamafuda = kFirstBafuda + kDealtBafuda;
  for (int j = 0; j < kTefudaSlots; ++j)
    for (int p = 0; p < kPlayerCount; ++p) t.Players[p].Tefuda[j] = deck[kPlayerCount * j + p];
  for (int i = 0; i < kBafudaSlots; ++i)
    t.BafudaCards[i] = i < kDealtBafuda ? deck[kFirstBafuda + i] : kNoFuda;
  for (int i = 0; i < kYamafudaSlots; ++i) t.YamafudaCards[i] = deck[kFirstYamafuda + i];
  t.YamafudaCount = kYamafudaSlots;
  SyncCardSets(t);
}

TableState MonthStartOf(const TableState& t) {
  TableState next = ClearedTable();
  next.TukiNo = t.TukiNo;
  next.OyaNo = t.OyaNo;
  next.GameState = t.GameState;
  next.OyaKimeCards = t.OyaKimeCards;
  next.YakuPriority = t.YakuPriority;
  for (int p = 0; p < kPlayerCount; ++p) {
    next.Players[p].GameScore = t.Players[p].GameScore;
    next.Players[p].DekiyakuCount = t.Players[p].DekiyakuCount;
  }
  return next;
}

void ResetYakuStatus(TableState& t) {
  for (auto& s : t.YakuStatus) s = YakuStatusRecord{-1, -1, -1};
}

namespace {

struct Tally {
  std::array<int, kFudaCount> seen{};
  std::string* why;
  bool ok = true;

  void Fail(const std::string& what) {
    if (ok && why) *why = what;
    ok = false;
  }

  void Count(FudaNo f, const std::string& where) {
    if (f == kNoFuda) return;
    if (!IsFuda(f)) return Fail(where + " holds an impossible card " + std::to_string(f));
    if (++seen[f] > 1) Fail("card " + std::to_string(f) + " lies twice, again in " + where);
  }

  void Slots(std::span<const FudaNo> slots, const std::string& name) {
    for (std::size_t i = 0; i < slots.size(); ++i)
      Count(slots[i], name + "(" + std::to_string(i) + ")");
  }

  void Pile(std::span<const FudaNo> pile, int points, const std::string& name) {
    bool ended = false;
    for (std::size_t i = 0; i < pile.size(); ++i) {
      const std::string where = name + "(" + std::to_string(i) + ")";
      if (pile[i] == kNoFuda) {
        ended = true;
        continue;
      }
      if (ended) Fail(where + " follows an empty slot");
      Count(pile[i], where);
      if (IsFuda(pile[i]) && FudaPointsOf(pile[i]) != points)
        Fail(where + " holds card " + std::to_string(pile[i]) + " of another value");
    }
  }
};

// One place's slots read in a pass: their cards as a set, how many slots hold a card, and
// whether every slot holds a card or nothing. Kept to plain locals: the simulator reads every
// slot after every half turn.
struct SlotScan {
  FudaMask cards = 0;
  int count = 0;
  bool sound = true;

  // Any slot may be empty: a hand or the field.
  static SlotScan Scattered(std::span<const FudaNo> slots) {
    SlotScan scan;
    unsigned bad = 0;
    for (FudaNo f : slots) bad |= scan.Add(f);
    scan.sound = bad == 0;
    return scan;
  }

  // Cards from slot 0 up to the first empty slot, and only empty slots after it: a captured pile
  // or the stock.
  static SlotScan Packed(std::span<const FudaNo> slots) {
    SlotScan scan;
    unsigned bad = 0;
    std::size_t n = 0;
    for (; n < slots.size() && slots[n] != kNoFuda; ++n) bad |= scan.Add(slots[n]);
    // Most of a pile is empty: a plain loop the compiler can take eight slots at a time.
    for (std::size_t i = n; i < slots.size(); ++i)
      bad |= static_cast<std::uint16_t>(slots[i] - kNoFuda);
    scan.sound = bad == 0;
    return scan;
  }

  // Adds the slot's card; non-zero for an impossible value.
  unsigned Add(FudaNo f) {
    const unsigned card = static_cast<unsigned>(f);  // an empty slot wraps past every card
    const unsigned held = f != kNoFuda;
    const unsigned valid = card < kFudaCount;
    count += static_cast<int>(held);
    cards |= FudaMask{valid} << (card & 63);
    return held & ~valid;
  }
};

// The card sets and the soundness of every place, in one pass over the slots.
struct TableScan {
  CardSets sets;
  bool sound = true;
  int count = 0;  // cards in all the slots together

  explicit TableScan(const TableState& t) {
    for (int p = 0; p < kPlayerCount; ++p) {
      const PlayerRecord& r = t.Players[p];
      sets.Tefuda[p] = Take(SlotScan::Scattered(r.Tefuda));
      sets.Torifuda[p] = Pile(r.Hikari, kHikariFuda) | Pile(r.Tane, kTaneFuda) |
                         Pile(r.Tanzaku, kTanzakuFuda) | Pile(r.Kasu, kKasuFuda);
    }
    sets.Bafuda = Take(SlotScan::Scattered(t.BafudaCards));
    // The stock is packed too, its count the cards below the first empty slot.
    const SlotScan stock = SlotScan::Packed(t.YamafudaCards);
    sound = sound && stock.count == t.YamafudaCount;
    sets.Yamafuda = Take(stock);
  }

  // A pile holds only cards of its value.
  FudaMask Pile(std::span<const FudaNo> slots, FudaMask value) {
    const SlotScan pile = SlotScan::Packed(slots);
    sound = sound && (pile.cards & ~value) == 0;
    return Take(pile);
  }

  FudaMask Take(const SlotScan& scan) {
    sound = sound && scan.sound;
    count += scan.count;
    return scan.cards;
  }

  // Forty-eight cards in the slots and every card among them: each lies exactly once.
  bool EveryCardOnce() const {
    const FudaMask all = sets.Tefuda[0] | sets.Tefuda[1] | sets.Tefuda[2] | sets.Captured() |
                         sets.Bafuda | sets.Yamafuda;
    return sound && count == kFudaCount && all == kAllFuda;
  }
};

// Which of the table's card sets disagrees with its slots; empty when none does.
std::string SetThatDisagrees(const CardSets& kept, const CardSets& slots) {
  for (int p = 0; p < kPlayerCount; ++p) {
    const std::string who = "Players(" + std::to_string(p) + ").";
    if (kept.Tefuda[p] != slots.Tefuda[p]) return who + "Tefuda";
    if (kept.Torifuda[p] != slots.Torifuda[p]) return who + "captured piles";
  }
  if (kept.Bafuda != slots.Bafuda) return "BafudaCards";
  if (kept.Yamafuda != slots.Yamafuda) return "YamafudaCards";
  return {};
}

}  // namespace

CardSets CardSetsOf(const TableState& t) { return TableScan(t).sets; }

bool TableIsConsistent(const TableState& t, std::string* why) {
  // The simulator checks every half turn, so the usual answer comes without building any text.
  const TableScan scan(t);
  if (scan.EveryCardOnce() && scan.sets == t.Sets) return true;
  // Go through it again, saying what is wrong and where.
  Tally tally{{}, why};
  for (int p = 0; p < kPlayerCount; ++p) {
    const PlayerRecord& r = t.Players[p];
    const std::string who = "Players(" + std::to_string(p) + ").";
    tally.Slots(r.Tefuda, who + "Tefuda");
    tally.Pile(r.Hikari, 20, who + "Hikari");
    tally.Pile(r.Tane, 10, who + "Tane");
    tally.Pile(r.Tanzaku, 5, who + "Tanzaku");
    tally.Pile(r.Kasu, 1, who + "Kasu");
  }
  tally.Slots(t.BafudaCards, "BafudaCards");
  if (t.YamafudaCount < 0 || t.YamafudaCount > kYamafudaSlots) {
    tally.Fail("YamafudaCount is " + std::to_string(t.YamafudaCount));
  } else {
    for (int i = 0; i < kYamafudaSlots; ++i) {
      const std::string where = "YamafudaCards(" + std::to_string(i) + ")";
      if (i < t.YamafudaCount) {
        if (t.YamafudaCards[i] == kNoFuda) tally.Fail(where + " is empty below YamafudaCount");
        tally.Count(t.YamafudaCards[i], where);
      } else if (t.YamafudaCards[i] != kNoFuda) {
        tally.Fail(where + " holds a card above YamafudaCount");
      }
    }
  }
  for (int f = 0; f < kFudaCount && tally.ok; ++f)
    if (tally.seen[f] == 0) tally.Fail("card " + std::to_string(f) + " is nowhere");
  if (tally.ok && scan.EveryCardOnce()) {
    tally.Fail("the card set of " + SetThatDisagrees(t.Sets, scan.sets) +
               " disagrees with its slots");
  }
  // Both passes check the same conditions; should they ever disagree, the table still counts as
  // broken.
  assert(!tally.ok);
  if (tally.ok && why) *why = "the table breaks a condition that the description missed";
  return false;
}

}  // namespace yamagara
