// The game as a screen reader meets it: started in the data folder given as the argument, with
// a fixed seed, played by a test player through the dealer draw and the computer players' turns
// to the human's first turn, and then left alone with the focus on the hand. Prints "ready" when
// the table waits for the human; ends when its standard input closes, or after a minute. A
// second argument, "en" or "ja", is the language it speaks.
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>

#include "files/record_file.h"
#include "files/rule_file.h"
#include "flow/random.h"
#include "support/gui_support.h"
#include "windows/dialogs/oya_kime_window.h"
#include "windows/main/main_window.h"
#include "windows/main/startup.h"
#include "windows/shared/game_language.h"
#include "windows/shared/window_support.h"
#include "windows/table/card_sheet.h"
#include "windows/table/table_widget.h"

using namespace yamagara;
using namespace yamagara::testing;

namespace {

constexpr std::uint64_t kSeed = 15;
constexpr int kGiveUpMs = 60000;

bool WriteRule(const std::filesystem::path& dir) {
  const RuleFileBytes bytes = EncodeRuleRecord(DefaultRuleRecord(0));
  return static_cast<bool>(WriteRecord(RuleFilePath(dir), kRuleRecordLength, 1, bytes));
}

bool HumanWaits(MainWindow& form) {
  return form.TheGame().Table().GameState == kStateHumanToPlay && form.InputEnabled() &&
         !QApplication::activeModalWidget();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName(QStringLiteral("yamagara"));
  app.setQuitOnLastWindowClosed(false);
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: %s DATA-FOLDER [LANGUAGE]\n", argv[0]);
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  if (!WriteRule(dir)) {
    std::fprintf(stderr, "cannot write the Rule file in %s\n", argv[1]);
    return 2;
  }
  InstallFontSubstitutions();
  LoadGameResources();
  if (argc == 3) UseLanguage(QString::fromUtf8(argv[2]));

  StartupOptions options;
  options.appPath = dir;
  options.lockFile = QString::fromStdString((dir / "game.lock").string());
  options.makeRandom = []() -> std::unique_ptr<Random> {
    return std::make_unique<SeededRandom>(kSeed);
  };
  std::unique_ptr<GameProgram> program = StartGameProgram(options);
  if (!program) {
    std::fprintf(stderr, "the game did not start\n");
    return 1;
  }
  MainWindow& form = program->Window();

  auto driver = std::make_unique<ModalDriver>();
  driver->Add([](QWidget* w) {
    auto* draw = qobject_cast<OyaKime*>(w);
    if (!draw || !draw->Fuda(0)->isEnabled()) return draw != nullptr;
    draw->Pick(0);
    return true;
  });
  driver->AnswerMessages(QStringLiteral("OK"));

  // Ready once the human may play and the main window is the active one, so that the keys the
  // reader's side sends reach the hand.
  bool ready = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (ready || !HumanWaits(form)) return;
    if (QApplication::activeWindow() != &form) {
      form.activateWindow();
      return;
    }
    driver.reset();
    form.Table()->FocusHand();
    ready = true;
    std::printf("ready\n");
    std::fflush(stdout);
  });
  watch.start(20);

  QTimer::singleShot(kGiveUpMs, &app, [&] {
    std::fprintf(stderr, ready ? "not ended in time\n" : "the human's turn never came\n");
    app.exit(1);
  });
  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
    char buffer[64];
    if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) app.exit(ready ? 0 : 1);
  });
  QTimer::singleShot(0, &form, [&form] { form.NewGameCommand(); });
  return app.exec();
}
