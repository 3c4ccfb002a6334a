#include "model/table_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>

namespace yamagara {
namespace {

// A table as dealt: hands from deck positions 3j, 3j+1, 3j+2, the field from 21..26 and the
// stock from 27..47, with the deck in card order.
TableState Dealt() {
  TableState t = ClearedTable();
  for (int j = 0; j < 7; ++j)
    for (int p = 0; p < 3; ++p) t.Players[p].Tefuda[j] = static_cast<FudaNo>(3 * j + p);
  for (int i = 0; i < 6; ++i) t.BafudaCards[i] = static_cast<FudaNo>(21 + i);
  for (int i = 0; i < 21; ++i) t.YamafudaCards[i] = static_cast<FudaNo>(27 + i);
  t.YamafudaCount = 21;
  SyncCardSets(t);
  return t;
}

TEST(TableIsConsistent, AcceptsADealtTableAndAPileThatIsFull) {
  TableState t = Dealt();
  std::string why;
  EXPECT_TRUE(TableIsConsistent(t, &why)) << why;

  // Move all five lights into player 1's Hikari: a full pile has no terminating -1.
  TableState full = Dealt();
  for (FudaNo light : {0, 8, 28, 40, 44}) {
    for (auto& p : full.Players)
      for (auto& s : p.Tefuda)
        if (s == light) s = kNoFuda;
    for (auto& s : full.BafudaCards)
      if (s == light) s = kNoFuda;
  }
  // 28, 40 and 44 lie in the stock (positions 1, 13, 17): draw them off the top by shortening it.
  full.YamafudaCards = {};
  full.YamafudaCards.fill(kNoFuda);
  int n = 0;
  for (FudaNo f = 27; f < 48; ++f)
    if (f != 28 && f != 40 && f != 44) full.YamafudaCards[n++] = f;
  full.YamafudaCount = static_cast<std::int16_t>(n);
  full.Players[1].Hikari = {0, 8, 28, 40, 44};
  SyncCardSets(full);
  EXPECT_TRUE(TableIsConsistent(full, &why)) << why;
}

struct Damage {
  const char* name;
  std::function<void(TableState&)> apply;
};

TEST(TableIsConsistent, RefusesEveryKindOfDamage) {
  const Damage cases[] = {
      {"card twice", [](TableState& t) { t.BafudaCards[7] = 0; }},
      {"card lost", [](TableState& t) { t.Players[0].Tefuda[3] = kNoFuda; }},
      {"impossible card", [](TableState& t) { t.Players[2].Tefuda[0] = 48; }},
      {"gap in a pile",
       [](TableState& t) {
         t.Players[0].Tefuda[1] = kNoFuda;  // card 3 moves to Kasu slot 1, leaving slot 0 empty
         t.Players[0].Kasu[1] = 3;
       }},
      {"card in the wrong pile",
       [](TableState& t) {
         t.Players[0].Tefuda[0] = kNoFuda;  // card 0, a light, filed as a ten
         t.Players[0].Tane[0] = 0;
       }},
      {"card above the stock count", [](TableState& t) { t.YamafudaCount = 20; }},
      {"stock count out of range", [](TableState& t) { t.YamafudaCount = 22; }},
  };
  for (const Damage& d : cases) {
    TableState t = Dealt();
    d.apply(t);
    std::string why;
    EXPECT_FALSE(TableIsConsistent(t, &why)) << d.name;
    EXPECT_FALSE(why.empty()) << d.name;
  }
}

// A table whose slots are sound but one of whose card sets has one bit wrong: a card added to a
// set, or one of its cards missing from it.
TEST(TableIsConsistent, RefusesCardSetsThatDisagreeWithTheSlots) {
  const Damage cases[] = {
      {"a hand set lacks a card it holds", [](TableState& t) { t.Sets.Tefuda[1] &= ~FudaBit(1); }},
      {"a hand set names a card of another hand",
       [](TableState& t) { t.Sets.Tefuda[2] |= FudaBit(0); }},
      {"a captured set names a card still in the stock",
       [](TableState& t) { t.Sets.Torifuda[0] |= FudaBit(47); }},
      {"the field set lacks a card", [](TableState& t) { t.Sets.Bafuda &= ~FudaBit(26); }},
      {"the stock set names a card past its count",
       [](TableState& t) {
         t.YamafudaCards[20] = kNoFuda;  // card 47 drawn, and laid on the field
         t.YamafudaCount = 20;
         t.BafudaCards[6] = 47;
         t.Sets.Bafuda |= FudaBit(47);
       }},
  };
  for (const Damage& d : cases) {
    TableState t = Dealt();
    d.apply(t);
    std::string why;
    EXPECT_FALSE(TableIsConsistent(t, &why)) << d.name;
    EXPECT_NE(why.find("disagrees"), std::string::npos) << d.name << ": " << why;
    SyncCardSets(t);
    EXPECT_TRUE(TableIsConsistent(t, &why)) << d.name << ": " << why;
  }
}

// Two tables with the same cards in the same slots are the same table, whatever their sets.
TEST(TableState, EqualityLooksAtTheSlotsNotTheSets) {
  TableState a = Dealt();
  TableState b = a;
  b.Sets.Bafuda = 0;
  EXPECT_EQ(a, b);
  b.BafudaCards[0] = kNoFuda;
  EXPECT_NE(a, b);
}

TEST(ResetYakuStatus, SetsEveryMemberToMinusOne) {
  TableState t;
  t.YakuStatus[4] = {0, 2, 13};
  ResetYakuStatus(t);
  for (const auto& s : t.YakuStatus) EXPECT_EQ(s, (YakuStatusRecord{-1, -1, -1}));
}

// What a month leaves behind goes; what the game carries on stays.
TEST(MonthStartOf, ClearsTheMonthAndKeepsTheGame) {
  TableState t = Dealt();
  t.Players[0].Hikari[0] = t.Players[0].Tefuda[0];  // a capture (the table need not be whole)
  t.Players[2].Dekiyaku[5] = kTrue;
  t.YakuStatus[3] = {0, 1, 7};
  t.TukiNo = 5;
  t.OyaNo = 2;
  t.GameState = kStateBusy;
  t.OyaKimeCards = {3, 1, 0, 2};
  std::iota(t.YakuPriority.begin(), t.YakuPriority.end(), std::int16_t{20});
  for (int p = 0; p < kPlayerCount; ++p) {
    t.Players[p].GameScore = static_cast<std::int16_t>(40 - 30 * p);
    t.Players[p].DekiyakuCount[p + 2] = static_cast<std::int16_t>(p + 1);
  }

  const TableState next = MonthStartOf(t);
  TableState expected = ClearedTable();
  expected.TukiNo = 5;
  expected.OyaNo = 2;
  expected.GameState = kStateBusy;
  expected.OyaKimeCards = t.OyaKimeCards;
  expected.YakuPriority = t.YakuPriority;
  for (int p = 0; p < kPlayerCount; ++p) {
    expected.Players[p].GameScore = t.Players[p].GameScore;
    expected.Players[p].DekiyakuCount = t.Players[p].DekiyakuCount;
  }
  EXPECT_EQ(next, expected);
}

}  // namespace
}  // namespace yamagara
