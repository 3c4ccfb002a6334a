// A table made from a few named cards: hands, field and captured piles as given, every other
// card in the stock and, once the stock is full, in the hands nobody named. The choice never
// looks at either, so where those cards lie cannot change what it plays.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <vector>

#include "computer/yaku_tracking.h"
#include "model/rules.h"
#include "model/table_state.h"
#include "scoring/card_points.h"

namespace yamagara::testing {

// Every dekiyaku switched off, at its default points.
inline RuleSet NoDekiyakuRules() {
  RuleSet rules = DefaultRuleSet();
  for (auto& y : rules.YakuRule) y.Enabled = kFalse;
  return rules;
}

class TableBuilder {
 public:
  TableBuilder() {
    t_.TukiNo = 6;
    t_.GameState = kStateBusy;
  }

  // Hand slots from 0 in the order given; kNoFuda leaves a slot empty.
  TableBuilder& Hand(int player, const std::vector<FudaNo>& cards) {
    named_hand_[player] = true;
    int s = 0;
    for (FudaNo f : cards) {
      t_.Players[player].Tefuda[s++] = f;
      Place(f);
    }
    return *this;
  }

  TableBuilder& Field(const std::vector<FudaNo>& cards) {
    int s = 0;
    for (FudaNo f : cards) {
      t_.BafudaCards[s++] = f;
      Place(f);
    }
    return *this;
  }

  // Each card goes to the pile its points name, filling from slot 0.
  TableBuilder& Captured(int player, const std::vector<FudaNo>& cards) {
    for (FudaNo f : cards) {
      PlayerRecord& r = t_.Players[player];
      auto put = [f](auto& pile) {
        for (auto& slot : pile)
          if (slot == kNoFuda) {
            slot = f;
            return;
          }
        ADD_FAILURE() << "pile full for card " << f;
      };
      switch (FudaScore(f)) {
        case 20:
          put(r.Hikari);
          break;
        case 10:
          put(r.Tane);
          break;
        case 5:
          put(r.Tanzaku);
          break;
        default:
          put(r.Kasu);
          break;
      }
      Place(f);
    }
    return *this;
  }

  TableState Build(const RuleSet& rules) {
    TableState t = t_;
    std::vector<FudaNo> rest;
    for (FudaNo f = 0; f < kFudaCount; ++f)
      if (!placed_[f]) rest.push_back(f);
    std::size_t next = 0;
    while (next < rest.size() && t.YamafudaCount < kYamafudaSlots)
      t.YamafudaCards[t.YamafudaCount++] = rest[next++];
    for (int p = 0; p < kPlayerCount; ++p) {
      if (named_hand_[p]) continue;
      for (auto& slot : t.Players[p].Tefuda)
        if (next < rest.size()) slot = rest[next++];
    }
    // Whatever is left stays out of the table, like cards in a hand the choice cannot see.
    BuildYakuPriority(t, rules);
    SyncCardSets(t);
    return t;
  }

 private:
  void Place(FudaNo f) {
    if (f == kNoFuda) return;
    ASSERT_TRUE(IsFuda(f));
    EXPECT_FALSE(placed_[f]) << "card " << f << " named twice";
    placed_[f] = true;
  }

  TableState t_ = ClearedTable();
  std::array<bool, kFudaCount> placed_{};
  std::array<bool, kPlayerCount> named_hand_{};
};

}  // namespace yamagara::testing
