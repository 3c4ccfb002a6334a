// Pictures of the English game for the README: the table on the human's turn, the rule settings,
// the first month's result and the help, each at the display size given, written as PNG files
// into the folder given. Run on Qt's offscreen platform:
//   yamagara-language-shots FOLDER PERCENT
#include <QApplication>
#include <QDir>
#include <QTimer>
#include <cstdio>

#include "support/gui_support.h"
#include "windows/dialogs/rule_establish_window.h"
#include "windows/dialogs/settings_windows.h"
#include "windows/help/help_window.h"
#include "windows/main/game_guide.h"
#include "windows/main/main_window.h"
#include "windows/main/play_hint_frames.h"
#include "windows/main/startup.h"
#include "windows/shared/game_language.h"
#include "windows/shared/window_support.h"

using namespace yamagara;
using namespace yamagara::testing;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s FOLDER PERCENT\n", argv[0]);
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const int percent = QString::fromLocal8Bit(argv[2]).toInt();
  UseScreen(2200, 1500, 1.0, percent);
  QApplication app(argc, argv);
  InstallFontSubstitutions();
  UseLanguage(QStringLiteral("en"));
  const QString suffix = QStringLiteral("-%1.png").arg(percent);
  auto save = [&](QWidget* w, const char* name) {
    const QString path = QDir(folder).filePath(QString::fromUtf8(name) + suffix);
    if (!w->grab().save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  };

  DataDir dir;
  std::unique_ptr<GameProgram> program = StartIn(dir, 11);
  if (!program) return 1;
  MainWindow& form = program->Window();
  form.ChooseDisplayScale(percent);
  AutoPlayer player(form);
  bool monthShot = false;
  player.Driver().AddFirst([&](QWidget* w) {
    if (w->objectName() == QLatin1String("MonthResult") && !monthShot) {
      monthShot = true;
      save(w, "english-month-result");
    }
    return false;
  });
  int played = 0;
  player.beforeMove = [&] {
    if (form.TheGame().Table().GameState != kStateHumanToPlay) return true;
    if (played == 2 && !monthShot) {
      // The table two cards into the first month, a hand card's hint on show.
      form.Guide().Hints().Refresh();
      save(&form, "english-table");
    }
    ++played;
    return true;
  };
  if (!NewGameThroughTheDraw(form)) return 1;
  if (!RunUntil([&] { return monthShot; }, 60000)) return 1;
  player.SetPlaying(false);
  player.Driver().Stop();

  OpenRuleEstablish(&form, dir.Path(), 0.3);
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* rules = qobject_cast<RuleEstablish*>(w)) {
      QApplication::processEvents();
      save(rules, "english-rule-settings");
      rules->close();
    }
  form.Guide().HowToPlayCommand();
  if (HelpWindow* help = form.Guide().HelpWindowShown()) {
    QApplication::processEvents();
    save(help, "english-help");
  }
  return 0;
}
