#include "flow/play_log.h"

#include "flow/play_log_text.h"

namespace yamagara {

void PlayLog::Add(std::string line) {
  lines_.push_back(std::move(line));
  if (changed_) changed_();
}

void PlayLog::Resumed(int tukiNo, const Totals& totals) {
  lines_.clear();
  firstMonth_ = tukiNo - 1;
  totals_ = {totals};
  Add("保存ゲームを再開しました（" + std::to_string(tukiNo) + "月から）");
}

void PlayLog::PracticeFrom(int tukiNo, const Totals& totals) {
  lines_.clear();
  firstMonth_ = tukiNo - 1;
  totals_ = {totals};
  Add("練習のゲームを始めました（" + std::to_string(tukiNo) + "月から）");
}

void PlayLog::OnGameStart(const RuleSet& /*rules*/) {
  lines_.clear();
  firstMonth_ = 0;
  totals_ = {Totals{}};
  Add("新しいゲームを始めました");
}

void PlayLog::OnDeal(int month, int oya, const std::array<FudaNo, kFudaCount>& /*deck*/) {
  Add(DealLogText(month, oya));
}

void PlayLog::OnYonmai(int taker, const std::array<FudaNo, 4>& cards) {
  Add(YonmaiLogText(taker, cards));
}

void PlayLog::OnHalfTurn(const HalfTurn& turn) { Add(HalfTurnLogText(turn)); }

void PlayLog::OnSettle(const MonthSettlement& settled, int /*nextOya*/) {
  totals_.push_back(settled.Total);
  Add(SettleLogText(settled));
}

}  // namespace yamagara
