// 取れる札を示す: while the human may play, the field cards that the hand card under the pointer
// would take are framed in the hint colour, just outside the cards, on frames of their own
// laid over the table, so that the table's own pictures are never drawn on.
#pragma once

#include <QObject>
#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "model/table_state.h"

namespace yamagara {

class MainWindow;

// The hint colour: yellow with a dark edge, unlike the players' green, red and blue.
inline constexpr std::uint32_t kHintColor = 0x00D7FF;  // 0x00BBGGRR: RGB 255, 215, 0

class PlayHintFrames : public QObject {
  Q_OBJECT

 public:
  // `say` shows the hint's line (empty to clear it).
  PlayHintFrames(MainWindow& form, std::function<void(const std::string&)> say);

  void SetEnabled(bool on);
  bool Enabled() const { return enabled_; }

  // The hint for hand slot 0..6, when the human may play now; otherwise none.
  void ShowFor(int slot);
  void Hide();
  // Shows the hint for the hand card the keyboard's focus is on, once the keys are in use, else
  // for the one under the pointer; with neither, none.
  void Refresh();

  // Which field slot's frame is showing, for tests.
  bool Framed(int bafudaSlot) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int PointedSlot() const;
  int FocusedSlot() const;

  MainWindow& form_;
  std::function<void(const std::string&)> say_;
  std::array<QWidget*, kBafudaSlots> frames_{};
  bool enabled_ = true;
  int shown_ = -1;  // the hand slot described, -1 for none
};

}  // namespace yamagara
