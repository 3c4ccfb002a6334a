// The dealer draw, month result, game result and records windows on their own: places, texts,
// colours, fonts, buttons, and what their buttons and keys do.
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "files/record_file.h"
#include "files/records_file.h"
#include "model/dekiyaku_table.h"
#include "scoring/game_result.h"
#include "support/gui_support.h"
#include "windows/dialogs/game_result_window.h"
#include "windows/dialogs/month_result_window.h"
#include "windows/dialogs/oya_kime_window.h"
#include "windows/dialogs/record_room_window.h"
#include "windows/shared/window_support.h"
#include "windows/table/card_sheet.h"

using namespace yamagara;
using namespace yamagara::testing;

namespace {

const QColor kResultColor(255, 192, 128);

// Geometry is relative to each widget's parent. A failed check returns from this helper only: the
// places after it go unchecked, while the calling test is marked as failed but carries on with its
// next line.
void CheckPlaces(QWidget* window, const std::vector<std::pair<QString, QRect>>& places) {
  for (const auto& [name, rect] : places) {
    QWidget* w = Find(window, name);
    QVERIFY2(w, qPrintable(name));
    QCOMPARE(w->geometry(), rect);
  }
}

// The result of the lookup is used unchecked, so the name must be that of an existing widget. A
// font sized in pixels would give -1 here.
int PointsOf(QWidget* window, const QString& name) {
  return Find(window, name)->font().pointSize();
}

// The worked example: 赤短 40 and 花見 20 for the human, 猪鹿蝶 30 for 弥次郎兵衛.
MonthSettlement Example(int month) {
  MonthSettlement m;
  m.SettledMonth = month;
  m.Torifuda = {32, 12, -44};
  // Each score is the card points plus twice the player's own dekiyaku, less what the others made:
  // 32 + 2 * 60 - 30 = 122, 12 + 2 * 30 - 60 = 12, and -44 - 60 - 30 = -134. The three add up to
  // 0, which has to stay true if the figures are changed.
  m.Score = {122, 12, -134};
  m.Total = {122, 12, -134};
  m.Dekiyaku = {{{{kAkaTan, 40}, {kHanami, 20}}, {{kInoSikaTyou, 30}}, {}}};
  return m;
}

}  // namespace

// Each test builds its window without a parent and feeds it fixed data, then reads the child
// widgets by object name. Layout is checked on a window shown without blocking. Where a window
// runs modally, a ModalDriver is given its steps first, because the call returns only when the
// window has ended. Tests that touch the records file each have their own DataDir, so they share
// no state on disk.
class ResultWindowsTest : public QObject {
  Q_OBJECT

 public:
  // QTEST_MAIN calls this before it creates the application, so the screen size is settled by the
  // time any window asks for it. The centring checks below rely on the same 1280 by 1024.
  static void initMain() { UseScreen(1280, 1024); }

 private slots:
  void initTestCase() {
    InstallFontSubstitutions();
    LoadGameResources();
  }

  void theDealerDraw() {
    OyaKime draw(nullptr);
    draw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&draw));
    QCOMPARE(draw.windowTitle(), QStringLiteral("親決め"));
    QVERIFY(!draw.windowIcon().isNull());
    QCOMPARE(draw.size(), QSize(400, 430));
    // The window is centred by its outer frame, not its client area. The frame's size is read back
    // instead of assumed, because the decorations depend on the platform.
    QCOMPARE(draw.frameGeometry().topLeft(), QPoint((1280 - draw.frameGeometry().width()) / 2,
                                                    (1024 - draw.frameGeometry().height()) / 2));
    QCOMPARE(draw.palette().color(QPalette::Window), QColor(192, 192, 192));
    QVERIFY(!(draw.windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(TextOf(Find(&draw, "Label1")),
             QStringLiteral("親決めを行います。札を一枚選んでください。"));
    QCOMPARE(PointsOf(&draw, "Label1"), 14);
    std::vector<std::pair<QString, QRect>> places{{"Label1", QRect(24, 15, 361, 25)}};
    // The rows are 90 apart and a card is 80 high, leaving a gap of 10. The last card runs from
    // 320 to 400, inside the window's height of 430.
    for (int i = 0; i < 4; ++i) {
      places.push_back({QStringLiteral("Fuda%1").arg(i), QRect(30, 50 + 90 * i, 60, 80)});
      places.push_back({QStringLiteral("Player%1").arg(i), QRect(110, 80 + 90 * i, 250, 25)});
      QCOMPARE(TextOf(Find(&draw, QStringLiteral("Player%1").arg(i))), QString());
      QCOMPARE(PointsOf(&draw, QStringLiteral("Player%1").arg(i)), 16);
      // The pixel at (30, 40) is the middle of a 60 by 80 card. It is black until the card is
      // turned up, which the check after ShowFuda relies on.
      QCOMPARE(draw.Fuda(i)->Snapshot().pixelColor(30, 40), QColor(Qt::black));
    }
    CheckPlaces(&draw, places);

    // Escape and the window manager's close do nothing.
    QTest::keyClick(&draw, Qt::Key_Escape);
    // QWidget::close returns false when the window refuses the close event, so this tests the
    // refusal itself and the next line its effect.
    QVERIFY(!draw.close());
    QVERIFY(draw.isVisible());

    // The spy must be connected before the click, or the signal would be missed.
    QSignalSpy picked(&draw, &OyaKime::FudaPicked);
    QTest::mouseClick(draw.Fuda(2), Qt::LeftButton);
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked[0][0].toInt(), 2);
    // Card 1 has not been clicked before, so the count staying at 1 shows that all picking has
    // stopped, not merely a second pick of card 2.
    draw.DisableFudas();
    QTest::mouseClick(draw.Fuda(1), Qt::LeftButton);
    QCOMPARE(picked.count(), 1);
    draw.ShowFuda(2, 0);
    draw.SetPlayer(2, "人間");
    QVERIFY(draw.Fuda(2)->Snapshot().pixelColor(30, 40) != QColor(Qt::black));
    QCOMPARE(TextOf(Find(&draw, "Player2")), QStringLiteral("人間"));
    // Since Escape and close are refused, ending the dialog from code is what takes it off the
    // screen.
    draw.done(0);
    QVERIFY(!draw.isVisible());
  }

  void theMonthResultLayout() {
    MonthResult window(nullptr);
    window.LayoutMonthResult();
    window.Fill(Example(3), false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("3月の結果"));
    QVERIFY(!window.windowIcon().isNull());
    QCOMPARE(window.size(), QSize(445, 420));
    QCOMPARE(window.frameGeometry().topLeft(), QPoint(20, 20));
    QCOMPARE(window.palette().color(QPalette::Window), kResultColor);
    QVERIFY(!(window.windowFlags() & Qt::WindowCloseButtonHint));

    // The fixed captions and buttons are listed here; the loop below adds the boxes of the three
    // players, whose columns are 120 apart. The score boxes, for example, start at 95, 215 and
    // 335.
    std::vector<std::pair<QString, QRect>> places{
        {"Label2", QRect(12, 28, 80, 15)},     {"Label4", QRect(17, 58, 55, 15)},
        {"Label3", QRect(3, 297, 85, 15)},     {"Label5", QRect(15, 338, 75, 15)},
        {"Line1", QRect(0, 325, 446, 1)},      {"Command1", QRect(110, 373, 75, 30)},
        {"Command2", QRect(200, 373, 140, 30)}};
    const char* names[3] = {"人間", "弥次朗兵衛", "喜多八"};
    for (int i = 0; i < 3; ++i) {
      places.push_back({QStringLiteral("Label1_%1").arg(i), QRect(85 + 120 * i, 5, 95, 15)});
      places.push_back({QStringLiteral("TorifudaScore%1").arg(i), QRect(95 + 120 * i, 25, 75, 22)});
      places.push_back(
          {QStringLiteral("DekiyakuItiran%1").arg(i), QRect(80 + 120 * i, 55, 105, 230)});
      places.push_back({QStringLiteral("Score%1").arg(i), QRect(95 + 120 * i, 295, 75, 22)});
      places.push_back(
          {QStringLiteral("ProgressScore%1").arg(i), QRect(95 + 120 * i, 335, 75, 22)});
      QCOMPARE(TextOf(Find(&window, QStringLiteral("Label1_%1").arg(i))),
               QString::fromUtf8(names[i]));
      // These four names are the prefixes of the framed boxes; the player's number completes them,
      // as in "Score0".
      for (const char* boxed : {"TorifudaScore", "DekiyakuItiran", "Score", "ProgressScore"}) {
        auto* label = Find<QLabel>(&window, QStringLiteral("%1%2").arg(boxed).arg(i));
        QCOMPARE(label->font().pointSize(), 12);
        QVERIFY(label->font().bold());
        QVERIFY(label->frameShape() != QFrame::NoFrame);
        QCOMPARE(label->palette().color(QPalette::Window), QColor(255, 224, 192));
        QVERIFY(label->alignment() & Qt::AlignHCenter);
      }
    }
    CheckPlaces(&window, places);
    // QFont::family gives the family that was asked for, not the one the system put in its place,
    // so these checks hold on a machine without the fonts.
    QCOMPARE(Find(&window, "TorifudaScore0")->font().family(), QStringLiteral("ＭＳ 明朝"));
    QCOMPARE(Find(&window, "Score0")->font().family(), QStringLiteral("ＭＳ Ｐ明朝"));
    for (const char* small : {"Label2", "Label3", "Label4", "Label5", "Command1", "Command2"}) {
      QCOMPARE(PointsOf(&window, small), 11);
      QCOMPARE(Find(&window, small)->font().family(), QStringLiteral("ＭＳ Ｐゴシック"));
    }
    QCOMPARE(TextOf(Find(&window, "Label2")), QStringLiteral("取札点数"));
    QCOMPARE(TextOf(Find(&window, "Label4")), QStringLiteral("出来役"));
    QCOMPARE(TextOf(Find(&window, "Label3")), QStringLiteral("今月の得点"));
    QCOMPARE(TextOf(Find(&window, "Label5")), QStringLiteral("合計得点"));

    // The example has the same figures for the month and the running total, so one list serves
    // both rows.
    const QStringList torifuda{"32", "12", "-44"}, score{"122", "12", "-134"};
    for (int i = 0; i < 3; ++i) {
      QCOMPARE(TextOf(Find(&window, QStringLiteral("TorifudaScore%1").arg(i))), torifuda[i]);
      QCOMPARE(TextOf(Find(&window, QStringLiteral("Score%1").arg(i))), score[i]);
      QCOMPARE(TextOf(Find(&window, QStringLiteral("ProgressScore%1").arg(i))), score[i]);
    }
    // A name and its points are separated by two spaces, and each dekiyaku has a line of its own.
    // A player without any gets an empty text, as the third column shows.
    QCOMPARE(TextOf(Find(&window, "DekiyakuItiran0")), QStringLiteral("赤短  40\n花見  20"));
    QCOMPARE(TextOf(Find(&window, "DekiyakuItiran1")), QStringLiteral("猪鹿蝶  30"));
    QCOMPARE(TextOf(Find(&window, "DekiyakuItiran2")), QString());

    auto* next = Find<QPushButton>(&window, "Command1");
    auto* end = Find<QPushButton>(&window, "Command2");
    QCOMPARE(next->text(), QStringLiteral("次の月"));
    QCOMPARE(end->text(), QStringLiteral("１ゲーム終了です"));
    // Fill was told that the game goes on, so "次の月" is the default button and the other one is
    // hidden, though its caption is already set.
    QVERIFY(next->isDefault());
    QVERIFY(next->isVisible());
    QVERIFY(!end->isVisible());
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
  }

  // A column says "フケ" for the fuke player and "雨シマ", "役流れ" for the player whose 雨シマ
  // voided the month; 松桐坊主 is listed by its short name with the rules' points.
  void theDekiyakuColumns() {
    // The player numbers are 0 to 2, with -1 for nobody. The entries of "shown" are the expected
    // texts of the three columns, from left to right.
    struct Case {
      SettlementMode mode;
      int fuke, ameSima;
      std::array<std::vector<MadeDekiyaku>, 3> made;
      QStringList shown;
    };
    const Case cases[] = {
        {SettlementMode::Fuke, 2, -1, {}, {"", "", "フケ"}},
        {SettlementMode::NoContest, 0, -1, {}, {"フケ", "", ""}},
        {SettlementMode::AmeSima, -1, 1, {}, {"", "雨シマ\n役流れ", ""}},
        {SettlementMode::Ordinary,
         -1,
         -1,
         {{{}, {{kMatuKiriBozu, 20}, {kAoTan, 125}}, {}}},
         {"", "松桐坊  20\n青短  125", ""}},
    };
    // One window takes all the cases in turn, so text left over from an earlier one is noticed:
    // the "フケ" in the third column must be gone when the second case puts it in the first.
    MonthResult window(nullptr);
    for (const Case& c : cases) {
      // The example supplies the fields that a case does not set. Its card points and scores do
      // not fit these modes, and the test does not look at them.
      MonthSettlement m = Example(5);
      m.Mode = c.mode;
      m.FukePlayer = c.fuke;
      m.AmeSimaPlayer = c.ameSima;
      m.Dekiyaku = c.made;
      window.Fill(m, false);
      for (int i = 0; i < 3; ++i)
        QCOMPARE(TextOf(Find(&window, QStringLiteral("DekiyakuItiran%1").arg(i))), c.shown[i]);
      QCOMPARE(window.windowTitle(), QStringLiteral("5月の結果"));
    }
  }

  void theMonthResultButtons() {
    MonthResult window(nullptr);
    // Enter presses "次の月"; the window is hidden, not closed for good.
    window.Fill(Example(11), false);
    // Run does not return while the window is open, so the key press has to be arranged
    // beforehand.
    ModalDriver driver;
    driver.Add([](QWidget* w) {
      QTest::keyClick(w, Qt::Key_Return);
      return true;
    });
    QCOMPARE(window.Run(), MonthResultChoice::NextMonth);
    QVERIFY(!window.isVisible());
    // The driver is stopped before the next one is set up, so that its step does not also answer
    // the coming window.
    driver.Stop();

    // After month 12 only "１ゲーム終了です" is offered, and Enter presses it. A window that
    // Enter leaves open is ended by the hidden "次の月", which the test then sees.
    window.Fill(Example(12), true);
    ModalDriver last;
    // The flags start out as the opposite of what is expected, so a step that never ran cannot
    // pass for a good result.
    bool nextShown = true, endShown = false, entered = false;
    last.Add([&](QWidget* w) {
      // The step comes round again if the window is still open after Enter. Pressing the hidden
      // button then makes Run return NextMonth, so the comparison below fails instead of the test
      // hanging.
      if (entered) {
        Find<QPushButton>(w, "Command1")->click();
        return true;
      }
      nextShown = Find(w, "Command1")->isVisible();
      endShown = Find(w, "Command2")->isVisible();
      entered = true;
      QTest::keyClick(w, Qt::Key_Return);
      return true;
    });
    QCOMPARE(window.Run(), MonthResultChoice::EndGame);
    QVERIFY(!nextShown);
    QVERIFY(endShown);
    QCOMPARE(window.windowTitle(), QStringLiteral("12月の結果"));
    last.Stop();
    // The next month of another game offers "次の月" to Enter again.
    window.Fill(Example(1), false);
    // The same window has just had its other button as the default, so this shows that Fill moves
    // the default back as well as the visibility.
    ModalDriver again;
    again.Add([](QWidget* w) {
      QTest::keyClick(w, Qt::Key_Return);
      return true;
    });
    QCOMPARE(window.Run(), MonthResultChoice::NextMonth);
  }

  void theGameResult_data() {
    // The totals are in player order, human first, while the expected strings are in the order of
    // the rows, best first. Tied players share a placing and keep their player order: -10, 60, 60
    // gives places 1, 1 and 3, with the human last. When all three tie there are no placings, just
    // one "引き分け" and three scores.
    QTest::addColumn<QList<int>>("totals");
    QTest::addColumn<QStringList>("shown");  // placing, name, score of rows 0..2
    QTest::newRow("all different")
        << QList<int>{120, -50, -70}
        << QStringList{"１着：", "人間",   "120点",  "２着：", "弥次郎兵衛",
                       "-50点",  "３着：", "喜多八", "-70点"};
    QTest::newRow("top two tie") << QList<int>{-10, 60, 60}
                                 << QStringList{"１着：", "弥次郎兵衛", "60点", "１着：", "喜多八",
                                                "60点",   "３着：",     "人間", "-10点"};
    QTest::newRow("bottom two tie")
        << QList<int>{30, -15, -15}
        << QStringList{"１着：", "人間",   "30点",   "２着：", "弥次郎兵衛",
                       "-15点",  "２着：", "喜多八", "-15点"};
    QTest::newRow("all tie") << QList<int>{0, 0, 0}
                             << QStringList{"", "引き分け", "0点", "", "", "0点", "", "", "0点"};
  }
  void theGameResult() {
    QFETCH(QList<int>, totals);
    QFETCH(QStringList, shown);
    GameResult window(nullptr);
    // The casts are needed because braces do not allow an int variable to be narrowed to 16 bits.
    window.Fill(MakeGameResultRows({static_cast<std::int16_t>(totals[0]),
                                    static_cast<std::int16_t>(totals[1]),
                                    static_cast<std::int16_t>(totals[2])}));
    // Row i takes the strings 3i to 3i + 2, so row 1 has its placing at 3, its name at 4 and its
    // score at 5.
    for (int i = 0; i < 3; ++i) {
      QCOMPARE(TextOf(Find(&window, QStringLiteral("Label1_%1").arg(i))), shown[3 * i]);
      QCOMPARE(TextOf(Find(&window, QStringLiteral("Player%1").arg(i))), shown[3 * i + 1]);
      QCOMPARE(TextOf(Find(&window, QStringLiteral("Score%1").arg(i))), shown[3 * i + 2]);
    }

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("このゲームの結果"));
    QVERIFY(!window.windowIcon().isNull());
    QCOMPARE(window.size(), QSize(240, 130));
    const QRect frame = window.frameGeometry();
    QCOMPARE(frame.topLeft(), QPoint((1280 - frame.width()) / 2, (1024 - frame.height()) / 2));
    QCOMPARE(window.palette().color(QPalette::Window), kResultColor);
    std::vector<std::pair<QString, QRect>> places{{"Command1", QRect(20, 90, 70, 25)},
                                                  {"Command2", QRect(105, 90, 110, 25)}};
    for (int i = 0; i < 3; ++i) {
      places.push_back({QStringLiteral("Label1_%1").arg(i), QRect(15, 15 + 20 * i, 55, 15)});
      places.push_back({QStringLiteral("Player%1").arg(i), QRect(70, 15 + 20 * i, 85, 15)});
      places.push_back({QStringLiteral("Score%1").arg(i), QRect(155, 15 + 20 * i, 80, 15)});
    }
    CheckPlaces(&window, places);
    QCOMPARE(Find(&window, "Label1_0")->font().family(), QStringLiteral("ＭＳ ゴシック"));
    QCOMPARE(PointsOf(&window, "Label1_0"), 12);
    QCOMPARE(PointsOf(&window, "Player0"), 11);
    QCOMPARE(TextOf(Find(&window, "Command1")), QStringLiteral("O.K."));
    QCOMPARE(TextOf(Find(&window, "Command2")), QStringLiteral("記録室を見る"));
    QVERIFY(Find(&window, "Command1")->font().bold());
    QVERIFY(!Find(&window, "Command2")->font().bold());
    QVERIFY(!window.close());
    // Closing is refused, so the window is hidden directly. It must be off the screen before Run
    // shows it again as a modal one.
    window.hide();

    ModalDriver driver;
    driver.Add([](QWidget* w) {
      Find<QPushButton>(w, "Command2")->click();
      return true;
    });
    QCOMPARE(window.Run(), GameResultChoice::RecordRoom);
    driver.Stop();

    // Enter presses "O.K."; a window it leaves open is ended by "記録室を見る".
    ModalDriver enter;
    // As long as Enter works, the step runs once. If it comes back, the other button ends the
    // window and Run returns RecordRoom, which fails the comparison.
    bool entered = false;
    enter.Add([&entered](QWidget* w) {
      if (entered) {
        Find<QPushButton>(w, "Command2")->click();
        return true;
      }
      entered = true;
      QTest::keyClick(w, Qt::Key_Return);
      return true;
    });
    QCOMPARE(window.Run(), GameResultChoice::Ok);
  }

  void theRecordsWindowBeforeAnyRecord() {
    DataDir dir;
    RecordRoom room(nullptr, dir.Path());
    room.FillRecordRoom();
    QCOMPARE(room.windowTitle(), QStringLiteral("記録室"));
    QVERIFY(!room.windowIcon().isNull());
    QCOMPARE(room.size(), QSize(730, 440));
    QVERIFY(room.windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(room.palette().color(QPalette::Window), kResultColor);
    for (const char* column : {"myTyakujunCount", "com1TyakujunCount", "com2TyakujunCount"}) {
      // Row 3 is the winning rate, the only row with a percent sign. With no games played it has
      // to read 0％, so the division by the number of games must not be reached with zero.
      for (int r = 0; r < 9; ++r)
        QCOMPARE(TextOf(Find(&room, QStringLiteral("%1%2").arg(column).arg(r))),
                 r == 3 ? QStringLiteral("0％") : QStringLiteral("0"));
    }
    for (int k = 0; k < 16; ++k)
      QCOMPARE(TextOf(Find(&room, QStringLiteral("com2DekiyakuCount%1").arg(k))),
               QStringLiteral("0 / 0"));
    // Looking at the records must not create the file.
    QVERIFY(!dir.Exists("Record"));

    const std::vector<std::pair<QString, QString>> captions{
        {"Label1_3", "勝率  "},        {"Label1_4", "合計得点"},  {"Label1_7", "1ｹﾞｰﾑの最高点"},
        {"PlayerName1", "弥次郎兵衛"}, {"PlayerName3", "人間  "}, {"YakuName2", "松桐坊主"},
        {"YakuName15", "桐シマ"},      {"Command2", "記録消去"},  {"Command1", "閉じる"}};
    for (const auto& [name, caption] : captions) QCOMPARE(TextOf(Find(&room, name)), caption);
    // Each row is named as the rule window's check box of the same number.
    for (int k = 0; k < kDekiyakuKinds; ++k) {
      // A string_view need not end in a null character, so its length is passed along with the
      // pointer.
      const std::string_view caption = DekiyakuCaption(k);
      QCOMPARE(TextOf(Find(&room, QStringLiteral("YakuName%1").arg(k))),
               QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
    }
    // These are samples from each group of labels, mostly first and last ones. Geometry is
    // compared as it was set, even where a widget reaches past the window's edge, as Line1 does:
    // it ends at 501 in a window 440 high.
    CheckPlaces(&room, {{"PlayerName2", QRect(290, 10, 85, 25)},
                        {"Label1_0", QRect(10, 30, 105, 15)},
                        {"Label1_4", QRect(15, 120, 105, 15)},
                        {"Label1_8", QRect(10, 220, 105, 15)},
                        {"myTyakujunCount0", QRect(120, 30, 85, 15)},
                        {"com1TyakujunCount4", QRect(205, 120, 85, 15)},
                        {"com2TyakujunCount8", QRect(290, 220, 85, 15)},
                        {"Line1", QRect(385, 10, 1, 491)},
                        {"PlayerName5", QRect(650, 10, 90, 15)},
                        {"YakuName15", QRect(400, 365, 75, 15)},
                        {"myDekiyakuCount0", QRect(475, 35, 80, 15)},
                        {"com2DekiyakuCount15", QRect(635, 365, 80, 15)},
                        {"Command2", QRect(540, 400, 75, 25)},
                        {"Command1", QRect(625, 400, 75, 25)}});
    QCOMPARE(PointsOf(&room, "myTyakujunCount0"), 11);
    QCOMPARE(PointsOf(&room, "Label1_5"), 10);
    QCOMPARE(PointsOf(&room, "myDekiyakuCount0"), 10);
    QVERIFY(!Find(&room, "myDekiyakuCount0")->font().bold());
  }

  // The widest values a record can hold are shown whole, and a later fill with small values
  // takes the designed sizes again.
  void theRecordsWindowShowsEveryValueWhole_data() {
    // The two values are the limits of a signed 16-bit field, which is what the records hold.
    QTest::addColumn<int>("value");
    QTest::newRow("largest") << 32767;
    QTest::newRow("smallest") << -32768;
  }
  void theRecordsWindowShowsEveryValueWhole() {
    QFETCH(int, value);
    DataDir dir;
    RecordFileRecords records{};
    for (RecordFileRecord& r : records) {
      const auto v = static_cast<std::int16_t>(value);
      r.TyakujunCount.fill(v);
      r.TotalScore = v;
      r.HighLow.fill(v);
      r.DekiyakuMade.fill(v);
      r.DekiyakuTuki.fill(v);
    }
    QVERIFY(WriteRecord(RecordFilePath(dir.Path()), kRecordFileLength, 1, EncodeRecords(records)));
    RecordRoom room(nullptr, dir.Path());
    room.FillRecordRoom();
    const QString n = QString::number(value);
    // Names are collected instead of failing at the first one, so that a failure lists every label
    // that is too narrow.
    QStringList clipped;
    for (const char* column : {"myTyakujunCount", "com1TyakujunCount", "com2TyakujunCount"}) {
      for (int r = 0; r < 9; ++r) {
        auto* label = Find<QLabel>(&room, QStringLiteral("%1%2").arg(column).arg(r));
        // The rate is worked out from the counts and not stored, so its text is not compared with
        // the value, but its width is still checked below.
        if (r != 3) QCOMPARE(label->text(), n);
        if (QFontMetrics(label->font()).horizontalAdvance(label->text()) >
            label->contentsRect().width())
          clipped << label->objectName();
      }
    }
    for (const char* column : {"myDekiyakuCount", "com1DekiyakuCount", "com2DekiyakuCount"}) {
      for (int k = 0; k < 16; ++k) {
        auto* label = Find<QLabel>(&room, QStringLiteral("%1%2").arg(column).arg(k));
        QCOMPARE(label->text(), n + QStringLiteral(" / ") + n);
        if (QFontMetrics(label->font()).horizontalAdvance(label->text()) >
            label->contentsRect().width())
          clipped << label->objectName();
        // The text has to fit inside the designed 80 by 15; widening the label is not an accepted
        // way to make "-32768 / -32768" fit.
        QCOMPARE(label->geometry().size(), QSize(80, 15));
      }
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral(", "))));

    // The same window is filled again, now without a file, so a font that was made smaller for the
    // wide values must return to its designed size.
    QVERIFY(RemoveFile(RecordFilePath(dir.Path())));
    room.FillRecordRoom();
    QCOMPARE(PointsOf(&room, "myTyakujunCount0"), 11);
    QCOMPARE(PointsOf(&room, "com2DekiyakuCount15"), 10);
  }

  // A "Record" that cannot be read is reported, and the window shows zeros, not garbage.
  void anUnreadableRecordFileIsReported() {
    DataDir dir;
    // A folder with the file's name makes the read fail for every user, whereas taking away read
    // permission would not stop a privileged one.
    QVERIFY(QDir(dir.FilePath("")).mkdir(QStringLiteral("Record")));
    // The driver must be in place before the fill, whose message would otherwise wait for an
    // answer that never comes.
    ModalDriver driver;
    driver.AnswerMessages(QStringLiteral("OK"));
    RecordRoom room(nullptr, dir.Path());
    room.FillRecordRoom();
    QCOMPARE(driver.Messages().size(), std::size_t{1});
    QCOMPARE(driver.Messages()[0].title, QStringLiteral("エラー"));
    // Only the fixed first line is compared; what follows the line break is left open.
    QVERIFY(driver.Messages()[0].text.startsWith(QStringLiteral("記録を読み込めませんでした。\n")));
    QCOMPARE(TextOf(Find(&room, "myTyakujunCount0")), QStringLiteral("0"));
    QCOMPARE(TextOf(Find(&room, "com2TyakujunCount3")), QStringLiteral("0％"));
  }

  void theRecordsWindowShowsAndErasesTheRecords() {
    DataDir dir;
    RecordFileRecords records{};
    // The fourth count has no row of its own but does enter the rate: 1 first place out of 1 + 0 +
    // 0 + 1 games is 50％. The second record has 1 out of 3, shown as 33％.
    records[0].TyakujunCount = {1, 0, 0, 1};
    records[0].TotalScore = -30;
    records[0].HighLow = {122, -134, 40, -70};
    records[1].TyakujunCount = {1, 1, 1, 0};
    // Index 3 of the third record ends up in the label "com2DekiyakuCount3" as "3 / 24", the times
    // made before the slash.
    records[2].DekiyakuMade[3] = 3;
    records[2].DekiyakuTuki[3] = 24;
    const RecordFileBytes bytes = EncodeRecords(records);
    QVERIFY(WriteRecord(RecordFilePath(dir.Path()), kRecordFileLength, 1, bytes));

    ModalDriver driver;
    std::vector<SeenMessage> seen;
    // Problems are noted here and checked after the window has closed, because QVERIFY returns no
    // value and so cannot be used in a step that returns a bool.
    QStringList problems;
    QString answer = QStringLiteral("キャンセル");
    // One step serves both the records window and the message box it opens. The number of boxes
    // seen so far tells the stage: at 0 the texts are checked and the erase is cancelled, at 1 it
    // is confirmed.
    driver.Add([&](QWidget* w) {
      if (auto* box = qobject_cast<QMessageBox*>(w)) {
        seen.push_back(Describe(box));
        ClickButton(box, answer);
        return true;
      }
      if (w->objectName() != QLatin1String("RecordRoom")) return false;
      if (seen.empty()) {
        const QStringList mine{"1", "0", "0", "50％", "-30", "122", "-134", "40", "-70"};
        for (int r = 0; r < 9; ++r)
          if (TextOf(Find(w, QStringLiteral("myTyakujunCount%1").arg(r))) != mine[r])
            problems << QStringLiteral("row %1").arg(r);
        if (TextOf(Find(w, "com1TyakujunCount3")) != QStringLiteral("33％"))
          problems << QStringLiteral("rate");
        if (TextOf(Find(w, "com2DekiyakuCount3")) != QStringLiteral("3 / 24"))
          problems << QStringLiteral("dekiyaku count");
        Find<QPushButton>(w, "Command2")->click();  // asked, and cancelled
      } else if (seen.size() == 1) {
        // The answer has to be changed before the click, because the box opens and is answered
        // while the click is still being handled.
        answer = QStringLiteral("OK");
        Find<QPushButton>(w, "Command2")->click();
      }
      return true;
    });
    // This returns only when the records window has closed. Nothing in the step presses "閉じる", so
    // it is the confirmed erase that ends it.
    ShowRecordRoom(nullptr, dir.Path());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
    QCOMPARE(seen.size(), std::size_t{2});
    QCOMPARE(seen[0].title, QStringLiteral("注意"));
    QCOMPARE(seen[0].text, QStringLiteral("記録をすべて消去します。\nよろしいですか？"));
    QCOMPARE(seen[0].defaultButton, QStringLiteral("キャンセル"));
    QCOMPARE(seen[0].icon, QMessageBox::NoIcon);
    // The cancelled erase left the file; the confirmed one removed it and closed the window.
    QVERIFY(!dir.Exists("Record"));
  }
};

QTEST_MAIN(ResultWindowsTest)
#include "result_windows_test.moc"
