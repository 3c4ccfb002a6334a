// The display speed window: the unit of every pacing wait, 0 to 300 hundredths of a second.
#pragma once

#include <filesystem>

#include "windows/window_layout.h"

class QLabel;
class QPushButton;
class QScrollBar;

namespace yamagara {

class Sokudo : public GameDialog {
  Q_OBJECT

 public:
  // Laid out and filled from `displaySpeed`; show it with exec().
  Sokudo(QWidget* mainWindow, const std::filesystem::path& appPath, double& displaySpeed);

 protected:
  // Enter presses the focused button; the window has no default button.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void OnOk();

  std::filesystem::path appPath_;
  double& displaySpeed_;
  QLabel* label1_ = nullptr;
  QLabel* label2Fast_ = nullptr;
  QLabel* label2Slow_ = nullptr;
  QScrollBar* hScroll1_ = nullptr;
  QLabel* label3_ = nullptr;
  QPushButton* command1_ = nullptr;
  QPushButton* command2_ = nullptr;
};

}  // namespace yamagara
