/*
 * Opens the rule, speed and version windows. The rule window is modeless and lives on after the
 * call, so a guarded pointer finds it again for the next one; the other two are stack objects run
 * with exec() and are gone on return. The rule file is read before a window is made, so a failed
 * read creates none.
 */
#include "windows/dialogs/settings_windows.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>

#include "windows/dialogs/rule_establish_window.h"
#include "windows/dialogs/sokudo_window.h"
#include "windows/dialogs/ver_info_window.h"
#include "windows/shared/file_messages.h"
#include "windows/shared/window_support.h"

namespace yamagara {
namespace {

// The one rule settings window; it deletes itself when closed.
QPointer<RuleEstablish>& OpenRuleWindow() {
  // QPointer becomes null when the window is destroyed, so the tests in OpenRuleEstablish don't
  // meet a dangling pointer.
  static QPointer<RuleEstablish> window;
  return window;
}

}  // namespace

void OpenRuleEstablish(QWidget* mainWindow, const DataFolder& folder, const double& displaySpeed) {
  QPointer<RuleEstablish>& window = OpenRuleWindow();
  RuleFileRecord record;
  if (const FileStatus read = folder.LoadRuleSettings(record); !read) {
    // Without the file there is nothing to edit; a window already open keeps its edits.
    AskMessage(
        window ? static_cast<QWidget*>(window) : mainWindow,
        QCoreApplication::translate("SettingsWindows", "エラー"),
        QCoreApplication::translate("SettingsWindows",
                                    "ルールの設定を読み込めませんでした。\n"
                                    "「Rule」ファイルがあって読めるか確かめてください。\n\n") +
            FileStatusText(read),
        MessageButtons::Ok, MessageAnswer::Ok, true);
    if (window) {
      window->raise();
      window->activateWindow();
    }
    return;
  }
  if (!window) window = new RuleEstablish(mainWindow, folder, displaySpeed);
  // A reused window was built with an earlier call's folder, so the current one is handed over
  // before the fields are filled.
  window->SetDataFolder(folder);
  window->LayoutRuleEstablish();
  window->FillFrom(record);
  window->show();
  window->raise();
  window->activateWindow();
}

void OpenSokudo(QWidget* mainWindow, const DataFolder& folder, double& displaySpeed) {
  Sokudo window(mainWindow, folder, displaySpeed);
  window.exec();
}

void OpenVerInfo(QWidget* mainWindow) {
  VerInfo window(mainWindow);
  window.exec();
}

}  // namespace yamagara
