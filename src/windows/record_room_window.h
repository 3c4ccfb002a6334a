// The records window "記録室": each player's placings, win rate, totals, best and worst months
// and games, and how often each dekiyaku was made; with erasing of all records.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <array>
#include <filesystem>

#include "files/records_file.h"
#include "windows/window_layout.h"

namespace yamagara {

class RecordRoom : public GameDialog {
  Q_OBJECT

 public:
  RecordRoom(QWidget* parent, std::filesystem::path appPath);

  // Reads the "Record" file (a missing one shows zeros and is not created) and writes every
  // value label.
  void FillRecordRoom();

 private:
  void OnEraseRecords();

  std::filesystem::path appPath_;
  static constexpr int kRows = 9;
  // Per player: myTyakujunCount0.. (placings, win rate, totals, highs and lows) and
  // myDekiyakuCount0.. (made / months), with com1 and com2 for the computer players.
  std::array<std::array<QLabel*, kRows>, 3> resultValues_{};
  std::array<std::array<QLabel*, kDekiyakuKinds>, 3> dekiyakuCounts_{};
};

// Lays out, fills and shows the records window modally.
void ShowRecordRoom(QWidget* parent, const std::filesystem::path& appPath);

}  // namespace yamagara
