// Moments of a turn as a player meets them: every input through the window while a step of a
// paced month is under way, the line that says whose turn it is while the computer players open
// the first month, the keyboard on the hand after a resumed game, and the keyboard on the card
// an ordinary player would take when two field cards match.
#include <QLabel>
#include <QMenuBar>
#include <QSignalSpy>
#include <QtTest>

#include "flow/play_hint.h"
#include "model/half_turn.h"
#include "support/gui_support.h"
#include "windows/main/game_guide.h"
#include "windows/main/main_window.h"
#include "windows/main/startup.h"
#include "windows/shared/window_support.h"
#include "windows/table/table_widget.h"

using namespace yamagara;
using namespace yamagara::testing;

class TurnMomentsTest : public QObject {
  Q_OBJECT

 public:
  static void initMain() { UseScreen(1280, 1024); }

 private slots:
  void initTestCase() { InstallFontSubstitutions(); }

  // A paced first month played by mouse, once quietly and once with every kind of input at
  // every pacing step: double-clicks on the hand, clicks on the field, the game menu's keys, a
  // close request and two size changes. The close is refused without a message, the game goes
  // on, and the month comes out exactly the same, its log and its table.
  void everyInputAtEveryStepOfAPacedMonth_data() {
    QTest::addColumn<std::uint64_t>("seed");
    QTest::addColumn<int>("dealer");
    QTest::newRow("dealer 0") << std::uint64_t{1} << 0;
    QTest::newRow("dealer 1") << std::uint64_t{3} << 1;
    QTest::newRow("dealer 2") << std::uint64_t{4} << 2;
  }
  void everyInputAtEveryStepOfAPacedMonth() {
    QFETCH(std::uint64_t, seed);
    QFETCH(int, dealer);
    struct Month {
      std::vector<std::string> log;
      TableState settled;
      int steps = 0;
      int closes = 0;
    };
    auto play = [seed](bool poke, Month& month) {
      DataDir dir(true, 1);
      std::unique_ptr<GameProgram> program = StartIn(dir, seed);
      QVERIFY(program);
      MainWindow& form = program->Window();
      QSignalSpy ended(&form, &MainWindow::ProgramEnded);
      AutoPlayer player(form);
      bool settled = false;
      player.Driver().AddFirst([&](QWidget* w) {
        if (w->objectName() != QLatin1String("MonthResult") || settled) return false;
        settled = true;
        month.settled = form.TheGame().Table();
        // The next month's first turn is left to the test.
        player.SetPlaying(false);
        return false;
      });
      QTimer pokes;
      QObject::connect(&pokes, &QTimer::timeout, [&] {
        const Game& game = form.TheGame();
        if (!poke || settled || game.Pending() != Awaiting::Pace) return;
        ++month.steps;
        for (int s = 0; s < kTefudaSlots; ++s)
          QTest::mouseDClick(form.Table()->MyTefudas(s), Qt::LeftButton);
        for (int s = 0; s < kBafudaSlots; ++s)
          QTest::mouseClick(form.Table()->Bafuda(s), Qt::LeftButton);
        QTest::keyClick(&form, Qt::Key_N, Qt::ControlModifier);
        QTest::keyClick(&form, Qt::Key_Q, Qt::ControlModifier);
        if (!form.close()) ++month.closes;
        form.SetDisplayScale(125);
        form.SetDisplayScale(100);
      });
      pokes.start(2);
      QVERIFY(NewGameThroughTheDraw(form));
      const bool over = RunUntil(
          [&] {
            return settled && form.TheGame().Table().GameState == kStateHumanToPlay &&
                   !QApplication::activeModalWidget();
          },
          60000);
      QVERIFY(over);
      pokes.stop();
      month.log = form.Guide().Log().Lines();
      QCOMPARE(ended.count(), 0);
    };
    Month quiet;
    Month poked;
    play(false, quiet);
    play(true, poked);
    QCOMPARE(int{quiet.settled.OyaNo}, dealer);
    QVERIFY(poked.steps > 20);
    QCOMPARE(poked.closes, poked.steps);
    QVERIFY(poked.log == quiet.log);
    QVERIFY(poked.settled == quiet.settled);
  }

  // While 弥次郎兵衛 and 喜多八 play the first month's opening turns, the line names them, never
  // the words of a table with no game.
  void theLineNamesTheComputerInTheFirstMonthsOpeningTurns() {
    DataDir dir(true, 1);
    std::unique_ptr<GameProgram> program = StartIn(dir, 3);  // 弥次郎兵衛 deals
    QVERIFY(program);
    MainWindow& form = program->Window();
    AutoPlayer player(form);
    player.SetPlaying(false);
    QStringList seen;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
      const TableState& t = form.TheGame().Table();
      if (t.GameState == kStateBusy && form.TheGame().Pending() == Awaiting::Pace)
        seen << form.Guide().StatusLine()->text().section(QLatin1Char('\n'), 0, 0);
    });
    look.start(1);
    QVERIFY(NewGameThroughTheDraw(form));
    QTRY_COMPARE(form.TheGame().Table().GameState, std::int16_t{kStateHumanToPlay});
    look.stop();
    QCOMPARE(int{form.TheGame().Table().OyaNo}, 1);
    QVERIFY(!seen.isEmpty());
    QVERIFY2(!seen.contains(QStringLiteral("「ゲーム」の「新規ゲーム」で始めます")),
             qPrintable(seen.join(QLatin1Char('|'))));
    QVERIFY(seen.contains(QStringLiteral("弥次郎兵衛の番です")));
    QVERIFY(seen.contains(QStringLiteral("喜多八の番です")));
  }

  // A resumed game hands the keyboard to a hand card at once: Enter plays it, no Tab needed.
  void aResumedGameHasTheKeyboardOnTheHand() {
    DataDir dir;
    QVERIFY(WriteRecord(ProgressFilePath(dir.Path()), kProgressRecordLength, 1,
                        EncodeProgressRecord(LastTurnWonBy(0, 3))));
    std::unique_ptr<GameProgram> program = StartIn(dir);
    QVERIFY(program);
    MainWindow& form = program->Window();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.ResumeGameCommand();
    QCOMPARE(form.TheGame().Table().GameState, std::int16_t{kStateHumanToPlay});
    QWidget* focused = form.focusWidget();
    int slot = -1;
    for (int s = 0; s < kTefudaSlots; ++s)
      if (focused == form.Table()->MyTefudas(s)) slot = s;
    QVERIFY2(slot != -1, focused ? qPrintable(focused->objectName()) : "nothing focused");
    QVERIFY(form.TheGame().Table().Players[kHuman].Tefuda[slot] != kNoFuda);
  }

  // Two field cards match: the keyboard starts on the one an ordinary player would take, so
  // that a blind Enter never gives the better card away.
  void aChoiceStartsOnTheCardAnOrdinaryPlayerTakes() {
    for (std::uint64_t seed = 1; seed <= 80; ++seed) {
      DataDir dir;
      std::unique_ptr<GameProgram> program = StartIn(dir, seed);
      MainWindow& form = program->Window();
      AutoPlayer player(form);
      player.SetPlaying(false);
      QVERIFY(NewGameThroughTheDraw(form));
      QTRY_COMPARE(form.TheGame().Table().GameState, std::int16_t{kStateHumanToPlay});
      const TableState& t = form.TheGame().Table();
      // A hand card whose two matches put the better (or the later equal) card second: the old
      // start on the first slot would stand on the wrong one.
      int hand = -1;
      PlayHint two;
      for (int s = 0; s < kTefudaSlots && hand == -1; ++s) {
        const PlayHint h = HintForTefuda(t, s);
        if (h.Count == 2 && ComChooseBafuda(t, h.Slots[0], h.Slots[1]) == h.Slots[1]) {
          hand = s;
          two = h;
        }
      }
      if (hand == -1) continue;
      form.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&form));
      QTest::mouseDClick(form.Table()->MyTefudas(hand), Qt::LeftButton);
      QCOMPARE(t.GameState, std::int16_t{kStateChooseBafuda});
      QCOMPARE(form.focusWidget(), static_cast<QWidget*>(form.Table()->Bafuda(two.Slots[1])));
      QTest::keyClick(form.Table()->Bafuda(two.Slots[1]), Qt::Key_Return);
      QCOMPARE(t.GameState, std::int16_t{kStateHumanToPlay});
      return;
    }
    QFAIL("no deal with a choice of two field cards");
  }
};

QTEST_MAIN(TurnMomentsTest)
#include "turn_moments_test.moc"
