// The display speed window: the unit of every pacing wait, 0 to 300 hundredths of a second.
#pragma once

#include "flow/data_folder.h"
#include "windows/shared/window_layout.h"

class QLabel;
class QPushButton;
class QScrollBar;

namespace yamagara {

class Sokudo : public GameDialog {
  Q_OBJECT

 public:
  // Laid out and filled from `displaySpeed`; show it with exec().
  Sokudo(QWidget* mainWindow, DataFolder folder, double& displaySpeed);

 protected:
  // Enter presses the focused button; the window has no default button.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void OnOk();

  DataFolder folder_;
  double& displaySpeed_;
  // Object names as designed: Label1, Label2_0, Label2_1, HScroll1, Label3, Command1, Command2.
  QLabel* caption_ = nullptr;
  QLabel* fastEnd_ = nullptr;
  QLabel* slowEnd_ = nullptr;
  QScrollBar* speedBar_ = nullptr;
  QLabel* speedNumber_ = nullptr;
  QPushButton* okButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
};

}  // namespace yamagara
