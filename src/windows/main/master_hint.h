// 名人の手を示す: while the human may play, the hand card 名人 would play now is ringed and the
// turn line says how many points more it expects than the other cards. 名人 weighs the cards on
// a thread of its own, from what the human sees, so the table never waits for it; a hint that
// comes after the human has played is dropped. Every hint shown is told, so that the game is
// kept marked "assisted".
#pragma once

#include <QObject>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "computer/search_random.h"
#include "files/game_events.h"

namespace yamagara {

class MainWindow;

class MasterHint : public QObject, public GameEvents {
  Q_OBJECT

 public:
  // `say` shows the hint's line (empty to clear it); `shown` is told of each hint shown.
  MasterHint(MainWindow& form, std::function<void(const std::string&)> say,
             std::function<void()> shown);
  // Stops a weighing still under way and waits for its thread.
  ~MasterHint() override;

  void SetEnabled(bool on);
  bool Enabled() const { return enabled_; }
  // Deals a card is weighed on (256 unless set).
  void SetSamples(int samples) { samples_ = samples; }

  // ---- for tests ----
  int MarkedSlot() const { return marked_; }
  QWidget* Ring() const { return ring_; }
  bool Weighing() const { return worker_.joinable(); }

  void OnGameStart(const RuleSet& rules) override;
  void OnDeal(int month, int oya, const std::array<FudaNo, kFudaCount>& deck) override;
  void OnHumanToPlay() override;
  void OnHalfTurn(const HalfTurn& turn) override;
  void OnGameEnd(const std::array<std::int16_t, kPlayerCount>& totals,
                 const std::array<int, kPlayerCount>& placings) override;

 signals:
  // A hint ringed the card in this hand slot.
  void Shown(int slot);

 private:
  void Start();
  void Stop();
  void Clear();
  void Show(int run, int slot, double gain, int cards);

  MainWindow& form_;
  std::function<void(const std::string&)> say_;
  std::function<void()> shown_;
  QWidget* ring_ = nullptr;
  bool enabled_ = false;
  int samples_ = 256;
  int marked_ = -1;
  int run_ = 0;  // the weighing under way; what an earlier one sends is dropped
  std::thread worker_;
  std::shared_ptr<std::atomic<bool>> cancelled_;
  SearchRandom seeds_;
};

}  // namespace yamagara
