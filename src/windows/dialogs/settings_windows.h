// The option and help menus' windows as the main window opens them: the rule settings, the
// display speed and the version.
#pragma once

#include "flow/data_folder.h"

class QWidget;

namespace yamagara {

// Shows the rule settings window without blocking play and returns at once. While it is open,
// another call fills it from the "Rule" file again (unsaved edits are lost) and brings it to the
// front. `displaySpeed` must outlive the window: "O.K." writes its value at that moment.
void OpenRuleEstablish(QWidget* mainWindow, const DataFolder& folder, const double& displaySpeed);

// The display speed window, modal: "O,K." changes `displaySpeed` at once and records it in the
// "Rule" file; "キャンセル" changes nothing.
void OpenSokudo(QWidget* mainWindow, const DataFolder& folder, double& displaySpeed);

// The version window, modal, until its "O.K.".
void OpenVerInfo(QWidget* mainWindow);

}  // namespace yamagara
