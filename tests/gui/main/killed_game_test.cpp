// The game killed at any moment while it plays, settles, saves and resumes: afterwards the
// "Record" file still holds three whole records that agree with each other, and a saved game
// present in "Progress" can be resumed. The file layer's own tests kill a bare writer in a loop;
// this kills the whole running game, windows and all, with its own sequence of writes.
//
//   YAMAGARA_KILLS  how many times the game is killed (default 12)
#include <signal.h>
#include <sys/types.h>

#include <QProcess>
#include <QtTest>
#include <filesystem>
#include <random>

#include "files/record_file.h"
#include "files/records_file.h"
#include "flow/saved_game.h"
#include "support/gui_support.h"
#include "windows/main/main_window.h"
#include "windows/main/startup.h"
#include "windows/shared/window_support.h"

using namespace yamagara;
using namespace yamagara::testing;
namespace fs = std::filesystem;

namespace {

constexpr const char* kWorkerDir = "YAMAGARA_KILLED_GAME_DIR";

// Plays in `dir` until killed: whole games, each left once with a save and resumed after a
// restart, at display speed 0 so that the writes come thick and fast.
void PlayUntilKilled(const fs::path& dir) {
  StartupOptions options;
  options.appPath = dir;
  options.lockFile = QString::fromStdString((dir / "test.lock").string());
  for (;;) {
    std::unique_ptr<GameProgram> program = StartGameProgram(options);
    if (!program) qFatal("the game did not start");
    MainWindow& form = program->Window();
    bool ended = false;
    QObject::connect(&form, &MainWindow::ProgramEnded, [&ended] { ended = true; });
    AutoPlayer player(form);
    player.Driver().AddFirst([](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (!box || !box->text().contains(QStringLiteral("はいを選択すると"))) return false;
      return ClickButton(box, QStringLiteral("はい"));
    });
    player.SetPlaying(false);
    if (form.ResumeItem()->isEnabled()) {
      // A moment with the saved game on disk and nothing else going on.
      QTest::qWait(200);
      form.ResumeGameCommand();
    } else {
      NewGameThroughTheDraw(form);
    }
    int turns = 0;
    player.beforeMove = [&] {
      if (form.TheGame().Table().GameState != kStateHumanToPlay) return true;
      // Leave with a save now and then; the next run resumes it.
      if (++turns % 12 == 0) {
        form.ExitCommand();
        return false;
      }
      return true;
    };
    player.SetPlaying(true);
    while (!ended) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
      if (form.TheGame().Table().GameState == kStateNoGame && !QApplication::activeModalWidget() &&
          !ended) {
        player.SetPlaying(false);
        form.ExitCommand();
      }
    }
  }
}

}  // namespace

class KilledGameTest : public QObject {
  Q_OBJECT

 public:
  static void initMain() { UseScreen(1280, 1024); }

 private slots:
  void initTestCase() { InstallFontSubstitutions(); }

  void killedAtAnyMomentLeavesWholeFiles() {
    if (qEnvironmentVariableIsSet(kWorkerDir)) {
      PlayUntilKilled(qEnvironmentVariable(kWorkerDir).toStdString());
      return;
    }
    DataDir dir;
    std::mt19937 rng(8);
    const long kills = std::max(1L, qEnvironmentVariable("YAMAGARA_KILLS", "12").toLong());
    int recordsSeen = 0;
    int savesSeen = 0;
    for (long k = 0; k < kills; ++k) {
      QProcess worker;
      QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
      env.insert(QString::fromLatin1(kWorkerDir), QString::fromStdString(dir.Path().string()));
      worker.setProcessEnvironment(env);
      worker.setProcessChannelMode(QProcess::MergedChannels);
      worker.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("killedAtAnyMomentLeavesWholeFiles")});
      QVERIFY(worker.waitForStarted());
      // Long enough for start-up and some months, different every time.
      QTest::qWait(700 + static_cast<int>(rng() % 2300));
      QVERIFY2(worker.state() == QProcess::Running, worker.readAll().constData());
      ::kill(static_cast<pid_t>(worker.processId()), SIGKILL);
      QVERIFY(worker.waitForFinished(10000));

      // Three whole records that agree: every finished game gave each player one placing and
      // each dekiyaku's month count.
      if (fs::exists(dir.Path() / "Record")) {
        QCOMPARE(fs::file_size(dir.Path() / "Record"), std::uintmax_t{246});
        RecordFileRecords records{};
        QVERIFY(ReadRecords(dir.Path(), records));
        auto games = [&](int p) {
          int n = 0;
          for (std::int16_t c : records[p].TyakujunCount) n += c;
          return n;
        };
        for (int p = 1; p < 3; ++p) {
          QCOMPARE(games(p), games(0));
          QVERIFY(records[p].DekiyakuTuki == records[0].DekiyakuTuki);
        }
        ++recordsSeen;
      }
      // A saved game, when present, is whole and can be put back on the table.
      ProgressFileBytes bytes{};
      if (ReadRecord(ProgressFilePath(dir.Path()), kProgressRecordLength, 1, bytes,
                     OpenMode::ReadOnly)) {
        const ProgressFileRecord saved = DecodeProgressRecord(bytes);
        if (saved.SavedGameFlag == kTrue) {
          QCOMPARE(fs::file_size(ProgressFilePath(dir.Path())), std::uintmax_t{678});
          std::string why;
          QVERIFY2(ValidateSavedGame(saved, &why), why.c_str());
          ++savesSeen;
        }
      }
    }
    // A write cut short leaves its temporary file beside the real one; it is never read.
    int temporaries = 0;
    for (const auto& e : fs::directory_iterator(dir.Path()))
      if (e.path().filename().string().starts_with(".")) ++temporaries;
    qInfo(
        "%ld kills: Record checked %d times, a saved game checked %d times, %d temporary files "
        "of cut writes left",
        kills, recordsSeen, savesSeen, temporaries);
    QVERIFY(recordsSeen > 0);
  }
};

QTEST_MAIN(KilledGameTest)
#include "killed_game_test.moc"
