// The running game on a misbehaving disk: a read-only data folder, "Progress" or "Record" being
// a folder, a full disk, and the "Rule" file gone or unreadable after start-up. Each is played
// through the windows from start-up to the exit: the player is told in a message box, the game
// goes on where it can, nothing is lost without a word and the files are left as they were.
//
// Tests run as root here, and root reads and writes whatever the permission bits say; the
// game's file layer refuses to write into a folder or file without owner write permission by
// itself, so the read-only cases hold for root too. A file without read permission cannot be
// shown to root, so that case runs only for other users.
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <filesystem>

#include "files/record_file.h"
#include "files/records_file.h"
#include "files/rule_file.h"
#include "flow/saved_game.h"
#include "model/table_state.h"
#include "support/gui_support.h"
#include "windows/main/main_window.h"
#include "windows/main/startup.h"
#include "windows/shared/window_support.h"

using namespace yamagara;
using namespace yamagara::testing;
namespace fs = std::filesystem;

namespace {

enum class Fault { ReadOnlyFolder, ProgressIsAFolder, RecordIsAFolder, FullDisk };

constexpr const char* kFullDiskChild = "YAMAGARA_FULL_DISK_CHILD";

// Whatever a file write makes of the disk, the files the game keeps are compared byte for byte.
QByteArray Bytes(const DataDir& dir, const char* name) { return dir.Read(name); }

// Temporary files of the atomic replace that a failed write must not leave behind.
int LeftoverTemporaries(const DataDir& dir) {
  int n = 0;
  for (const auto& e : fs::directory_iterator(dir.Path()))
    if (e.path().filename().string().starts_with(".")) ++n;
  return n;
}

QWidget* RuleWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("RuleEstablish") && w->isVisible()) return w;
  return nullptr;
}

bool Contains(const std::vector<SeenMessage>& seen, const QString& title, const QString& part) {
  for (const SeenMessage& m : seen)
    if (m.title == title && m.text.contains(part)) return true;
  return false;
}

int Count(const std::vector<SeenMessage>& seen, const QString& title, const QString& part) {
  int n = 0;
  for (const SeenMessage& m : seen)
    if (m.title == title && m.text.contains(part)) ++n;
  return n;
}

// The player's side of the scenario: the auto player for the table, the speed window's "O,K.",
// and a chosen answer to the question asked before leaving a game.
struct Player {
  explicit Player(MainWindow& form) : auto_(form) {
    auto_.Driver().AddFirst([this](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (!box || !box->text().contains(QStringLiteral("はいを選択すると"))) return false;
      auto_.Driver().Messages().push_back(Describe(box));
      ClickButton(box, leaveAnswer);
      return true;
    });
    auto_.Driver().AddFirst([](QWidget* w) {
      if (w->objectName() != QLatin1String("Sokudo")) return false;
      w->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
      return true;
    });
  }
  std::vector<SeenMessage>& Seen() { return auto_.Driver().Messages(); }
  void Play(bool on) { auto_.SetPlaying(on); }

  AutoPlayer auto_;
  QString leaveAnswer = QStringLiteral("はい");
};

std::int16_t SavedFlagOf(const DataDir& dir) {
  ProgressFileBytes bytes{};
  if (!ReadRecord(ProgressFilePath(dir.Path()), kProgressRecordLength, 1, bytes,
                  OpenMode::ReadOnly))
    return 0;
  return DecodeProgressRecord(bytes).SavedGameFlag;
}

// Where the game stands, for a failure message.
QString StateOf(MainWindow& form) {
  const TableState& t = form.TheGame().Table();
  QWidget* modal = QApplication::activeModalWidget();
  return QStringLiteral("state %1, month %2, stock %3, modal %4, table input %5")
      .arg(t.GameState)
      .arg(t.TukiNo)
      .arg(t.YamafudaCount)
      .arg(modal ? modal->objectName() + QLatin1Char(' ') + modal->windowTitle()
                 : QStringLiteral("none"))
      .arg(form.InputEnabled());
}

}  // namespace

class DiskFaultsTest : public QObject {
  Q_OBJECT

 public:
  static void initMain() { UseScreen(1280, 1024); }

 private slots:
  void initTestCase() { InstallFontSubstitutions(); }

  void fromStartUpToTheExit_data() {
    QTest::addColumn<Fault>("fault");
    QTest::newRow("read-only folder") << Fault::ReadOnlyFolder;
    QTest::newRow("Progress is a folder") << Fault::ProgressIsAFolder;
    QTest::newRow("Record is a folder") << Fault::RecordIsAFolder;
    QTest::newRow("full disk") << Fault::FullDisk;
  }

  void fromStartUpToTheExit() {
    QFETCH(Fault, fault);
    // A file-size limit holds for the whole process: the full disk is played in a child
    // process of this program, which runs just this row with the limit.
    if (fault == Fault::FullDisk && !qEnvironmentVariableIsSet(kFullDiskChild))
      return RunFullDiskChild();

    DataDir dir;
    const QByteArray rule = Bytes(dir, "Rule");
    switch (fault) {
      case Fault::ReadOnlyFolder:
        fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec);
        break;
      case Fault::ProgressIsAFolder:
        fs::create_directory(dir.Path() / "Progress");
        break;
      case Fault::RecordIsAFolder:
        fs::create_directory(dir.Path() / "Record");
        break;
      case Fault::FullDisk:
        break;
    }
    const bool recordsFail = fault != Fault::ProgressIsAFolder;
    const bool savesFail = fault != Fault::RecordIsAFolder;
    const bool ruleFails = fault == Fault::ReadOnlyFolder || fault == Fault::FullDisk;

    // Start-up: the game starts, with nothing to resume and nothing to complain about yet.
    std::unique_ptr<GameProgram> program = StartIn(dir);
    QVERIFY(program);
    MainWindow& form = program->Window();
    const Game& game = form.TheGame();
    QSignalSpy ended(&form, &MainWindow::ProgramEnded);
    QVERIFY(!form.ResumeItem()->isEnabled());
    Player player(form);
    if (fault == Fault::FullDisk) {
      // Filled up once the game is running (the lock file of the running copy needs room).
      ::signal(SIGXFSZ, SIG_IGN);
      rlimit limit{};
      ::getrlimit(RLIMIT_FSIZE, &limit);
      limit.rlim_cur = 40;  // half of the smallest record
      QVERIFY(::setrlimit(RLIMIT_FSIZE, &limit) == 0);
    }

    // The first month: its records cannot be written, the player is told, the game goes on.
    player.Play(false);
    NewGameThroughTheDraw(form);
    // No move once the second month is dealt: at speed 0 a month is over in a few ticks.
    player.auto_.beforeMove = [&game] { return game.Table().TukiNo < 2; };
    player.Play(true);
    QTRY_VERIFY2_WITH_TIMEOUT(
        game.Table().TukiNo == 2 && game.Table().GameState == kStateHumanToPlay,
        qPrintable(StateOf(form)), 60000);
    player.Play(false);
    QTRY_COMPARE(game.Table().GameState, std::int16_t{kStateHumanToPlay});
    QCOMPARE(Count(player.Seen(), QStringLiteral("エラー"), QStringLiteral("Record")),
             recordsFail ? 1 : 0);
    QVERIFY(TableIsConsistent(game.Table()));

    // The rule settings' "O.K.": refused with a message, the window and its edits kept.
    form.RuleSettingsCommand();
    QWidget* rules = RuleWindow();
    QVERIFY(rules);
    rules->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    QCOMPARE(RuleWindow() != nullptr, ruleFails);
    QCOMPARE(Contains(player.Seen(), QStringLiteral("エラー"), QStringLiteral("Rule")), ruleFails);
    if (QWidget* still = RuleWindow()) still->close();

    // The display speed's "O,K.": the speed takes effect for this run; the file keeps its own.
    const std::size_t before = player.Seen().size();
    form.DisplaySpeedCommand();
    QCOMPARE(player.Seen().size() > before, ruleFails);
    if (ruleFails) {
      QVERIFY(player.Seen().back().text.startsWith(
          QStringLiteral("表示速度を「Rule」ファイルに保存できませんでした。")));
      QCOMPARE(Bytes(dir, "Rule"), rule);
    }

    // Leaving with a save: a save that cannot be written is told, and the program stays with
    // the very same table.
    const TableState table = game.Table();
    form.ExitCommand();
    QCOMPARE(ended.count(), savesFail ? 0 : 1);
    if (!savesFail) {
      ProgressFileBytes bytes{};
      QVERIFY(ReadRecord(ProgressFilePath(dir.Path()), kProgressRecordLength, 1, bytes,
                         OpenMode::ReadOnly));
      QVERIFY(DecodeProgressRecord(bytes) == ProgressRecordOf(table, game.Rules()));
    } else {
      QVERIFY(Contains(player.Seen(), QStringLiteral("エラー"),
                       QStringLiteral("ゲームを保存できませんでした。")));
      QVERIFY(game.Table() == table);
      QVERIFY(form.isVisible());
      QVERIFY(!form.ResumeItem()->isEnabled());

      // The game plays on to its end, every settlement telling of the records it could not
      // keep, and then the program ends without a question.
      player.auto_.beforeMove = nullptr;
      player.Play(true);
      QTRY_VERIFY_WITH_TIMEOUT(
          game.Table().GameState == kStateNoGame && !QApplication::activeModalWidget(), 120000);
      player.Play(false);
      QCOMPARE(Count(player.Seen(), QStringLiteral("エラー"), QStringLiteral("Record")),
               recordsFail ? 13 : 0);
      form.ExitCommand();
      QCOMPARE(ended.count(), 1);
    }

    // What was on the disk is still there, as it was, and nothing half-written is left over.
    if (ruleFails) QCOMPARE(Bytes(dir, "Rule"), rule);
    if (fault == Fault::ProgressIsAFolder) QVERIFY(fs::is_directory(dir.Path() / "Progress"));
    if (fault == Fault::RecordIsAFolder) QVERIFY(fs::is_directory(dir.Path() / "Record"));
    if (fault == Fault::FullDisk) {
      RecordFileRecords records{};
      // Whatever was written is whole: nothing, or the three records.
      if (fs::exists(dir.Path() / "Record")) QVERIFY(ReadRecords(dir.Path(), records));
    }
    QCOMPARE(LeftoverTemporaries(dir), 0);
    fs::permissions(dir.Path(), fs::perms::owner_all);
  }

  // "新規ゲーム" when the Rule file has gone or cannot be read since start-up: a clear message,
  // no game, a table the player can go on using; the rule settings refuse to open.
  void theRuleFileGoneAfterStartUp_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("deleted") << QStringLiteral("deleted");
    QTest::newRow("a folder in its place") << QStringLiteral("folder");
    QTest::newRow("no read permission") << QStringLiteral("unreadable");
  }

  void theRuleFileGoneAfterStartUp() {
    QFETCH(QString, how);
    if (how == QLatin1String("unreadable") && ::geteuid() == 0)
      QSKIP("root reads a file whatever its permission bits say");
    DataDir dir;
    std::unique_ptr<GameProgram> program = StartIn(dir);
    QVERIFY(program);
    MainWindow& form = program->Window();
    const Game& game = form.TheGame();
    QSignalSpy ended(&form, &MainWindow::ProgramEnded);
    Player player(form);
    player.Play(false);
    int draws = 0;
    player.auto_.Driver().AddFirst([&draws](QWidget* w) {
      if (w->objectName() == QLatin1String("OyaKime")) ++draws;
      return false;
    });

    const fs::path rule = RuleFilePath(dir.Path());
    if (how == QLatin1String("deleted")) {
      fs::remove(rule);
    } else if (how == QLatin1String("folder")) {
      fs::remove(rule);
      fs::create_directory(rule);
    } else {
      fs::permissions(rule, fs::perms::none);
    }

    // No game: the message, no dealer draw, the empty table, the menus usable.
    NewGameThroughTheDraw(form);
    QCOMPARE(draws, 0);
    QCOMPARE(game.Table().GameState, std::int16_t{kStateNoGame});
    QVERIFY(form.InputEnabled());
    QCOMPARE(form.Table()->TukiHyouzi()->text(), QStringLiteral("0月"));
    QVERIFY(!player.Seen().empty());
    QCOMPARE(player.Seen().back().title, QStringLiteral("エラー"));
    QVERIFY2(player.Seen().back().text.startsWith(
                 QStringLiteral("ルールを読み込めないため、新しいゲームを始められません。")),
             qPrintable(player.Seen().back().text));

    // Asking again gives the same answer; nothing is left half started.
    NewGameThroughTheDraw(form);
    QCOMPARE(draws, 0);
    QCOMPARE(
        Count(player.Seen(), QStringLiteral("エラー"), QStringLiteral("ルールを読み込めないため")),
        2);

    // The rule settings have nothing to show.
    form.RuleSettingsCommand();
    QVERIFY(!RuleWindow());
    QVERIFY(Contains(player.Seen(), QStringLiteral("エラー"),
                     QStringLiteral("ルールの設定を読み込めませんでした。")));

    // The speed window's "O,K." must not make up a Rule file: one written from nothing but the
    // speed would hold no dekiyaku and every rule off, and the next new game would silently be
    // played under it instead of being refused. The failed save is told instead.
    form.DisplaySpeedCommand();
    QVERIFY(player.Seen().back().text.startsWith(
        QStringLiteral("表示速度を「Rule」ファイルに保存できませんでした。")));
    if (how == QLatin1String("deleted")) QVERIFY(!fs::exists(rule));
    if (how == QLatin1String("folder")) QVERIFY(fs::is_directory(rule));
    NewGameThroughTheDraw(form);
    QCOMPARE(draws, 0);
    QCOMPARE(game.Table().GameState, std::int16_t{kStateNoGame});

    // The program still ends as with no game.
    form.ExitCommand();
    QCOMPARE(ended.count(), 1);
    if (how == QLatin1String("unreadable")) fs::permissions(rule, fs::perms::owner_all);
  }

  // The same over a game in progress or a saved game: the player agreed to give it up for a
  // new game, but the new game cannot start, so nothing is given up.
  void theRuleFileGoneWithAGameToLose_data() {
    QTest::addColumn<bool>("saved");
    QTest::newRow("a game in progress") << false;
    QTest::newRow("a saved game") << true;
  }

  void theRuleFileGoneWithAGameToLose() {
    QFETCH(bool, saved);
    DataDir dir;
    std::unique_ptr<GameProgram> program = StartIn(dir);
    QVERIFY(program);
    auto player = std::make_unique<Player>(program->Window());
    player->Play(false);
    NewGameThroughTheDraw(program->Window());
    QCOMPARE(program->Window().TheGame().Table().GameState, std::int16_t{kStateHumanToPlay});
    if (saved) {
      // Left with a save, and the game started again with the saved game waiting.
      program->Window().ExitCommand();
      QVERIFY(SavedFlagOf(dir) == kTrue);
      player.reset();
      program.reset();
      program = StartIn(dir);
      QVERIFY(program);
      player = std::make_unique<Player>(program->Window());
      player->Play(false);
      QVERIFY(program->Window().ResumeItem()->isEnabled());
    }
    MainWindow& form = program->Window();
    const Game& game = form.TheGame();
    player->auto_.Driver().AddFirst([](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (!box || !box->text().contains(QStringLiteral("OKを選択すると"))) return false;
      return ClickButton(box, QStringLiteral("OK"));
    });
    const TableState before = game.Table();
    const QString month = form.Table()->TukiHyouzi()->text();
    const QByteArray progress = dir.Read("Progress");

    fs::remove(RuleFilePath(dir.Path()));
    NewGameThroughTheDraw(form);
    QVERIFY(Contains(player->Seen(), QStringLiteral("エラー"),
                     QStringLiteral("ルールを読み込めないため、新しいゲームを始められません。")));
    QVERIFY(game.Table() == before);
    QCOMPARE(form.Table()->TukiHyouzi()->text(), month);
    QVERIFY(form.InputEnabled());
    QCOMPARE(dir.Read("Progress"), progress);
    QCOMPARE(form.ResumeItem()->isEnabled(), saved);

    // And it can still be played: the game in progress on, the saved game resumed.
    if (saved) form.ResumeGameCommand();
    QCOMPARE(game.Table().GameState, std::int16_t{kStateHumanToPlay});
    const std::int16_t stock = game.Table().YamafudaCount;
    // The player only answers a choice between two field cards; the one turn is played here.
    player->auto_.beforeMove = [&game] { return game.Table().GameState == kStateChooseBafuda; };
    player->Play(true);
    for (int slot = 0; slot < kTefudaSlots; ++slot) {
      if (game.Table().Players[kHuman].Tefuda[slot] == kNoFuda) continue;
      QTest::mouseDClick(form.Table()->MyTefudas(slot), Qt::LeftButton);
      break;
    }
    // A choice between two field cards waits for the player's click.
    QTRY_COMPARE(game.Table().YamafudaCount, std::int16_t(stock - 3));
  }

 private:
  void RunFullDiskChild() {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kFullDiskChild), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("-maxwarnings"), QStringLiteral("0"),
                 QStringLiteral("fromStartUpToTheExit:full disk")});
    QVERIFY(child.waitForStarted());
    QVERIFY(child.waitForFinished(300000));
    const QByteArray output = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             output.constData());
    QVERIFY2(output.contains("PASS   : DiskFaultsTest::fromStartUpToTheExit(full disk)"),
             output.constData());
  }
};

QTEST_MAIN(DiskFaultsTest)
#include "disk_faults_test.moc"
