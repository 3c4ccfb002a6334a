/*
 * Settles a month along one of three paths, the fuke and 雨シマ cases returning early. Each path
 * fills the month's scores and then adds them to the players' GameScore, so settling the same
 * month twice pays it twice. Dekiyaku flags and counts change on the ordinary path alone.
 */
#include "scoring/month_settlement.h"

#include <cassert>

#include "model/int16.h"
#include "scoring/card_points.h"
#include "scoring/dekiyaku.h"

namespace yamagara {

namespace {

constexpr std::int16_t kBalance = 88;  // a third of the deck's 264 points

void AddToTotals(TableState& t, MonthSettlement& s) {
  for (int i = 0; i < kPlayerCount; ++i) {
    t.Players[i].GameScore = Add16(t.Players[i].GameScore, s.Score[i]);
    // Read back after the addition, so the window shows the stored total even when it stopped at a
    // limit.
    s.Total[i] = t.Players[i].GameScore;
  }
}

}  // namespace

std::vector<MadeDekiyaku> MadeDekiyakuOf(const TableState& t, const RuleSet& rules, int player) {
  std::vector<MadeDekiyaku> made;
  for (int n = 0; n < kDekiyakuKinds; ++n)
    if (t.Players[player].Dekiyaku[n] == kTrue) made.push_back({n, rules.YakuRule[n].Points});
  return made;
}

MonthSettlement SettleMonthScores(TableState& t, const RuleSet& rules) {
  MonthSettlement s;
  s.SettledMonth = t.TukiNo;
  for (int i = 0; i < kPlayerCount; ++i) s.CardPoints[i] = TorifudaTotal(t, i);

  s.FukePlayer = FukePlayer(t, rules);
  if (s.FukePlayer != -1) {
    if (FlagIsOn(rules.FukeSettlement)) {
      s.Mode = SettlementMode::Fuke;
      for (int i = 0; i < kPlayerCount; ++i) {
        // 176 for the fuke player and -88 for each of the others, which sums to 0.
        const std::int16_t v = i == s.FukePlayer ? 2 * kBalance : -kBalance;
        s.Torifuda[i] = v;
        s.Score[i] = v;
      }
    } else {
      // Score and Torifuda stay 0, so the totals are reported unchanged.
      s.Mode = SettlementMode::NoContest;
    }
    AddToTotals(t, s);
    return s;
  }

  s.AmeSimaPlayer = AmeSimaPlayer(t, rules);
  if (s.AmeSimaPlayer != -1) {
    s.Mode = SettlementMode::AmeSima;
    for (int i = 0; i < kPlayerCount; ++i) {
      // Card points 100, 90 and 74 become 12, 2 and -14; with the whole deck captured the balances
      // sum to 0.
      s.Torifuda[i] = static_cast<std::int16_t>(TorifudaTotal(t, i) - kBalance);
      s.Score[i] = s.Torifuda[i];
    }
    AddToTotals(t, s);
    return s;
  }

  s.Mode = SettlementMode::Ordinary;
  // Must come before the dekiyaku totals and lists below, which read the flags it sets.
  DetectDekiyaku(t, rules);
  std::array<long long, kPlayerCount> d{};
  for (int i = 0; i < kPlayerCount; ++i) d[i] = DekiyakuTotal(t, rules, i);
  for (int i = 0; i < kPlayerCount; ++i) {
    // Each dekiyaku is paid its points by each of the two others.
    const long long payment = 2 * d[i] - d[(i + 1) % 3] - d[(i + 2) % 3];
    s.Torifuda[i] = static_cast<std::int16_t>(TorifudaTotal(t, i) - kBalance);
    // Dekiyaku points 60, 0 and 20 give payments of 100, -80 and -20, added to the card balance
    // before the limit is applied.
    s.Score[i] = Saturate16(s.Torifuda[i] + payment);
    s.Dekiyaku[i] = MadeDekiyakuOf(t, rules, i);
  }
  AddToTotals(t, s);
  return s;
}

int NextOyaOf(const std::array<std::int16_t, kPlayerCount>& s, int currentOya) {
  assert(currentOya >= 0 && currentOya < kPlayerCount);
  if (s[0] > s[1] && s[0] > s[2]) return 0;
  if (s[1] > s[0] && s[1] > s[2]) return 1;
  if (s[2] > s[0] && s[2] > s[1]) return 2;
  // A no-contest month scores 0 for everyone and so ends here, with the dealer unchanged.
  return currentOya;
}

}  // namespace yamagara
