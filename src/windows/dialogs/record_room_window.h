// The records window "記録室": each player's placings, win rate, totals, best and worst months
// and games, and how often each dekiyaku was made; with erasing of all records.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <array>

#include "flow/data_folder.h"
#include "windows/shared/window_layout.h"

namespace yamagara {

class RecordRoom : public GameDialog {
  Q_OBJECT

 public:
  RecordRoom(QWidget* parent, DataFolder folder);

  // Reads the "Record" file (a missing one shows zeros and is not created) and writes every
  // value label.
  void FillRecordRoom();

 private:
  void OnEraseRecords();

  DataFolder folder_;
  static constexpr int kRows = 9;
  // Per player: myTyakujunCount0.. (placings, win rate, totals, highs and lows) and
  // myDekiyakuCount0.. (made / months), with com1 and com2 for the computer players.
  std::array<std::array<QLabel*, kRows>, 3> resultValues_{};
  std::array<std::array<QLabel*, kDekiyakuKinds>, 3> dekiyakuCounts_{};
};

// Lays out, fills and shows the records window modally.
void ShowRecordRoom(QWidget* parent, const DataFolder& folder);

}  // namespace yamagara
