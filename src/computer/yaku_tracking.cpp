#include "computer/yaku_tracking.h"

#include <array>
#include <span>
#include <utility>

namespace yamagara {
namespace {

bool Enabled(const RuleSet& rules, int y) { return FlagIsOn(rules.YakuRule[y].Enabled); }

}  // namespace

std::int16_t YakuWeight(int dekiyakuNo) { return DekiyakuOf(dekiyakuNo).Weight; }

void BuildYakuPriority(TableState& t, const RuleSet& rules) {
  struct Row {
    int key;
    std::int16_t dekiyakuNo;
  };
  std::array<Row, kDekiyakuKinds> rows{};
  for (int i = 0; i < kDekiyakuKinds; ++i)
    rows[i] = {2 * rules.YakuRule[i].Points + YakuWeight(i), static_cast<std::int16_t>(i)};

  // A selection sort with a strict comparison: which of two equal keys ends higher decides
  // which dekiyaku the computer players prefer, so no other sort will do.
  for (int i = 0; i < kDekiyakuKinds - 1; ++i) {
    int m = i;
    for (int j = i + 1; j < kDekiyakuKinds; ++j)
      if (rows[j].key < rows[m].key) m = j;
    std::swap(rows[i], rows[m]);
  }
  for (int i = 0; i < kDekiyakuKinds; ++i)
    t.YakuPriority[i] = rows[kDekiyakuKinds - 1 - i].dekiyakuNo;
}

namespace {

// Updates the status record of one dekiyaku from its tracked cards, each named once, and the
// same cards as a set.
void CheckReach(TableState& t, int dekiyakuNo, std::span<const FudaNo> cards, FudaMask set,
                int allowance) {
  YakuStatusRecord& status = t.YakuStatus[dekiyakuNo];
  const int n = static_cast<int>(cards.size());
  const int a = allowance;

  std::array<FudaMask, kPlayerCount> held{};
  int playersHolding = 0;
  for (int p = 0; p < kPlayerCount; ++p) {
    held[p] = t.Sets.Torifuda[p] & set;
    playersHolding += held[p] != 0;
  }
  // Until somebody captures one of the cards nothing changes: a holder lacks fewer cards than
  // all of them.
  if (playersHolding == 0 && n > a) return;
  // Cards in two players' piles: nobody can make it any more. Made by somebody: nothing more to
  // pursue or to guard.
  for (int p = 0; p < kPlayerCount; ++p)
    if (held[p] == set) status.Reachable = 0;
  if (playersHolding >= 2) status.Reachable = 0;
  if (status.Reachable == 0) return;

  for (int p = 0; p < kPlayerCount; ++p) {
    if (CardCount(held[p]) != n - a) continue;
    status.Holder = static_cast<std::int16_t>(p);
    for (FudaNo f : cards)
      if ((held[p] & FudaBit(f)) == 0) status.TargetFuda = f;
  }
}

}  // namespace

void UpdateYakuStatus(TableState& t, const RuleSet& rules) {
  const auto& table = DekiyakuTable();
  const auto& sets = DekiyakuSets();
  const FudaMask captured = t.Sets.Captured();
  for (int y = 0; y < kDekiyakuKinds; ++y) {
    if (t.YakuStatus[y].Reachable != -1 || !Enabled(rules, y)) continue;
    const std::span<const FudaNo> cards = table[y].ReachFudas.Span();
    const int allowance = table[y].ReachAllowance;
    // The first test CheckReach makes, made here for the many dekiyaku nobody has a card of.
    if ((captured & sets[y].Reach) == 0 && static_cast<int>(cards.size()) > allowance) continue;
    if (!cards.empty()) CheckReach(t, y, cards, sets[y].Reach, allowance);
  }
}

}  // namespace yamagara
