// A data folder the game cannot write: a saved game resumed or given up for a new game, and the
// records of a settlement. The player can always play on, is told in an エラー box with the
// exclamation icon what could not be kept, and nothing on the disk is lost.
//
// The game's file layer refuses to write a file or folder without owner write permission, so
// these cases hold when the tests run as root too.
#include <QMessageBox>
#include <QtTest>
#include <filesystem>

#include "files/record_file.h"
#include "flow/saved_game.h"
#include "support/gui_support.h"
#include "windows/dialogs/oya_kime_window.h"
#include "windows/main/main_window.h"
#include "windows/main/startup.h"
#include "windows/shared/window_support.h"

using namespace yamagara;
using namespace yamagara::testing;
namespace fs = std::filesystem;

namespace {

enum class UnwritablePlace { ReadOnlyFolder, ReadOnlyProgress };

// Takes write permission away after start-up (the running copy's lock is made first) and gives
// it back at the end, so that the temporary folder can be removed.
class ReadOnly {
 public:
  explicit ReadOnly(fs::path path) : path_(std::move(path)) {
    fs::permissions(path_,
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
  }
  ~ReadOnly() { fs::permissions(path_, fs::perms::owner_write, fs::perm_options::add); }
  ReadOnly(const ReadOnly&) = delete;
  ReadOnly& operator=(const ReadOnly&) = delete;

 private:
  fs::path path_;
};

fs::path PathOf(const DataDir& dir, UnwritablePlace place) {
  return place == UnwritablePlace::ReadOnlyFolder ? dir.Path() : ProgressFilePath(dir.Path());
}

// The dealer draw, "次の月" and message boxes answered as a player would; the messages kept.
struct Answering {
  Answering() {
    driver.Add([](QWidget* w) {
      auto* draw = qobject_cast<OyaKime*>(w);
      if (!draw) return false;
      if (draw->Fuda(0)->isEnabled()) QTest::mouseClick(draw->Fuda(0), Qt::LeftButton);
      return true;
    });
    driver.Add([](QWidget* w) {
      if (w->objectName() != QLatin1String("MonthResult")) return false;
      auto* next = Find<QPushButton>(w, "Command1");
      (next->isVisible() ? next : Find<QPushButton>(w, "Command2"))->click();
      return true;
    });
    driver.Add([](QWidget* w) {
      if (w->objectName() != QLatin1String("GameResult")) return false;
      Find<QPushButton>(w, "Command1")->click();
      return true;
    });
    driver.AnswerMessages(QStringLiteral("OK"));
  }
  const SeenMessage* Told(const QString& start) const {
    for (const SeenMessage& m : driver.Messages())
      if (m.text.startsWith(start)) return &m;
    return nullptr;
  }
  ModalDriver driver;
};

void AddPlaces() {
  QTest::addColumn<UnwritablePlace>("place");
  QTest::newRow("read-only folder") << UnwritablePlace::ReadOnlyFolder;
  QTest::newRow("read-only Progress") << UnwritablePlace::ReadOnlyProgress;
}

void SaveLastTurn(const DataDir& dir, int month) {
  QVERIFY(WriteRecord(ProgressFilePath(dir.Path()), kProgressRecordLength, 1,
                      EncodeProgressRecord(LastTurnWonBy(1, month))));
}

#define VERIFY_ERROR_BOX(message)                                             \
  do {                                                                        \
    QVERIFY(message);                                                         \
    QCOMPARE((message)->title, QStringLiteral("エラー"));                     \
    QCOMPARE((message)->icon, QMessageBox::Warning);                          \
    QCOMPARE((message)->buttons, std::vector<QString>{QStringLiteral("OK")}); \
  } while (false)

}  // namespace

class UnwritableDataTest : public QObject {
  Q_OBJECT

 public:
  static void initMain() { UseScreen(1280, 1024); }

 private slots:
  void initTestCase() { InstallFontSubstitutions(); }

  // "保存ゲーム再開": the game comes back and plays on; the saved game that stays is told of.
  void aResumedGameThatStaysSaved_data() { AddPlaces(); }
  void aResumedGameThatStaysSaved() {
    QFETCH(UnwritablePlace, place);
    DataDir dir;
    SaveLastTurn(dir, 3);
    std::unique_ptr<GameProgram> program = StartIn(dir);
    QVERIFY(program);
    MainWindow& form = program->Window();
    QVERIFY(form.ResumeItem()->isEnabled());
    const QByteArray progress = dir.Read("Progress");
    ReadOnly readOnly(PathOf(dir, place));
    Answering player;

    form.ResumeGameCommand();
    QCOMPARE(form.TheGame().Table().GameState, std::int16_t{kStateHumanToPlay});
    QCOMPARE(form.Table()->TukiHyouzi()->text(), QStringLiteral("3月"));
    const SeenMessage* told =
        player.Told(QStringLiteral("ゲームを再開しましたが、保存されたゲームを消せませんでした。"));
    VERIFY_ERROR_BOX(told);
    QVERIFY2(told->text.contains(QStringLiteral("次に起動したときも")), qPrintable(told->text));
    // Not offered twice in one run; the file is as it was.
    QVERIFY(!form.ResumeItem()->isEnabled());
    QCOMPARE(dir.Read("Progress"), progress);

    // The resumed game plays on into the next month.
    QTest::mouseDClick(form.Table()->MyTefudas(0), Qt::LeftButton);
    QTRY_COMPARE(form.TheGame().Table().TukiNo, std::int16_t{4});
    QTRY_COMPARE(form.TheGame().Table().GameState, std::int16_t{kStateHumanToPlay});
    player.driver.Stop();
  }

  // "新規ゲーム" over a saved game that cannot be discarded: told, and the new game starts.
  void aNewGameOverASavedGameThatStays_data() { AddPlaces(); }
  void aNewGameOverASavedGameThatStays() {
    QFETCH(UnwritablePlace, place);
    DataDir dir;
    SaveLastTurn(dir, 3);
    std::unique_ptr<GameProgram> program = StartIn(dir);
    QVERIFY(program);
    MainWindow& form = program->Window();
    const QByteArray progress = dir.Read("Progress");
    ReadOnly readOnly(PathOf(dir, place));
    Answering player;

    NewGameThroughTheDraw(form);
    QVERIFY(player.Told(QStringLiteral("保存されたゲームのデータがあります。")));
    const SeenMessage* told =
        player.Told(QStringLiteral("保存されたゲームを破棄できませんでした。"));
    VERIFY_ERROR_BOX(told);
    QVERIFY2(told->text.contains(QStringLiteral("新しいゲームを始めます。")),
             qPrintable(told->text));
    QCOMPARE(form.TheGame().Table().GameState, std::int16_t{kStateHumanToPlay});
    QCOMPARE(form.Table()->TukiHyouzi()->text(), QStringLiteral("１月"));
    const int oya = form.TheGame().Table().OyaNo;
    QVERIFY(player.Told(QString::fromUtf8(PlayerNameOf(oya).data()) + QStringLiteral("が親です")));
    // The saved game is not resumed over the new one, and it is still on the disk.
    QVERIFY(!form.ResumeItem()->isEnabled());
    QCOMPARE(dir.Read("Progress"), progress);
    player.driver.Stop();
  }

  // The settlement of month 12 with a Record file that cannot be written: both records told.
  void recordsThatCannotBeKept() {
    DataDir dir;
    SaveLastTurn(dir, 12);
    QVERIFY(WriteRecord(dir.Path() / "Record", 82, 1, std::vector<std::uint8_t>(82)));
    std::unique_ptr<GameProgram> program = StartIn(dir);
    QVERIFY(program);
    MainWindow& form = program->Window();
    ReadOnly readOnly(dir.Path() / "Record");
    Answering player;

    form.ResumeGameCommand();
    QTest::mouseDClick(form.Table()->MyTefudas(0), Qt::LeftButton);
    QTRY_COMPARE(form.TheGame().Table().GameState, std::int16_t{kStateNoGame});
    VERIFY_ERROR_BOX(player.Told(QStringLiteral("今月の得点を記録できませんでした。")));
    VERIFY_ERROR_BOX(player.Told(QStringLiteral("このゲームの結果を記録できませんでした。")));
    player.driver.Stop();
  }
};

QTEST_MAIN(UnwritableDataTest)
#include "unwritable_data_test.moc"
