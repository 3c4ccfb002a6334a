// The version window: the product line, the licence and where the game's source lives.
#pragma once

#include "windows/window_layout.h"

class QLabel;
class QPushButton;

namespace yamagara {

class VerInfo : public GameDialog {
  Q_OBJECT

 public:
  // Laid out at once; show it with exec().
  explicit VerInfo(QWidget* mainWindow);

 private:
  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
  QLabel* label4_ = nullptr;
  QLabel* label3_ = nullptr;
  QPushButton* command1_ = nullptr;
};

}  // namespace yamagara
