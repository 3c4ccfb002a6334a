// 振り返り through the real windows: a seeded game played to its end, looked back on from the game
// result's "振り返る" and stepped by the keys, each half turn's table drawn as the game drew it;
// kept games that do not replay refused with their line; and ここから打ち直す played to its end
// as a practice game that leaves "Record" and the saved game alone and is kept marked.
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <fstream>

#include "files/game_log_check.h"
#include "files/game_record.h"
#include "flow/event_fan_out.h"
#include "support/gui_support.h"
#include "windows/main/game_guide.h"
#include "windows/main/main_window.h"
#include "windows/main/replay_window.h"
#include "windows/main/startup.h"
#include "windows/main/table_view_qt.h"
#include "windows/shared/window_support.h"
#include "windows/table/table_widget.h"

using namespace yamagara;
using namespace yamagara::testing;

namespace {

// What a table shows: every picture as drawn, the dealer marks, the month and the score line.
struct TableLook {
  std::vector<QImage> pictures;
  std::array<bool, kPlayerCount> oya{};
  QString month;
  QString scores;
};

TableLook LookOf(const TableWidget& t) {
  TableLook look;
  for (int i = 0; i < kTefudaSlots; ++i) {
    look.pictures.push_back(t.MyTefudas(i)->Snapshot());
    look.pictures.push_back(t.ComTefudas(1, i)->Snapshot());
    look.pictures.push_back(t.ComTefudas(2, i)->Snapshot());
  }
  for (int i = 0; i < kBafudaSlots; ++i) look.pictures.push_back(t.Bafuda(i)->Snapshot());
  look.pictures.push_back(t.Yamafuda()->Snapshot());
  for (int p = 0; p < kPlayerCount; ++p) {
    look.pictures.push_back(t.ToriFudas(p)->Snapshot());
    look.oya[p] = !t.OyaMark(p)->isHidden();
  }
  look.month = t.TukiHyouzi()->text();
  look.scores = t.ProgressResult()->text();
  return look;
}

// Where two looks differ, in words; empty when they do not.
QString Difference(const TableLook& a, const TableLook& b) {
  for (std::size_t i = 0; i < a.pictures.size(); ++i)
    if (a.pictures[i] != b.pictures[i]) return QStringLiteral("picture %1").arg(i);
  if (a.oya != b.oya) return QStringLiteral("the dealer mark");
  if (a.month != b.month) return a.month + QStringLiteral(" / ") + b.month;
  if (a.scores != b.scores) return a.scores + QStringLiteral(" / ") + b.scores;
  return {};
}

// The main table's look after every half turn of the game.
class LookRecorder : public GameEvents {
 public:
  explicit LookRecorder(MainWindow& form) : form_(form) {}
  std::vector<TableLook> looks;
  void OnHalfTurn(const HalfTurn&) override { looks.push_back(LookOf(*form_.Table())); }

 private:
  MainWindow& form_;
};

std::string Slurp(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

QStringList KeptFiles(const DataDir& dir) {
  return QDir(dir.FilePath("games")).entryList({QStringLiteral("*.jsonl")}, QDir::Files);
}

void Key(ReplayWindow* r, int key) { QTest::keyClick(r->Lines(), static_cast<Qt::Key>(key)); }

}  // namespace

class ReplayTest : public QObject {
  Q_OBJECT

 public:
  static void initMain() { UseScreen(1600, 1200); }

 private slots:
  void initTestCase() { InstallFontSubstitutions(); }

  void aGameIsLookedBackOnStepByStepAsItWasShown() {
    DataDir dir;
    std::unique_ptr<GameProgram> program = StartIn(dir, 17);
    QVERIFY(program);
    MainWindow& form = program->Window();
    LookRecorder recorder(form);
    auto* fan = dynamic_cast<EventFanOut*>(&form.Guide().Events());
    QVERIFY(fan);
    fan->Add(recorder);
    AutoPlayer player(form);
    bool offered = false;
    player.Driver().AddFirst([&](QWidget* w) {
      if (w->objectName() != QLatin1String("GameResult")) return false;
      auto* replay = Find<QPushButton>(w, "ReplayButton");
      // The window's own buttons stay as they were, "O.K." the one Enter presses.
      offered = replay && replay->isVisible() && TextOf(replay) == QStringLiteral("振り返る") &&
                Find<QPushButton>(w, "Command1")->isDefault() &&
                Find<QPushButton>(w, "Command2")->isVisible();
      if (replay) replay->click();
      return true;
    });
    QVERIFY(NewGameThroughTheDraw(form));
    QVERIFY(RunUntil([&] { return form.ReplayWindowShown() != nullptr; }, 120000));
    QVERIFY(offered);
    QVERIFY(form.TheGame().SequenceEnded());
    ReplayWindow* r = form.ReplayWindowShown();
    const std::filesystem::path kept = form.Guide().Keeper().LastGameFile();
    QCOMPARE(r->File(), QString::fromStdString(kept.string()));
    const ReplayedGame& game = r->Kept();
    QCOMPARE(r->Step(), 0);
    QCOMPARE(r->Lines()->count(), static_cast<int>(game.Steps.size()));
    QCOMPARE(r->Table()->size(), form.Table()->size());

    // Right through the whole game: every half turn as the game showed it.
    std::size_t half = 0;
    for (std::size_t i = 0; i < game.Steps.size(); ++i) {
      QCOMPARE(r->Step(), static_cast<int>(i));
      QCOMPARE(r->Lines()->currentRow(), static_cast<int>(i));
      QCOMPARE(r->Lines()->item(static_cast<int>(i))->text(),
               QString::fromStdString(game.Steps[i].Words));
      if (game.Steps[i].Kind == KeptStepKind::Half) {
        QVERIFY(half < recorder.looks.size());
        const QString differs = Difference(LookOf(*r->Table()), recorder.looks[half++]);
        QVERIFY2(differs.isEmpty(), qPrintable(QStringLiteral("step %1: %2").arg(i).arg(differs)));
      }
      QCOMPARE(r->PlayOnButton()->isEnabled(), game.PlayOnPoint(i) < game.Steps.size());
      Key(r, Qt::Key_Right);
    }
    QCOMPARE(half, recorder.looks.size());
    QCOMPARE(r->Step(), static_cast<int>(game.Steps.size()) - 1);

    // The month keys, Home and End.
    std::vector<int> deals;
    for (std::size_t i = 0; i < game.Steps.size(); ++i)
      if (game.Steps[i].Kind == KeptStepKind::Deal) deals.push_back(static_cast<int>(i));
    QCOMPARE(deals.size(), std::size_t{12});
    const int last = static_cast<int>(game.Steps.size()) - 1;
    struct Press {
      int key;
      int step;
    } const presses[] = {
        {Qt::Key_Home, 0},
        {Qt::Key_Down, deals[0]},
        {Qt::Key_PageDown, deals[1]},
        {Qt::Key_Right, deals[1] + 1},
        {Qt::Key_Up, deals[1]},
        {Qt::Key_PageUp, deals[0]},
        {Qt::Key_Up, 0},
        {Qt::Key_Left, 0},
        {Qt::Key_End, last},
        {Qt::Key_Down, last},
        {Qt::Key_Up, deals[11]},
        {Qt::Key_Left, deals[11] - 1},
        {Qt::Key_Up, deals[10]},
    };
    for (const Press& p : presses) {
      Key(r, p.key);
      QCOMPARE(r->Step(), p.step);
    }
    // The keys step wherever the focus is in the window.
    r->FaceUpSwitch()->setFocus();
    QTest::keyClick(r->FaceUpSwitch(), Qt::Key_Home);
    QCOMPARE(r->Step(), 0);

    // A click on a line goes there.
    const int clicked = deals[5] + 4;
    QListWidget* lines = r->Lines();
    lines->scrollToItem(lines->item(clicked));
    QTest::mouseClick(lines->viewport(), Qt::LeftButton, {},
                      lines->visualItemRect(lines->item(clicked)).center());
    QCOMPARE(r->Step(), clicked);

    // Face up, the computer players' hands show their cards; face down again, as the game shows
    // them.
    const TableLook down = LookOf(*r->Table());
    const TableState& t = game.Steps[static_cast<std::size_t>(clicked)].Table;
    r->FaceUpSwitch()->setChecked(true);
    for (int p = 1; p < kPlayerCount; ++p)
      for (int slot = 0; slot < kTefudaSlots; ++slot) {
        PictureBox* picture = r->Table()->ComTefudas(p, slot);
        const FudaNo card = t.Players[p].Tefuda[slot];
        if (card == kNoFuda) {
          QCOMPARE(picture->accessibleName(), QStringLiteral("空き"));
          continue;
        }
        QCOMPARE(picture->accessibleName(), CardSpokenName(card));
        QVERIFY(picture->Snapshot() != down.pictures[static_cast<std::size_t>(3 * slot + p)]);
      }
    r->FaceUpSwitch()->setChecked(false);
    QVERIFY(Difference(LookOf(*r->Table()), down).isEmpty());

    // At another display scale the replay's table is the game's size again, and the window still
    // fits the screen: with no room beside the table, the list goes below it.
    form.SetDisplayScale(150);
    QCOMPARE(r->Table()->size(), form.Table()->size());
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
    QVERIFY(r->width() <= room.width() && r->height() <= room.height());
    QVERIFY(r->Lines()->mapTo(r, QPoint(0, 0)).y() > r->Table()->geometry().bottom());
    QVERIFY(r->Lines()->isVisible());
    QCOMPARE(r->Step(), clicked);
    form.SetDisplayScale(100);
    QCOMPARE(r->Table()->size(), form.Table()->size());
  }

  // The game result offers "振り返る" only for the game it ends, once kept: a game that could not
  // be written after one that was gets the window as it always was.
  void theResultOffersOnlyTheGameJustKept() {
    DataDir dir;
    std::unique_ptr<GameProgram> program = StartIn(dir, 41);
    MainWindow& form = program->Window();
    AutoPlayer player(form);
    std::vector<bool> offered;
    std::vector<QSize> sizes;
    player.Driver().AddFirst([&](QWidget* w) {
      if (w->objectName() != QLatin1String("GameResult")) return false;
      offered.push_back(Find<QPushButton>(w, "ReplayButton") != nullptr);
      sizes.push_back(w->size());
      Find<QPushButton>(w, "Command1")->click();
      return true;
    });
    for (int game = 0; game < 2; ++game) {
      QVERIFY(NewGameThroughTheDraw(form));
      QVERIFY(RunUntil([&] { return form.TheGame().SequenceEnded(); }, 120000));
      // The second game finds the games folder closed to writing.
      std::filesystem::permissions(dir.Path() / "games", std::filesystem::perms::owner_write,
                                   std::filesystem::perm_options::remove);
    }
    std::filesystem::permissions(dir.Path() / "games", std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add);
    QCOMPARE(offered, (std::vector<bool>{true, false}));
    QCOMPARE(sizes[1], QSize(240, 130));
    QVERIFY(sizes[0].height() > sizes[1].height());
    QVERIFY(form.Guide().Keeper().LastGameFile().empty());
    QCOMPARE(KeptFiles(dir).size(), 1);
  }

  // A file that is not one whole game is refused with its first bad line: no replay window shows
  // any of it, and a replay already open keeps what it showed.
  void aKeptGameThatDoesNotReplayIsRefusedWithItsLine() {
    DataDir dir;
    std::unique_ptr<GameProgram> program = StartIn(dir, 23);
    MainWindow& form = program->Window();
    {
      AutoPlayer player(form);
      QVERIFY(NewGameThroughTheDraw(form));
      QVERIFY(RunUntil([&] { return form.TheGame().SequenceEnded(); }, 120000));
    }
    const std::filesystem::path kept = form.Guide().Keeper().LastGameFile();
    const std::string log = Slurp(kept);
    const auto lineOf = [&](std::size_t at) {
      return static_cast<int>(std::count(log.begin(), log.begin() + static_cast<long>(at), '\n')) +
             1;
    };
    const std::size_t firstDraw = log.find("{\"ev\":\"draw\"");
    std::string badCard = log;
    badCard.replace(badCard.find("\"card\":", firstDraw), 7, "\"card\":1");
    const std::size_t lastSettle = log.rfind("{\"ev\":\"settle\"");
    struct Damage {
      const char* what;
      std::string text;
      QString line;
    } const damages[] = {
        {"a drawn card changed", badCard, QStringLiteral("line %1: ").arg(lineOf(firstDraw))},
        {"the end cut off", log.substr(0, lastSettle),
         QStringLiteral("line %1: ").arg(lineOf(lastSettle) - 1)},
        {"a torn line", log.substr(0, firstDraw + 20),
         QStringLiteral("line %1: ").arg(lineOf(firstDraw))},
        {"not a log",
         "\x7f"
         "ELF\x02\x01",
         QStringLiteral("line 1: ")},
    };
    ModalDriver driver;
    driver.AnswerMessages(QStringLiteral("OK"));
    const QString damaged = dir.FilePath("games/damaged.jsonl");
    for (const Damage& d : damages) {
      std::ofstream(damaged.toStdString(), std::ios::binary | std::ios::trunc) << d.text;
      driver.Messages().clear();
      QVERIFY2(!form.OpenReplay(damaged), d.what);
      QCOMPARE(driver.Messages().size(), std::size_t{1});
      const SeenMessage& m = driver.Messages().front();
      QCOMPARE(m.title, QStringLiteral("振り返り"));
      QVERIFY2(m.text.contains(QStringLiteral("damaged.jsonl")), qPrintable(m.text));
      QVERIFY2(m.text.contains(d.line), qPrintable(d.what + (": " + m.text)));
      QTRY_VERIFY(form.ReplayWindowShown() == nullptr);
    }
    // A file that is not there at all.
    QVERIFY(!form.OpenReplay(dir.FilePath("games/none.jsonl")));

    // ゲーム > 振り返り… chooses the file in the games folder.
    QString chooserFolder;
    driver.AddFirst([&](QWidget* w) {
      auto* chooser = qobject_cast<QFileDialog*>(w);
      if (!chooser) return false;
      chooserFolder = chooser->directory().absolutePath();
      chooser->selectFile(QString::fromStdString(kept.string()));
      QMetaObject::invokeMethod(chooser, "accept");
      return true;
    });
    QVERIFY(form.ReplayItem()->isEnabled());
    form.ReplayItem()->trigger();
    QCOMPARE(chooserFolder, QDir(dir.FilePath("games")).absolutePath());
    ReplayWindow* r = form.ReplayWindowShown();
    QVERIFY(r);
    QCOMPARE(r->File(), QString::fromStdString(kept.string()));

    // Open, a replay refuses the next file and keeps showing its own game where it was.
    Key(r, Qt::Key_Down);
    Key(r, Qt::Key_Down);
    const int step = r->Step();
    const TableLook before = LookOf(*r->Table());
    QVERIFY(!form.OpenReplay(damaged));
    QCOMPARE(form.ReplayWindowShown(), r);
    QCOMPARE(r->Step(), step);
    QCOMPARE(r->File(), QString::fromStdString(kept.string()));
    QVERIFY(Difference(LookOf(*r->Table()), before).isEmpty());
  }

  // ここから打ち直す at one of the human's choices: the main window plays on from that very table,
  // the game goes to its end as any game does, "Record" and the saved game stay as they were, and
  // the practice game is kept in a file of its own, marked, that replays.
  void aPracticeGameFromAReplayLeavesTheRecordsAlone() {
    DataDir dir;
    std::unique_ptr<GameProgram> program = StartIn(dir, 29);
    MainWindow& form = program->Window();
    AutoPlayer player(form);
    QVERIFY(NewGameThroughTheDraw(form));
    QVERIFY(RunUntil([&] { return form.TheGame().SequenceEnded(); }, 120000));
    const std::filesystem::path kept = form.Guide().Keeper().LastGameFile();
    const std::string keptLog = Slurp(kept);
    const QByteArray record = dir.Read("Record");
    const QByteArray progress = dir.Read("Progress");
    QVERIFY(!record.isEmpty());
    QCOMPARE(KeptFiles(dir).size(), 1);

    player.SetPlaying(false);
    QVERIFY(form.OpenReplay(QString::fromStdString(kept.string())));
    ReplayWindow* r = form.ReplayWindowShown();
    // Month 5, the human's second draw, reached by the keys: the practice starts from the table
    // before the hand card of that turn.
    for (int m = 0; m < 5; ++m) Key(r, Qt::Key_Down);
    const auto shown = [&] { return r->Kept().Steps[static_cast<std::size_t>(r->Step())]; };
    for (int draws = 0; draws < 2;) {
      Key(r, Qt::Key_Right);
      draws += shown().Kind == KeptStepKind::Half && shown().Turn.Player == 0 &&
               !shown().Turn.FromTefuda;
    }
    QVERIFY(r->PlayOnButton()->isEnabled());
    const std::size_t start = static_cast<std::size_t>(r->Step()) - 2;
    const KeptStep from = r->Kept().Steps[start];
    QVERIFY(from.HumanChoice);
    QCOMPARE(from.Month, 5);
    QTest::mouseClick(r->PlayOnButton(), Qt::LeftButton);

    const Game& game = form.TheGame();
    QVERIFY(game.Practice());
    QCOMPARE(game.Table().GameState, kStateHumanToPlay);
    QCOMPARE(game.Table().TukiNo, 5);
    QCOMPARE(game.Table().BafudaCards, from.Table.BafudaCards);
    QCOMPARE(game.Table().YamafudaCards, from.Table.YamafudaCards);
    QCOMPARE(game.Table().YamafudaCount, from.Table.YamafudaCount);
    for (int p = 0; p < kPlayerCount; ++p) {
      QCOMPARE(game.Table().Players[p].Tefuda, from.Table.Players[p].Tefuda);
      QCOMPARE(game.Table().Players[p].GameScore, from.Table.Players[p].GameScore);
    }
    // The main table shows it as the replay shows the table the practice started from.
    Key(r, Qt::Key_Left);
    Key(r, Qt::Key_Left);
    QCOMPARE(r->Step(), static_cast<int>(start));
    QVERIFY(Difference(LookOf(*form.Table()), LookOf(*r->Table())).isEmpty());
    QVERIFY(form.Guide().Log().Lines().front().starts_with("練習のゲームを始めました（5月から）"));

    // Leaving it is asked as a practice game's leaving: it is never saved.
    QSignalSpy ended(&form, &MainWindow::ProgramEnded);
    QString asked;
    player.Driver().AddFirst([&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (!box || !box->text().contains(QStringLiteral("練習のゲーム"))) return false;
      asked = box->text();
      return ClickButton(box, QStringLiteral("キャンセル"));
    });
    form.ExitCommand();
    QVERIFY2(asked.contains(QStringLiteral("練習のゲームは保存できません")), qPrintable(asked));
    QCOMPARE(ended.count(), 0);
    QCOMPARE(dir.Read("Progress"), progress);

    bool offered = false;
    player.Driver().AddFirst([&](QWidget* w) {
      if (w->objectName() != QLatin1String("GameResult")) return false;
      offered = Find<QPushButton>(w, "ReplayButton") != nullptr;
      Find<QPushButton>(w, "Command1")->click();
      return true;
    });
    player.SetPlaying(true);
    QVERIFY(RunUntil([&] { return game.SequenceEnded(); }, 120000));
    QVERIFY(offered);
    QCOMPARE(dir.Read("Record"), record);
    QCOMPARE(dir.Read("Progress"), progress);
    QCOMPARE(Slurp(kept), keptLog);
    QCOMPARE(KeptFiles(dir).size(), 2);
    const std::filesystem::path practice = form.Guide().Keeper().LastGameFile();
    QVERIFY(practice != kept);
    const std::string practiceLog = Slurp(practice);
    GameLogSummary summary;
    std::string why;
    QVERIFY2(CheckGameLog(practiceLog, summary, why), why.c_str());
    QVERIFY(practiceLog.substr(0, practiceLog.find('\n')).ends_with(",\"practice\":true}"));
    QVERIFY(practiceLog.starts_with(MarkedGameLog(r->Kept().LogUpTo(start), {true, false})));

    // The practice game looked back on says what it was.
    QVERIFY(form.OpenReplay(QString::fromStdString(practice.string())));
    QVERIFY(form.ReplayWindowShown()->Kept().Marks.Practice);
    QVERIFY(TextOf(Find(form.ReplayWindowShown(), "ReplayTitle")).contains(QStringLiteral("練習")));
  }

  // The README's pictures of the replay, at 100 % and 200 %, of the example game in docs/:
  // written only when YAMAGARA_SHOTS_DIR names a folder for them (best on a real display).
  void picturesOfTheReplay() {
    const QString shots = qEnvironmentVariable("YAMAGARA_SHOTS_DIR");
    if (shots.isEmpty()) QSKIP("YAMAGARA_SHOTS_DIR not set");
    DataDir dir;
    std::unique_ptr<GameProgram> program = StartIn(dir, 17);
    MainWindow& form = program->Window();
    QVERIFY(form.OpenReplay(QStringLiteral(YAMAGARA_SOURCE_DIR "/docs/example-game.jsonl")));
    ReplayWindow* r = form.ReplayWindowShown();
    for (int m = 0; m < 3; ++m) Key(r, Qt::Key_Down);
    for (int i = 0; i < 9 || !r->PlayOnButton()->isEnabled(); ++i) Key(r, Qt::Key_Right);
    for (int percent : {100, 200}) {
      // At 200 % with every hand face up.
      r->FaceUpSwitch()->setChecked(percent == 200);
      form.SetDisplayScale(percent);
      QTest::qWait(300);
      QVERIFY(r->grab().save(shots + QStringLiteral("/replay-%1.png").arg(percent)));
    }
    form.SetDisplayScale(100);
  }
};

QTEST_MAIN(ReplayTest)
#include "replay_test.moc"
