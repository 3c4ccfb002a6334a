/*
 * Keeps each log line twice, as finished text and as a function that builds it again, so that a
 * change of language can reword the whole log. Game events, notes and restarts all end in Add,
 * which extends both lists and then tells the listener.
 */
#include "flow/play_log.h"

#include "flow/play_log_text.h"
#include "model/words.h"

namespace yamagara {

void PlayLog::Add(std::function<std::string()> words) {
  // The text is built before words is moved away. Both lists grow together, so index i means the
  // same entry in each.
  lines_.push_back(words());
  words_.push_back(std::move(words));
  if (changed_) changed_();
}

// The text is captured as it stands, so Reword leaves a note unchanged.
void PlayLog::Note(std::string line) {
  Add([line = std::move(line)] { return line; });
}

void PlayLog::Reword() {
  for (std::size_t i = 0; i < lines_.size(); ++i) lines_[i] = words_[i]();
  if (changed_) changed_();
}

void PlayLog::Resumed(int tukiNo, const Totals& totals) {
  lines_.clear();
  words_.clear();
  // Resuming in month 4 gives 3: the saved totals are those after month 3.
  firstMonth_ = tukiNo - 1;
  totals_ = {totals};
  Add([tukiNo] {
    return Fill(YG_TR("PlayLog", "保存ゲームを再開しました（%1月から）"), {std::to_string(tukiNo)});
  });
}

void PlayLog::PracticeFrom(int tukiNo, const Totals& totals) {
  lines_.clear();
  words_.clear();
  firstMonth_ = tukiNo - 1;
  totals_ = {totals};
  Add([tukiNo] {
    return Fill(YG_TR("PlayLog", "練習のゲームを始めました（%1月から）"), {std::to_string(tukiNo)});
  });
}

void PlayLog::OnGameStart(const RuleSet& /*rules*/) {
  lines_.clear();
  words_.clear();
  firstMonth_ = 0;
  totals_ = {Totals{}};
  Add([] { return YG_TR("PlayLog", "新しいゲームを始めました"); });
}

void PlayLog::OnDeal(int month, int oya, const std::array<FudaNo, kFudaCount>& /*deck*/) {
  Add([month, oya] { return DealLogText(month, oya); });
}

void PlayLog::OnYonmai(int taker, const std::array<FudaNo, 4>& cards) {
  Add([taker, cards] { return YonmaiLogText(taker, cards); });
}

void PlayLog::OnHalfTurn(const HalfTurn& turn) {
  Add([turn] { return HalfTurnLogText(turn); });
}

void PlayLog::OnSettle(const MonthSettlement& settled, int /*nextOya*/) {
  totals_.push_back(settled.Total);
  Add([settled] { return SettleLogText(settled); });
}

}  // namespace yamagara
