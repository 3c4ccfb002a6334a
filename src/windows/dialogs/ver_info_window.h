// The version window: the product line, the licence and where the game's source lives.
#pragma once

#include "windows/shared/window_layout.h"

class QLabel;
class QPushButton;

namespace yamagara {

class VerInfo : public GameDialog {
  Q_OBJECT

 public:
  // Laid out at once; show it with exec().
  explicit VerInfo(QWidget* mainWindow);

 private:
  QLabel* productLabel_ = nullptr;
  QLabel* licenceLabel_ = nullptr;
  QLabel* sourceLabel_ = nullptr;
  QLabel* warrantyLabel_ = nullptr;
  QPushButton* okButton_ = nullptr;
};

}  // namespace yamagara
