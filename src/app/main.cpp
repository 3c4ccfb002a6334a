// The desktop game ヤマガラ.
#include <QApplication>

#include "windows/main/startup.h"
#include "windows/shared/game_language.h"
#include "windows/shared/window_support.h"
#include "windows/table/card_sheet.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName(QStringLiteral("yamagara"));
  // No application display name: X11 would append it to every dialog's title ("3月の結果").
  // The desktop file name lets Wayland docks match the window to the menu entry.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.yamagara.yamagara"));
  app.setQuitOnLastWindowClosed(false);
  yamagara::InstallFontSubstitutions();
  yamagara::LoadGameResources();
  app.setWindowIcon(yamagara::GameIcon());
  yamagara::UseChosenLanguage();

  if (yamagara::ShowLauncherFailure(QApplication::arguments())) return 1;
  std::unique_ptr<yamagara::GameProgram> program =
      yamagara::StartGameProgram(yamagara::DefaultStartupOptions());
  if (!program) return 0;
  QObject::connect(&program->Window(), &yamagara::MainWindow::ProgramEnded, &app,
                   &QApplication::quit, Qt::QueuedConnection);
  return app.exec();
}
