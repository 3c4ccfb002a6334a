// The desktop game ヤマガラ.
#include <QApplication>

#include "windows/card_sheet.h"
#include "windows/startup.h"
#include "windows/window_support.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName(QStringLiteral("yamagara"));
  app.setApplicationDisplayName(QStringLiteral("ヤマガラ"));
  app.setQuitOnLastWindowClosed(false);
  yamagara::InstallFontSubstitutions();
  yamagara::LoadGameResources();
  app.setWindowIcon(yamagara::GameIcon());

  std::unique_ptr<yamagara::GameProgram> program =
      yamagara::StartGameProgram(yamagara::DefaultStartupOptions());
  if (!program) return 0;
  QObject::connect(&program->Window(), &yamagara::Form1::ProgramEnded, &app, &QApplication::quit,
                   Qt::QueuedConnection);
  return app.exec();
}
