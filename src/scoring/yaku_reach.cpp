#include "scoring/yaku_reach.h"

#include <algorithm>

#include "scoring/card_points.h"
#include "scoring/dekiyaku.h"

namespace yamagara {
namespace {

// Withdrawn by detection when the larger one is made: {smaller, larger}.
constexpr int kContained[][2] = {{kSiko, kGoko},   {kMatuKiriBozu, kGoko}, {kMatuKiriBozu, kSiko},
                                 {kTukimi, kNomi}, {kHanami, kNomi},       {kRokuTan, kNanaTan}};

bool CapturedByOther(const TableState& t, int player, FudaNo f) {
  for (int p = 0; p < kPlayerCount; ++p)
    if (p != player && HasTorifuda(t, p, f) == kTrue) return true;
  return false;
}

// Ribbons other than the willow ribbon that no other player has captured.
int RibbonsOpenTo(const TableState& t, int player) {
  int open = 0;
  for (FudaNo f = 0; f < kFudaCount; ++f)
    if (FudaPointsOf(f) == 5 && f != 42 && !CapturedByOther(t, player, f)) ++open;
  return open;
}

// Cards still wanted for the dekiyaku, or a count above 2 when it is out of reach.
int MissingFor(const TableState& t, int player, int n, std::vector<FudaNo>& wanted) {
  if (n == kNanaTan || n == kRokuTan) {
    const int have = TanzakuCount(t, player);
    const int need = n == kNanaTan ? 7 : 6;
    if (n == kRokuTan && have > 6) return 99;
    if (RibbonsOpenTo(t, player) < need) return 99;
    return std::max(0, need - have);
  }
  for (FudaNo f : DekiyakuFudas(n)) {
    if (HasTorifuda(t, player, f) == kTrue) continue;
    if (CapturedByOther(t, player, f)) return 99;
    wanted.push_back(f);
  }
  return static_cast<int>(wanted.size());
}

}  // namespace

std::vector<YakuReach> YakuInReach(const TableState& t, const RuleSet& rules, int player) {
  // Made: as the settlement would detect them now, with the larger ones withdrawing the smaller.
  TableState now = t;
  for (PlayerRecord& r : now.Players) r.Dekiyaku.fill(0);
  DetectDekiyaku(now, rules);
  const auto& made = now.Players[player].Dekiyaku;

  std::vector<YakuReach> list;
  for (int n = 0; n < kDekiyakuKinds; ++n)
    if (made[n] == kTrue) list.push_back({n, 0, {}});
  for (int n = 0; n < kDekiyakuKinds; ++n) {
    if (rules.YakuRule[n].Enabled != kTrue || made[n] == kTrue) continue;
    bool withdrawn = false;
    for (const auto& pair : kContained)
      withdrawn = withdrawn || (pair[0] == n && made[pair[1]] == kTrue);
    if (withdrawn) continue;
    YakuReach reach{n, 0, {}};
    reach.Missing = MissingFor(t, player, n, reach.Wanted);
    if (reach.Missing >= 1 && reach.Missing <= 2) list.push_back(std::move(reach));
  }
  return list;
}

}  // namespace yamagara
