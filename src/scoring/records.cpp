#include "scoring/records.h"

#include <algorithm>

#include "model/int16.h"
#include "model/words.h"

namespace yamagara {
namespace {

void Raise(std::int16_t& counter, long long by) { counter = Add16(counter, by); }

}  // namespace

void AddTukiScores(RecordFileRecords& records, const std::array<std::int16_t, 3>& scores) {
  for (int i = 0; i < kRecordCount; ++i) {
    auto& hl = records[i].HighLow;
    if (hl[kTukiHigh] < scores[i]) hl[kTukiHigh] = scores[i];
    if (scores[i] < hl[kTukiLow]) hl[kTukiLow] = scores[i];
  }
}

std::array<int, 3> GamePlacings(const std::array<std::int16_t, 3>& g) {
  if (g[0] == g[1] && g[1] == g[2]) return {4, 4, 4};
  std::array<std::int16_t, 3> s = g;
  std::sort(s.begin(), s.end());
  std::array<int, 3> placing{};
  for (int i = 0; i < 3; ++i) placing[i] = g[i] == s[2] ? 1 : g[i] == s[1] ? 2 : 3;
  return placing;
}

void AddGameResult(RecordFileRecords& records, const TableState& t, const RuleSet& rules) {
  std::array<std::int16_t, 3> g{};
  for (int i = 0; i < kRecordCount; ++i) g[i] = t.Players[i].GameScore;
  const std::array<int, 3> placing = GamePlacings(g);
  for (int i = 0; i < kRecordCount; ++i) {
    RecordFileRecord& r = records[i];
    Raise(r.TyakujunCount[placing[i] - 1], 1);
    Raise(r.TotalScore, g[i]);
    if (r.HighLow[kGameHigh] < g[i]) r.HighLow[kGameHigh] = g[i];
    if (g[i] < r.HighLow[kGameLow]) r.HighLow[kGameLow] = g[i];
    for (int j = 0; j < kDekiyakuKinds; ++j) {
      Raise(r.DekiyakuMade[j], t.Players[i].DekiyakuCount[j]);
      if (FlagIsOn(rules.YakuRule[j].Enabled)) Raise(r.DekiyakuTuki[j], 12);
    }
  }
}

int WinRatePercent(const RecordFileRecord& r) {
  // The games are the sum of the four placings as stored, negative counters of a hand-edited
  // file included; with no games (or a sum below one) the rate is 0. The sum and the product
  // are taken in 64 bits, so no 16-bit values can overflow them.
  long long n = 0;
  for (std::int16_t c : r.TyakujunCount) n += c;
  if (n <= 0) return 0;
  return static_cast<int>(r.TyakujunCount[kTyakujun1] * 100LL / n);
}

std::string WinRateText(const RecordFileRecord& r) {
  return Fill(YG_TR("Records", "%1％"), {std::to_string(WinRatePercent(r))});
}

}  // namespace yamagara
