/*
 * Builds the log's sentences from event data alone. Names and patterns are looked up during each
 * call and nothing is cached, which lets the log call the same function again to reword a line.
 * The longer lines grow piece by piece in a fixed order, with small helpers giving the month, the
 * player's opening and the list of cards.
 */
#include "flow/play_log_text.h"

#include "model/card_names.h"
#include "model/dekiyaku_table.h"
#include "model/players.h"
#include "model/table_state.h"
#include "model/words.h"

namespace yamagara {
namespace {

// A month 1..12 in full-width digits, as the table writes the first month ("１月").
std::string WideNumber(int n) {
  static constexpr const char* kDigits[10] = {"０", "１", "２", "３", "４",
                                              "５", "６", "７", "８", "９"};
  std::string s;
  // The leading digits are written first by recursion: 12 gives "１" from WideNumber(1), then "２".
  if (n >= 10) s = WideNumber(n / 10);
  return s + kDigits[n % 10];
}

// The month as the log's lines begin: %1 is the month in full-width digits, %2 in ASCII digits
// ("３月" in Japanese).
std::string MonthWords(int month) {
  return Fill(YG_TR("PlayLog", "%1月"), {WideNumber(month), std::to_string(month)});
}

std::string Who(int player) { return Fill(YG_TR("PlayLog", "%1："), {SaidPlayerName(player)}); }

std::string Names(const TakenFudas& cards) {
  std::string s;
  for (FudaNo f : cards) {
    // The joining word goes before each card but the first, so one card stands alone.
    if (!s.empty()) s += YG_TR("PlayLog", "と");
    s += SaidFudaName(f);
  }
  return s;
}

}  // namespace

std::string DealLogText(int month, int oya) {
  return Fill(YG_TR("PlayLog", "%1　親：%2"), {MonthWords(month), SaidPlayerName(oya)});
}

std::string YonmaiLogText(int taker, const std::array<FudaNo, 4>& cards) {
  return Who(taker) + Fill(YG_TR("PlayLog", "場に%1が４枚そろい、４枚とも取りました"),
                           {SaidPlantName(TukiOf(cards[0]))});
}

std::string HalfTurnLogText(const HalfTurn& turn) {
  std::string s = Who(turn.Player);
  s += Fill(
      turn.FromTefuda ? YG_TR("PlayLog", "%1を出して、") : YG_TR("PlayLog", "山札から%1を引いて、"),
      {SaidFudaName(turn.Card)});
  // Tested before Took, so that a card which found no free slot is told as captured and not as
  // laid on the field, even when Took is empty.
  if (turn.FullField) return s + YG_TR("PlayLog", "場に空きがないので取り札にしました");
  if (turn.Took.empty()) return s + YG_TR("PlayLog", "場に置きました");
  return s + Fill(YG_TR("PlayLog", "%1を取りました"), {Names(turn.Took)});
}

std::string SettleLogText(const MonthSettlement& m) {
  std::string s = Fill(YG_TR("PlayLog", "%1の結果"), {MonthWords(m.SettledMonth)});
  // Mode holds a single value, so at most one of these three notes is added; an Ordinary month
  // gets none.
  if (m.Mode == SettlementMode::Fuke)
    s += Fill(YG_TR("PlayLog", "（%1のフケ）"), {SaidPlayerName(m.FukePlayer)});
  if (m.Mode == SettlementMode::NoContest)
    s += Fill(YG_TR("PlayLog", "（%1のフケ、無勝負）"), {SaidPlayerName(m.FukePlayer)});
  if (m.Mode == SettlementMode::AmeSima)
    s += Fill(YG_TR("PlayLog", "（%1の雨シマで役流れ）"), {SaidPlayerName(m.AmeSimaPlayer)});
  for (int p = 0; p < kPlayerCount; ++p) {
    s += Fill(YG_TR("PlayLog", "　%1 %2点（計 %3）"),
              {SaidPlayerName(p), std::to_string(m.Score[p]), std::to_string(m.Total[p])});
  }
  // A second pass keeps the players' scores together ahead of the dekiyaku. Months that are not
  // Ordinary list none, even if the settlement carries some.
  for (int p = 0; p < kPlayerCount; ++p) {
    if (m.Mode != SettlementMode::Ordinary || m.Dekiyaku[p].empty()) continue;
    // Each dekiyaku as its name, two spaces and its points, joined by "、".
    s += Fill(YG_TR("PlayLog", "　%1の出来役 "), {SaidPlayerName(p)});
    for (std::size_t i = 0; i < m.Dekiyaku[p].size(); ++i) {
      const MadeDekiyaku& d = m.Dekiyaku[p][i];
      if (i > 0) s += YG_TR("PlayLog", "、");
      s += SaidDekiyakuName(d.DekiyakuNo) + "  " + std::to_string(d.Points);
    }
  }
  return s;
}

}  // namespace yamagara
