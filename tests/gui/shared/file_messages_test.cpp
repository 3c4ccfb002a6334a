// What the player reads when a data file fails: composed by the windows from the file layer's
// status (its kind, the file, the system's error), and shown by the table under "エラー".
#include "windows/shared/file_messages.h"

#include <QtTest>
#include <cerrno>
#include <filesystem>

#include "files/game_record.h"
#include "flow/saved_game.h"
#include "support/gui_support.h"
#include "windows/main/main_window.h"
#include "windows/main/startup.h"
#include "windows/shared/window_support.h"

using namespace yamagara;
using namespace yamagara::testing;

class FileMessagesTest : public QObject {
  Q_OBJECT

 public:
  static void initMain() { UseScreen(1280, 1024); }

 private slots:
  void initTestCase() { InstallFontSubstitutions(); }

  void eachFaultIsSaidForItsFile_data() {
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("text");
    auto row = [](const char* name, FileFault f, int e, const QString& t) {
      QTest::newRow(name) << static_cast<int>(f) << e << t;
    };
    row("read-only", FileFault::ReadOnly, 0, QStringLiteral("Progress: 読み取り専用です"));
    row("unreadable", FileFault::Unreadable, 0,
        QStringLiteral("Progress: 読み取りが許可されていません"));
    row("neither", FileFault::NoAccess, 0,
        QStringLiteral("Progress: 読み取りも書き込みも許可されていません"));
    row("a folder in its place", FileFault::NotRegular, 0,
        QStringLiteral("Progress: 通常のファイルではありません"));
    row("a full disk", FileFault::CannotWrite, ENOSPC,
        QStringLiteral("Progress: 書き込めません (%1)")
            .arg(QString::fromLocal8Bit(std::strerror(ENOSPC))));
  }
  void eachFaultIsSaidForItsFile() {
    QFETCH(int, fault);
    QFETCH(int, error);
    QFETCH(QString, text);
    const FileStatus s = FileStatus::Fail(static_cast<FileFault>(fault),
                                          std::filesystem::path("/d/Progress"), error);
    QCOMPARE(FileStatusText(s), text);
  }

  // A file where the folder for the finished games should be is named, so that the player can
  // move it; a folder that is simply not there is said to be missing.
  void aFileInTheFoldersPlaceIsNamed() {
    QTemporaryDir dir;
    const std::filesystem::path base = dir.path().toStdString();
    const std::filesystem::path games = base / "games";
    const FileStatus absent = WriteTextFile(games / "a.jsonl", "{}\n");
    QVERIFY(!absent);
    QCOMPARE(FileStatusText(absent), QStringLiteral("a.jsonl: 保存先のフォルダがありません"));
    QFile file(QString::fromStdString(games.string()));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const FileStatus inTheWay = WriteTextFile(games / "a.jsonl", "{}\n");
    QVERIFY(!inTheWay);
    QCOMPARE(FileStatusText(inTheWay),
             QStringLiteral("a.jsonl: 保存先のフォルダの代わりに、同じ名前のファイル %1 があります")
                 .arg(QString::fromStdString(games.string())));
  }

  void aStepOfPlaySaysWhatCouldNotBeDone() {
    const FileStatus damaged =
        FileStatus::Fail(FileFault::Damaged, "/d/Progress", 0, "札 5 が二か所にあります (山札)。");
    QCOMPARE(FileFailureText(FileTask::ResumeSavedGame, damaged),
             QStringLiteral("保存されたゲームのデータが壊れているため、再開できません。\n"
                            "札 5 が二か所にあります (山札)。"));
    const FileStatus full = FileStatus::Fail(FileFault::FolderReadOnly, "/d/Record");
    QCOMPARE(FileFailureText(FileTask::RecordMonth, full),
             QStringLiteral(
                 "今月の得点を記録できませんでした。\nRecord: 保存先のフォルダに書き込めません"));
  }

  // Through the whole program: a damaged saved game is refused in the game's words, and the
  // file is kept aside.
  void theTableShowsAFailureInTheGamesWords() {
    DataDir dir;
    std::array<std::uint8_t, 2> flag{0xff, 0xff};
    QVERIFY(WriteRecord(dir.Path() / "Progress", 2, 1, flag));
    ModalDriver driver;
    driver.AnswerMessages(QStringLiteral("OK"));
    auto program = StartIn(dir);
    QVERIFY(program);
    program->Window().ResumeGameCommand();
    QCOMPARE(driver.Messages().size(), std::size_t{1});
    QCOMPARE(driver.Messages()[0].title, QStringLiteral("エラー"));
    QVERIFY2(driver.Messages()[0].text.startsWith(
                 QStringLiteral("保存されたゲームのデータが壊れているため、再開できません。\n")),
             qPrintable(driver.Messages()[0].text));
    QVERIFY(dir.Exists("Progress.damaged"));
  }
};

QTEST_MAIN(FileMessagesTest)
#include "file_messages_test.moc"
