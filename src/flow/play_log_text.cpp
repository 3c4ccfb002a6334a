#include "flow/play_log_text.h"

#include "model/card_names.h"
#include "model/dekiyaku_table.h"
#include "model/players.h"
#include "model/table_state.h"

namespace yamagara {
namespace {

// A month 1..12 in full-width digits, as the table writes the first month ("１月").
std::string WideNumber(int n) {
  static constexpr const char* kDigits[10] = {"０", "１", "２", "３", "４",
                                              "５", "６", "７", "８", "９"};
  std::string s;
  if (n >= 10) s = WideNumber(n / 10);
  return s + kDigits[n % 10];
}

std::string Who(int player) { return std::string(PlayerNameOf(player)) + "："; }

std::string Names(const TakenFudas& cards) {
  std::string s;
  for (FudaNo f : cards) {
    if (!s.empty()) s += "と";
    s += FudaName(f);
  }
  return s;
}

}  // namespace

std::string DealLogText(int month, int oya) {
  return WideNumber(month) + "月　親：" + std::string(PlayerNameOf(oya));
}

std::string YonmaiLogText(int taker, const std::array<FudaNo, 4>& cards) {
  return Who(taker) + "場に" + std::string(TukiPlantName(TukiOf(cards[0]))) +
         "が４枚そろい、４枚とも取りました";
}

std::string HalfTurnLogText(const HalfTurn& turn) {
  std::string s = Who(turn.Player);
  s += turn.FromTefuda ? std::string(FudaName(turn.Card)) + "を出して、"
                       : "山札から" + std::string(FudaName(turn.Card)) + "を引いて、";
  if (turn.FullField) return s + "場に空きがないので取り札にしました";
  if (turn.Took.empty()) return s + "場に置きました";
  return s + Names(turn.Took) + "を取りました";
}

std::string SettleLogText(const MonthSettlement& m) {
  std::string s = WideNumber(m.SettledMonth) + "月の結果";
  if (m.Mode == SettlementMode::Fuke || m.Mode == SettlementMode::NoContest)
    s += "（" + std::string(PlayerNameOf(m.FukePlayer)) + "のフケ" +
         (m.Mode == SettlementMode::NoContest ? "、無勝負" : "") + "）";
  if (m.Mode == SettlementMode::AmeSima)
    s += "（" + std::string(PlayerNameOf(m.AmeSimaPlayer)) + "の雨シマで役流れ）";
  for (int p = 0; p < kPlayerCount; ++p) {
    s += "　" + std::string(PlayerNameOf(p)) + " " + std::to_string(m.Score[p]) + "点（計 " +
         std::to_string(m.Total[p]) + "）";
  }
  for (int p = 0; p < kPlayerCount; ++p) {
    if (m.Mode != SettlementMode::Ordinary || m.Dekiyaku[p].empty()) continue;
    // Each dekiyaku as its name, two spaces and its points, joined by "、".
    s += "　" + std::string(PlayerNameOf(p)) + "の出来役 ";
    for (std::size_t i = 0; i < m.Dekiyaku[p].size(); ++i) {
      const MadeDekiyaku& d = m.Dekiyaku[p][i];
      if (i > 0) s += "、";
      s += std::string(DekiyakuName(d.DekiyakuNo)) + "  " + std::to_string(d.Points);
    }
  }
  return s;
}

}  // namespace yamagara
