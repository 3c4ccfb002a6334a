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
  t.SelectedBafuda = -1;
  ResetYakuStatus(t);
  return t;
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

// The same conditions without building any text: the simulator checks every half turn.
bool QuickCheck(const TableState& t) {
  std::array<std::uint8_t, kFudaCount> seen{};
  auto count = [&seen](FudaNo f) {
    if (f == kNoFuda) return true;
    if (!IsFuda(f)) return false;
    return ++seen[f] == 1;
  };
  auto pile = [&count](std::span<const FudaNo> slots, int points) {
    bool ended = false;
    for (FudaNo f : slots) {
      if (f == kNoFuda) {
        ended = true;
        continue;
      }
      if (ended || !count(f) || FudaPointsOf(f) != points) return false;
    }
    return true;
  };
  for (const PlayerRecord& r : t.Players) {
    for (FudaNo f : r.Tefuda)
      if (!count(f)) return false;
    if (!pile(r.Hikari, 20) || !pile(r.Tane, 10) || !pile(r.Tanzaku, 5) || !pile(r.Kasu, 1))
      return false;
  }
  for (FudaNo f : t.BafudaCards)
    if (!count(f)) return false;
  if (t.YamafudaCount < 0 || t.YamafudaCount > kYamafudaSlots) return false;
  for (int i = 0; i < kYamafudaSlots; ++i) {
    const FudaNo f = t.YamafudaCards[i];
    if (i < t.YamafudaCount ? (f == kNoFuda || !count(f)) : f != kNoFuda) return false;
  }
  for (std::uint8_t n : seen)
    if (n != 1) return false;
  return true;
}

}  // namespace

bool TableIsConsistent(const TableState& t, std::string* why) {
  if (QuickCheck(t)) return true;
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
  // Both passes check the same conditions; should they ever disagree, the table still counts as
  // broken.
  assert(!tally.ok);
  if (tally.ok && why) *why = "the table breaks a condition that the description missed";
  return false;
}

}  // namespace yamagara
