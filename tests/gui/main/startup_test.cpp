// Start-up: the Rule file that must be there, one copy of the game at a time (and a lock left
// by a crashed copy), the saved game's command, and the screen sizes the table fits on.
#include "windows/main/startup.h"

#include <QLabel>
#include <QLockFile>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>

#include "files/record_file.h"
#include "support/gui_support.h"
#include "windows/main/display_scale.h"
#include "windows/main/main_window.h"
#include "windows/shared/window_support.h"

using namespace yamagara;
using namespace yamagara::testing;

class StartupTest : public QObject {
  Q_OBJECT

 public:
  static void initMain() { UseScreen(1280, 1024); }

 private slots:
  void initTestCase() { InstallFontSubstitutions(); }

  void withoutARuleFileTheGameEnds() {
    DataDir dir(false);
    ModalDriver driver;
    driver.AnswerMessages(QStringLiteral("OK"));
    QVERIFY(!StartIn(dir));
    QCOMPARE(driver.Messages().size(), std::size_t{1});
    const SeenMessage& m = driver.Messages()[0];
    QCOMPARE(m.title, QStringLiteral("エラー"));
    QCOMPARE(m.text, QStringLiteral("必要なファイルが見つかりません。"));
    QCOMPARE(m.buttons, std::vector<QString>{QStringLiteral("OK")});
    QVERIFY(!dir.Exists("Rule"));
  }

  void aSecondCopyIsRefusedAndTheFirstGoesOn() {
    DataDir dir;
    ModalDriver driver;
    driver.AnswerMessages(QStringLiteral("OK"));
    auto first = StartIn(dir);
    QVERIFY(first);
    QVERIFY(!StartIn(dir));
    QCOMPARE(driver.Messages().size(), std::size_t{1});
    QCOMPARE(driver.Messages()[0].title, QStringLiteral("注意"));
    QCOMPARE(driver.Messages()[0].text, QStringLiteral("ヤマガラ for Win は複数起動できません。"));
    QCOMPARE(driver.Messages()[0].buttons, std::vector<QString>{QStringLiteral("OK")});
    QVERIFY(first->Window().isVisible());
    // Once the first copy has ended, the game starts again.
    first.reset();
    QVERIFY(StartIn(dir));
    QCOMPARE(driver.Messages().size(), std::size_t{1});
  }

  void aLockLeftByACrashedCopyDoesNotKeepTheGameOut() {
    DataDir dir;
    // A process that has already ended stands for the copy that crashed holding the lock.
    QProcess gone;
    gone.start(QStringLiteral("sleep"), {QStringLiteral("0.1")});
    QVERIFY(gone.waitForStarted());
    const qint64 pid = gone.processId();
    QVERIFY(gone.waitForFinished());
    QFile lock(dir.FilePath("test.lock"));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(pid) + "\nyamagara\n" + QSysInfo::machineHostName().toUtf8() +
               "\n");
    lock.close();

    ModalDriver driver;
    driver.AnswerMessages(QStringLiteral("OK"));
    QVERIFY(StartIn(dir));
    QVERIFY(driver.Messages().empty());
  }

  // Lock files that another process wrote (a copy killed while writing it, a hand-made file) and
  // stand-in places that cannot be written: none keeps the game out.
  void onlyALiveCopyKeepsTheGameOut_data() {
    QTest::addColumn<QByteArray>("lockContents");
    QTest::addColumn<bool>("lockFolderWritable");
    QTest::newRow("empty lock file") << QByteArray("") << true;
    QTest::newRow("garbled lock file") << QByteArray("\xff\x00garbage\n\n") << true;
    QTest::newRow("a running process's pid")
        << QByteArray::number(QCoreApplication::applicationPid()) << true;
    QTest::newRow("unwritable lock folder") << QByteArray() << false;
  }
  void onlyALiveCopyKeepsTheGameOut() {
    QFETCH(QByteArray, lockContents);
    QFETCH(bool, lockFolderWritable);
    DataDir dir;
    QTemporaryDir runtime;
    const QString lockFile = runtime.filePath(QStringLiteral("yamagara.lock"));
    QFile lock(lockFile);
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write(lockContents);
    lock.close();
    if (!lockFolderWritable) {
      QFile::remove(lockFile);
      QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::ExeOwner);
    }
    ModalDriver driver;
    driver.AnswerMessages(QStringLiteral("OK"));
    StartupOptions options;
    options.appPath = dir.Path();
    options.lockFile = lockFile;
    auto program = StartGameProgram(options);
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(program);
    QVERIFY(driver.Messages().empty());
  }

  // The lock guards the data folder: copies with different runtime folders (and so different
  // stand-in lock files), or reaching the folder by another path, still meet.
  void twoCopiesOnOneDataFolderMeetWhateverTheirLockFiles_data() {
    QTest::addColumn<bool>("folderReadable");
    QTest::newRow("the folder locked itself") << true;
    QTest::newRow("a folder that cannot be opened") << false;
  }
  void twoCopiesOnOneDataFolderMeetWhateverTheirLockFiles() {
    QFETCH(bool, folderReadable);
    DataDir dir;
    QTemporaryDir runtimeA, runtimeB, links;
    const std::filesystem::path viaLink = std::filesystem::path(links.path().toStdString()) / "d";
    std::filesystem::create_directory_symlink(dir.Path(), viaLink);
    if (!folderReadable)
      std::filesystem::permissions(
          dir.Path(), std::filesystem::perms::owner_write | std::filesystem::perms::owner_exec);
    ModalDriver driver;
    driver.AnswerMessages(QStringLiteral("OK"));
    auto start = [](const std::filesystem::path& appPath, const QTemporaryDir& runtime) {
      StartupOptions options;
      options.appPath = appPath;
      options.lockFile =
          runtime.filePath(QString::fromStdString(DataFolderLock::FallbackLockName(appPath)));
      return StartGameProgram(options);
    };
    // Without read permission the stand-in is named for the path as given, so the second copy
    // reaches the folder by the same path there.
    auto first = start(dir.Path(), runtimeA);
    auto second = start(folderReadable ? viaLink : dir.Path(), runtimeB);
    std::filesystem::permissions(dir.Path(), std::filesystem::perms::owner_all);
    QVERIFY(first);
    QVERIFY(!second);
    QCOMPARE(driver.Messages().size(), std::size_t{1});
    QCOMPARE(driver.Messages()[0].text, QStringLiteral("ヤマガラ for Win は複数起動できません。"));
  }

  // A "Progress" that is there but cannot be read is said at start-up, not taken for no game.
  void anUnreadableSavedGameIsToldAtStartUp() {
    DataDir dir;
    std::array<std::uint8_t, 2> flag{0xff, 0xff};
    QVERIFY(WriteRecord(dir.Path() / "Progress", 2, 1, flag));
    std::filesystem::permissions(dir.Path() / "Progress", std::filesystem::perms::owner_write);
    ModalDriver driver;
    driver.AnswerMessages(QStringLiteral("OK"));
    auto program = StartIn(dir);
    QVERIFY(program);
    QCOMPARE(driver.Messages().size(), std::size_t{1});
    QCOMPARE(driver.Messages()[0].title, QStringLiteral("エラー"));
    QVERIFY2(driver.Messages()[0].text.contains(QStringLiteral("読み取りが許可されていません")),
             qPrintable(driver.Messages()[0].text));
    QVERIFY(!program->Window().ResumeItem()->isEnabled());
  }

  // What the launcher met before the game could start is shown in a window; without the option
  // nothing is shown.
  void aLaunchersFailureIsShownInAWindow_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("shown");
    const QString text = QStringLiteral("ゲームのファイルを置くフォルダを使えません。\n/x/y");
    QTest::newRow("the launcher's text")
        << QStringList{QStringLiteral("yamagara"), QStringLiteral("--launcher-failure"), text}
        << text;
    QTest::newRow("no text") << QStringList{QStringLiteral("yamagara"),
                                            QStringLiteral("--launcher-failure")}
                             << QStringLiteral("ゲームを始められませんでした。");
    QTest::newRow("an ordinary start") << QStringList{QStringLiteral("yamagara")} << QString();
  }
  void aLaunchersFailureIsShownInAWindow() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, shown);
    ModalDriver driver;
    driver.AnswerMessages(QStringLiteral("OK"));
    QCOMPARE(ShowLauncherFailure(arguments), !shown.isEmpty());
    if (shown.isEmpty()) {
      QVERIFY(driver.Messages().empty());
      return;
    }
    QCOMPARE(driver.Messages().size(), std::size_t{1});
    QCOMPARE(driver.Messages()[0].title, QStringLiteral("エラー"));
    QCOMPARE(driver.Messages()[0].text, shown);
  }

  // The launcher's text is shown as written, never as rich text, and a long one is cut to a box
  // that fits the screen: 20 lines of at most 160 characters, each cut marked "…".
  void aLaunchersTextIsShownPlainAndCutShort() {
    const QString rich = QStringLiteral(
        "<h1 style='color:red'>見出し</h1><a href='file:///etc/passwd'>リンク</a>"
        "<img src='/usr/share/pixmaps/debian-logo.png'>");
    QStringList many;
    for (int i = 1; i <= 3000; ++i) many << QStringLiteral("行%1").arg(i);
    many[3] = QString(500, QLatin1Char('x'));
    const QString text = rich + QStringLiteral("\n") + many.join(QLatin1Char('\n'));
    ModalDriver driver;
    Qt::TextFormat format = Qt::RichText;
    QString label;
    QSize box;
    driver.Add([&](QWidget* w) {
      auto* message = qobject_cast<QMessageBox*>(w);
      if (!message) return false;
      format = message->textFormat();
      label = Find<QLabel>(message, "qt_msgbox_label")->text();
      box = message->size();
      return ClickButton(message, QStringLiteral("OK"));
    });
    QVERIFY(ShowLauncherFailure(
        {QStringLiteral("yamagara"), QStringLiteral("--launcher-failure"), text}));
    QCOMPARE(format, Qt::PlainText);
    const QStringList lines = label.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 21);
    QCOMPARE(lines[0], rich);
    QCOMPARE(lines[1], QStringLiteral("行1"));
    QCOMPARE(lines[4], QString(160, QLatin1Char('x')) + QStringLiteral("…"));
    QCOMPARE(lines[19], QStringLiteral("行19"));
    QCOMPARE(lines[20], QStringLiteral("…"));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(box.height() <= screen.height() && box.width() <= screen.width(),
             qPrintable(QStringLiteral("%1 x %2").arg(box.width()).arg(box.height())));
  }

  void aSavedGameEnablesItsCommand() {
    DataDir dir;
    std::array<std::uint8_t, 2> flag{0xff, 0xff};
    QVERIFY(WriteRecord(dir.Path() / "Progress", 2, 1, flag));
    ModalDriver driver;
    driver.AnswerMessages(QStringLiteral("OK"));
    auto program = StartIn(dir);
    QVERIFY(program->Window().ResumeItem()->isEnabled());

    // Only the flag is there: the record is refused with the game's message, nothing is put on
    // the table, and the command is off.
    program->Window().ResumeGameCommand();
    QCOMPARE(driver.Messages().size(), std::size_t{1});
    QCOMPARE(driver.Messages()[0].title, QStringLiteral("エラー"));
    QVERIFY(!driver.Messages()[0].text.isEmpty());
    QCOMPARE(program->Window().TheGame().Table().GameState, std::int16_t{kStateNoGame});
    QCOMPARE(program->Window().Table()->TukiHyouzi()->text(), QStringLiteral("0月"));
    QVERIFY(!program->Window().ResumeItem()->isEnabled());
  }

  // The window shrinks to 75 % before a screen is refused: the table, 750 x 510, and the menu
  // bar at that size.
  void theTableNeedsRoomForItsSmallestSize_data() {
    const QSize smallest = MainWindowSizeAt(75);
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("fits");
    QTest::newRow("exactly") << smallest << true;
    QTest::newRow("one narrower") << smallest - QSize(1, 0) << false;
    QTest::newRow("one lower") << smallest - QSize(0, 1) << false;
    QTest::newRow("1000x680, once the least") << QSize(1000, 680) << true;
    QTest::newRow("999x680, once refused") << QSize(999, 680) << true;
    QTest::newRow("1024x768") << QSize(1024, 768) << true;
    QTest::newRow("wide but low") << QSize(1920, 600) << true;
    QTest::newRow("640x480") << QSize(640, 480) << false;
    QTest::newRow("wide but 500 high") << QSize(1920, 500) << false;
  }
  void theTableNeedsRoomForItsSmallestSize() {
    QFETCH(QSize, screen);
    QFETCH(bool, fits);
    QCOMPARE(MainWindowSizeAt(75).width(), 750);
    QCOMPARE(ScreenIsLargeEnough(screen), fits);
  }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
