// The play log of the game on the table: every half turn and each month's result in words, and
// the three game totals month by month, kept for the whole game.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "files/game_events.h"

namespace yamagara {

class PlayLog : public GameEvents {
 public:
  using Totals = std::array<std::int16_t, kPlayerCount>;

  const std::vector<std::string>& Lines() const { return lines_; }
  // The totals after month 0 (all zero), 1, 2, ... settled so far; a resumed game starts
  // from its saved totals.
  const std::vector<Totals>& TotalsByMonth() const { return totals_; }
  // The month before the first entry of TotalsByMonth (0 for a game played from its start).
  int FirstMonth() const { return firstMonth_; }

  // Told after every change, to bring a window up to date.
  void SetChanged(std::function<void()> changed) { changed_ = std::move(changed); }
  // A saved game resumed: the log starts again from the table's month and totals.
  void Resumed(int tukiNo, const Totals& totals);
  // A practice game played on from a kept game's table: the log starts from its month and
  // totals.
  void PracticeFrom(int tukiNo, const Totals& totals);
  // A line of the game's own, not a move.
  void Note(std::string line);
  // Every line worded again from what it tells, as the player's language now says it.
  void Reword();

  void OnGameStart(const RuleSet& rules) override;
  void OnDeal(int month, int oya, const std::array<FudaNo, kFudaCount>& deck) override;
  void OnYonmai(int taker, const std::array<FudaNo, 4>& cards) override;
  void OnHalfTurn(const HalfTurn& turn) override;
  void OnSettle(const MonthSettlement& settled, int nextOya) override;

 private:
  // A line and how to word it again.
  void Add(std::function<std::string()> words);

  std::vector<std::string> lines_;
  std::vector<std::function<std::string()>> words_;
  std::vector<Totals> totals_;
  int firstMonth_ = 0;
  std::function<void()> changed_;
};

}  // namespace yamagara
