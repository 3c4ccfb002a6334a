// A whole game played through the windows, as a player plays it: the dealer draw clicked, hand
// cards double-clicked, two-card choices clicked, "次の月" eleven times, "１ゲーム終了です", the
// game result, "記録室を見る", and the Record file afterwards.
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "files/records_file.h"
#include "scoring/game_result.h"
#include "support/gui_support.h"
#include "windows/dialogs/oya_kime_window.h"
#include "windows/main/main_window.h"
#include "windows/main/startup.h"
#include "windows/main/table_view_qt.h"
#include "windows/shared/result_texts.h"
#include "windows/shared/window_support.h"

using namespace yamagara;
using namespace yamagara::testing;

namespace {

struct MonthSeen {
  QString title;
  bool nextVisible = false;
  bool endVisible = false;
  QPoint position;
  QWidget* window = nullptr;
  std::array<int, 3> score{};
  std::array<int, 3> total{};
};

}  // namespace

class WholeGameTest : public QObject {
  Q_OBJECT

 public:
  static void initMain() { UseScreen(1280, 1024); }

 private slots:
  void initTestCase() { InstallFontSubstitutions(); }

  void aWholeGameThroughTheWindows_data() {
    QTest::addColumn<int>("speedHundredths");
    QTest::newRow("no pauses") << 0;
    // Every step then waits for its timer while the player's clicks keep coming.
    QTest::newRow("paced") << 1;
  }
  void aWholeGameThroughTheWindows() {
    QFETCH(int, speedHundredths);
    DataDir dir(true, speedHundredths);
    std::unique_ptr<GameProgram> program = StartIn(dir);
    QVERIFY(program);
    MainWindow& form = program->Window();
    const Game& game = form.TheGame();

    ModalDriver driver;
    std::vector<MonthSeen> months;
    QStringList shownRows;  // placing, player and score of rows 0..2
    bool gameResultSeen = false;
    bool recordRoomSeen = false;
    QStringList recordRoomTotals;
    QStringList oyaKimeNames;
    int nextField = 0;
    OyaKime* pickedIn = nullptr;

    driver.Add([&](QWidget* w) {
      auto* draw = qobject_cast<OyaKime*>(w);
      if (!draw) return false;
      if (pickedIn != draw) {
        pickedIn = draw;
        QTest::mouseClick(draw->Fuda(0), Qt::LeftButton);
        // A second click on another card changes nothing.
        QTest::mouseClick(draw->Fuda(3), Qt::LeftButton);
      }
      return true;
    });
    // The names as the announcement over the draw shows them.
    driver.AddFirst([&](QWidget* w) {
      if (!pickedIn || w->parentWidget() != pickedIn || !oyaKimeNames.isEmpty()) return false;
      for (int i = 0; i < 4; ++i)
        oyaKimeNames << TextOf(Find(pickedIn, QStringLiteral("Player%1").arg(i)));
      return false;
    });
    driver.AnswerMessages(QStringLiteral("OK"));
    driver.Add([&](QWidget* w) {
      if (w->objectName() != QLatin1String("MonthResult")) return false;
      MonthSeen m;
      m.title = w->windowTitle();
      auto* next = Find<QPushButton>(w, "Command1");
      auto* end = Find<QPushButton>(w, "Command2");
      m.nextVisible = next->isVisible();
      m.endVisible = end->isVisible();
      m.position = w->frameGeometry().topLeft();
      m.window = w;
      for (int i = 0; i < 3; ++i) {
        m.score[i] = TextOf(Find(w, QStringLiteral("Score%1").arg(i))).toInt();
        m.total[i] = TextOf(Find(w, QStringLiteral("ProgressScore%1").arg(i))).toInt();
      }
      months.push_back(m);
      (m.endVisible ? end : next)->click();
      return true;
    });
    driver.Add([&](QWidget* w) {
      if (w->objectName() != QLatin1String("GameResult")) return false;
      for (int i = 0; i < 3; ++i) {
        shownRows << TextOf(Find(w, QStringLiteral("Label1_%1").arg(i)))
                  << TextOf(Find(w, QStringLiteral("Player%1").arg(i)))
                  << TextOf(Find(w, QStringLiteral("Score%1").arg(i)));
      }
      gameResultSeen = true;
      Find<QPushButton>(w, "Command2")->click();
      return true;
    });
    driver.Add([&](QWidget* w) {
      if (w->objectName() != QLatin1String("RecordRoom")) return false;
      recordRoomSeen = true;
      for (const char* column : {"myTyakujunCount4", "com1TyakujunCount4", "com2TyakujunCount4"})
        recordRoomTotals << TextOf(Find(w, QString::fromUtf8(column)));
      Find<QPushButton>(w, "Command1")->click();
      return true;
    });
    bool playing = false;
    driver.WhenIdle([&] {
      if (!playing) return;
      const TableState& t = game.Table();
      if (t.GameState == kStateHumanToPlay) {
        for (int slot = 0; slot < kTefudaSlots; ++slot) {
          if (t.Players[0].Tefuda[slot] != kNoFuda) {
            QTest::mouseDClick(form.Table()->MyTefudas(slot), Qt::LeftButton);
            return;
          }
        }
      } else if (t.GameState == kStateChooseBafuda) {
        // Clicking round the field: only one of the two framed cards ends the choice.
        const int slot = nextField++ % kBafudaSlots;
        QTest::mouseClick(form.Table()->Bafuda(slot), Qt::LeftButton);
      }
    });

    NewGameThroughTheDraw(form);

    // The dealer draw: the human's card is the one clicked first; exactly one card stays down.
    QCOMPARE(oyaKimeNames.value(0), QStringLiteral("人間"));
    QCOMPARE(oyaKimeNames.count(QString()), 1);
    QCOMPARE(driver.Messages().size(), std::size_t{1});
    QCOMPARE(driver.Messages()[0].title, QStringLiteral("親"));
    const int oya = game.Table().OyaNo;
    QCOMPARE(driver.Messages()[0].text,
             QString::fromUtf8(PlayerNameOf(oya).data()) + QStringLiteral("が親です"));
    QCOMPARE(driver.Messages()[0].buttons, std::vector<QString>{QStringLiteral("OK")});
    for (int p = 0; p < 3; ++p) QCOMPARE(form.Table()->OyaMark(p)->isVisible(), p == oya);
    QCOMPARE(form.Table()->TukiHyouzi()->text(), QStringLiteral("１月"));
    // Paced, a computer dealer's opening turns come first.
    QTRY_COMPARE(game.Table().GameState, std::int16_t{kStateHumanToPlay});
    for (int slot = 0; slot < kTefudaSlots; ++slot)
      if (game.Table().Players[0].Tefuda[slot] != kNoFuda)
        QVERIFY(form.Table()->MyTefudas(slot)->Snapshot().pixelColor(30, 40) !=
                QColor(255, 224, 192));

    playing = true;
    QElapsedTimer played;
    played.start();
    QVERIFY(RunUntil([&] { return recordRoomSeen && !QApplication::activeModalWidget(); }, 120000));
    qInfo("a whole game by mouse took %lld ms", static_cast<long long>(played.elapsed()));
    driver.Stop();

    // Twelve month results, "次の月" on the first eleven and only "１ゲーム終了です" on the last.
    QCOMPARE(months.size(), std::size_t{12});
    std::array<int, 3> sums{};
    for (std::size_t m = 0; m < months.size(); ++m) {
      QCOMPARE(months[m].title, QStringLiteral("%1月の結果").arg(m + 1));
      QCOMPARE(months[m].nextVisible, m < 11);
      QCOMPARE(months[m].endVisible, m == 11);
      QCOMPARE(months[m].position, QPoint(20, 20));
      // One window for the whole game, hidden between its months.
      QCOMPARE(months[m].window, months[0].window);
      for (int p = 0; p < 3; ++p) {
        sums[p] += months[m].score[p];
        QCOMPARE(months[m].total[p], sums[p]);
      }
    }
    std::array<std::int16_t, 3> totals{};
    for (int p = 0; p < 3; ++p) {
      totals[p] = game.Table().Players[p].GameScore;
      QCOMPARE(int{totals[p]}, sums[p]);
    }
    QVERIFY(gameResultSeen);
    // Unloaded at the end of the game: the next game starts with "次の月" again.
    QVERIFY(!form.View().MonthResultWindow());
    QStringList expectedRows;
    for (const GameResultRow& row : MakeGameResultRows(totals))
      expectedRows << PlacingText(row) << PlayerText(row) << ScoreText(row);
    QCOMPARE(shownRows, expectedRows);

    // The table after "記録室を見る": cleared, no game.
    QCOMPARE(game.Table().GameState, std::int16_t{kStateNoGame});
    QCOMPARE(form.Table()->TukiHyouzi()->text(), QStringLiteral("0月"));
    QCOMPARE(form.Table()->ProgressResult()->text(),
             QStringLiteral("人間： 0点    弥次朗兵衛： 0点    喜多八： 0点"));
    for (int p = 0; p < 3; ++p) QVERIFY(!form.Table()->OyaMark(p)->isVisible());

    // The records window showed the game just finished, and the file holds it.
    RecordFileRecords records{};
    QVERIFY(ReadRecords(dir.Path(), records));
    QCOMPARE(dir.Read("Record").size(), 246);
    const std::array<int, 3> placings = GamePlacings(totals);
    for (int p = 0; p < 3; ++p) {
      QCOMPARE(recordRoomTotals.value(p), QString::number(totals[p]));
      QCOMPARE(int{records[p].TotalScore}, int{totals[p]});
      const int placing = placings[p];
      for (int k = 0; k < 4; ++k)
        QCOMPARE(int{records[p].TyakujunCount[k]}, k + 1 == placing ? 1 : 0);
      for (int d = 0; d < kDekiyakuKinds; ++d) QCOMPARE(int{records[p].DekiyakuTuki[d]}, 12);
    }

    // A double-click on the cleared table does nothing.
    QTest::mouseDClick(form.Table()->MyTefudas(0), Qt::LeftButton);
    QCOMPARE(game.Table().GameState, std::int16_t{kStateNoGame});
  }
};

QTEST_MAIN(WholeGameTest)
#include "whole_game_test.moc"
