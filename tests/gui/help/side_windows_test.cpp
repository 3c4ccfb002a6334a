// The windows beside the table (遊び方, 役の進み, 対局の記録): where they open for screens of
// several sizes, that they come back where the player left them and at the size given, and that
// Escape and Ctrl+W close them.
#include <QAction>
#include <QSettings>
#include <QtTest>
#include <vector>

#include "support/gui_support.h"
#include "windows/help/help_window.h"
#include "windows/help/play_log_window.h"
#include "windows/help/side_window_place.h"
#include "windows/help/yaku_progress_window.h"
#include "windows/main/game_guide.h"
#include "windows/main/main_window.h"
#include "windows/main/startup.h"
#include "windows/shared/window_support.h"

using namespace yamagara;
using namespace yamagara::testing;

namespace {

// The table's parts where a main window's table starts at `origin`, at 100 %.
std::vector<BusyPart> BusyAt(QPoint origin) {
  // The parts come as a local copy in the table's own coordinates. Moving each by `origin` puts
  // them in the coordinates of the screen and main rectangles, and leaves their weights as they
  // were.
  std::vector<BusyPart> busy = TableBusyParts();
  for (BusyPart& part : busy) part.Area.translate(origin);
  return busy;
}

// A failed check here leaves only this helper, not the test that called it, so callers go on to
// check the window themselves.
void Trigger(MainWindow& form, const char* action) {
  auto* a = form.findChild<QAction*>(QLatin1String(action));
  QVERIFY2(a, action);
  a->trigger();
}

// Any name other than the first two gets the play log's window, so a further side window needs its
// own branch here.
QWidget* Opened(MainWindow& form, const char* which) {
  GameGuide& guide = form.Guide();
  if (qstrcmp(which, "mnuHowToPlay") == 0) return guide.HelpWindowShown();
  if (qstrcmp(which, "mnuYakuProgress") == 0) return guide.YakuProgressWindowShown();
  return guide.PlayLogWindowShown();
}

}  // namespace

// Each `_data` slot fills the table for the test of the same name, which runs once per row. The
// placement tests work on bare rectangles; the later ones start the whole program and read the
// windows' real geometry.
class SideWindowsTest : public QObject {
  Q_OBJECT

 public:
  // Wide enough for 役の進み beside the main window, not for 遊び方.
  static void initMain() { UseScreen(2200, 1200); }

 private slots:
  void initTestCase() { InstallFontSubstitutions(); }

  // Rectangles are x, y, width, height. In the first row the main window ends at 780 + 1000 =
  // 1780, leaving 780 of the screen's 2560 for a frame 380 wide.
  void besideWhereTheScreenHasRoom_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("expected");
    QTest::addColumn<QList<QRect>>("taken");  // windows already beside it
    QTest::newRow("to the right") << QRect(0, 0, 2560, 1440) << QRect(780, 10, 1000, 720)
                                  << QSize(380, 560) << QPoint(1780, 10) << QList<QRect>{};
    // Only 1920 - 1900 = 20 is left on the right, so the frame ends where the main window begins:
    // 900 - 720 = 180.
    QTest::newRow("to the left, the main window at the right edge")
        << QRect(0, 0, 1920, 1080) << QRect(900, 10, 1000, 720) << QSize(720, 600)
        << QPoint(180, 10) << QList<QRect>{};
    // Each side has 140 for a frame 900 wide. Below, it starts at 10 + 720 = 730 and ends at 1150,
    // within 1440.
    QTest::newRow("below, with no room at the sides")
        << QRect(0, 0, 1280, 1440) << QRect(140, 10, 1000, 720) << QSize(900, 420)
        << QPoint(140, 730) << QList<QRect>{};
    // Below the main window only 1440 - 1420 = 20 is left, so the frame goes above it: 700 - 420 =
    // 280.
    QTest::newRow("above, the main window low on the screen")
        << QRect(0, 0, 1280, 1440) << QRect(140, 700, 1000, 720) << QSize(900, 420)
        << QPoint(140, 280) << QList<QRect>{};
    // Level with the main window it would end at 300 + 700 = 1000 on a screen 800 high, so its top
    // becomes 800 - 700 = 100.
    QTest::newRow("to the right, pulled up to stay on the screen")
        << QRect(0, 0, 1920, 800) << QRect(100, 300, 1000, 480) << QSize(600, 700)
        << QPoint(1100, 100) << QList<QRect>{};
    // The screen starts at x = 1920, so its right edge is 4480 and not 2560; a placement that
    // measured from 0 would find no room here.
    QTest::newRow("on a second screen to the right of the first")
        << QRect(1920, 0, 2560, 1440) << QRect(2700, 10, 1000, 720) << QSize(380, 560)
        << QPoint(3700, 10) << QList<QRect>{};
    // The window already there ends at 10 + 560 = 570, and a second of that height ends at 1130,
    // still on the screen.
    QTest::newRow("below the one already to the right")
        << QRect(0, 0, 2560, 1440) << QRect(780, 10, 1000, 720) << QSize(380, 560)
        << QPoint(1780, 570) << QList<QRect>{QRect(1780, 10, 380, 560)};
    // Below the taken window the frame would run from 1010 to 1570, past 1440, so it goes left:
    // 780 - 380 = 400.
    QTest::newRow("to the left, the right side full")
        << QRect(0, 0, 2560, 1440) << QRect(780, 10, 1000, 720) << QSize(380, 560)
        << QPoint(400, 10) << QList<QRect>{QRect(1780, 10, 380, 1000)};
  }

  void besideWhereTheScreenHasRoom() {
    QFETCH(QRect, screen);
    QFETCH(QRect, main);
    QFETCH(QSize, frame);
    QFETCH(QPoint, expected);
    QFETCH(QList<QRect>, taken);
    const QPoint placed =
        SideWindowPlace(main, frame, screen, BusyAt(main.topLeft()), {taken.begin(), taken.end()});
    QCOMPARE(placed, expected);
    // Rectangles that merely touch do not intersect: a main window from 780, 1000 wide, has 1779
    // as its last column, so a frame at 1780 passes.
    const QRect window(placed, frame);
    QVERIFY(screen.contains(window));
    QVERIFY(!window.intersects(main));
    for (const QRect& t : taken) QVERIFY(!window.intersects(t));
  }

  // No room beside: over the main window, clear of the field, the stock and the human's hand,
  // and on the screen.
  void overTheTablesQuietestPart_data() {
    // There is no expected point here: the test checks what must hold of the place, not the exact
    // spot. In the first row the sides have 140 each for a width of 380, and below there is 269
    // for a height of 560.
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QSize>("frame");
    QTest::newRow("役の進み at 1280 x 1024")
        << QRect(0, 0, 1280, 1024) << QRect(140, 10, 1000, 745) << QSize(380, 560);
    QTest::newRow("遊び方 at 1024 x 768")
        << QRect(0, 0, 1024, 768) << QRect(12, 0, 1000, 745) << QSize(460, 600);
    QTest::newRow("対局の記録, the main window off to the left")
        << QRect(0, 0, 1366, 768) << QRect(-200, 0, 1000, 745) << QSize(500, 420);
  }

  void overTheTablesQuietestPart() {
    QFETCH(QRect, screen);
    QFETCH(QRect, main);
    QFETCH(QSize, frame);
    // The table starts inside the main window's frame, so the busy parts are moved by this offset
    // too: in the first row to 143, 35.
    const QPoint table = main.topLeft() + QPoint(3, 25);
    const QRect window(SideWindowPlace(main, frame, screen, BusyAt(table)), frame);
    QVERIFY(screen.contains(window));
    // Only parts of weight 3 must stay uncovered; the window may lie over lighter ones. A failure
    // prints the part's position and size.
    for (const BusyPart& part : BusyAt(table))
      if (part.Weight == 3)
        QVERIFY2(!window.intersects(part.Area), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                               .arg(part.Area.x())
                                                               .arg(part.Area.y())
                                                               .arg(part.Area.width())
                                                               .arg(part.Area.height())));
  }

  void aKeptPlaceIsUsedOnlyWhereItCanBeTakenHoldOf() {
    const QRect screen(0, 0, 1920, 1080);
    QVERIFY(KeptPlaceUsable(QRect(100, 100, 400, 500), screen));
    // A piece 220 wide and 180 high is still on the screen, against a strip 20 wide in the next
    // case.
    QVERIFY(KeptPlaceUsable(QRect(1700, 900, 400, 500), screen));   // mostly off, its top on
    QVERIFY(!KeptPlaceUsable(QRect(1900, 100, 400, 500), screen));  // a sliver left
    QVERIFY(!KeptPlaceUsable(QRect(100, -40, 400, 500), screen));   // its title bar off the top
    QVERIFY(!KeptPlaceUsable(QRect(3000, 100, 400, 500), screen));  // a screen no longer there
    QVERIFY(!KeptPlaceUsable(QRect(0, 0, 2400, 500), screen));      // larger than the screen
    QVERIFY(!KeptPlaceUsable(QRect(), screen));
  }

  // `command` is the action's object name, used both to trigger it and to find its window.
  // `opensAt` picks the check of the first place, and `closeKey` is pressed with Ctrl when it is
  // W.
  void theWindowsStayWhereThePlayerLeavesThem_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("opensAt");
    QTest::addColumn<int>("closeKey");
    QTest::newRow("役の進み, Escape") << "mnuYakuProgress"
                                      << "right" << int(Qt::Key_Escape);
    QTest::newRow("対局の記録, Ctrl+W") << "mnuPlayLog"
                                        << "below" << int(Qt::Key_W);
    QTest::newRow("遊び方, Escape") << "mnuHowToPlay"
                                    << "over" << int(Qt::Key_Escape);
  }

  void theWindowsStayWhereThePlayerLeavesThem() {
    QFETCH(QString, command);
    QFETCH(QString, opensAt);
    QFETCH(int, closeKey);
    // This keeps the bytes alive for the whole test, since `constData()` only points into them.
    const QByteArray action = command.toLatin1();
    // The folder and `left` stand outside the block because both runs need them; the block's end
    // destroys the first program before the second starts.
    DataDir dir;
    QRect left;
    {
      auto program = StartIn(dir);
      MainWindow& form = program->Window();
      QVERIFY(QTest::qWaitForWindowExposed(&form));
      Trigger(form, action.constData());
      QWidget* window = Opened(form, action.constData());
      QVERIFY(window && window->isVisible());
      QVERIFY(QTest::qWaitForWindowExposed(window));
      const QRect main = form.frameGeometry();
      const QRect placed = window->frameGeometry();
      const QRect screen = form.screen()->availableGeometry();
      QVERIFY(screen.contains(placed));
      if (opensAt == QLatin1String("right")) {
        // `QRect::right()` is the last column inside the rectangle, so the first free one is one
        // further; `bottom()` works the same way below.
        QCOMPARE(placed.topLeft(), QPoint(main.right() + 1, main.top()));
      } else if (opensAt == QLatin1String("below")) {
        QCOMPARE(placed.topLeft(), QPoint(main.left(), main.bottom() + 1));
      } else {
        // Too wide for either side: over the computers' side of the table, clear of the stock.
        QVERIFY(main.contains(placed.center()));
        QVERIFY(placed.center().x() > main.center().x());
        auto* stock = form.Table()->Yamafuda();
        // The stock's own corner is mapped to the screen because `placed` is in screen
        // coordinates.
        QVERIFY(!placed.intersects(QRect(stock->mapToGlobal(QPoint()), stock->size())));
      }

      // The player moves it and makes it larger; the keys close it.
      left = QRect(QPoint(60, 90), window->size() + QSize(40, 30));
      window->resize(left.size());
      window->move(left.topLeft());
      // The window system may carry out a move late, so this waits for it before the key closes
      // the window.
      QTRY_COMPARE(window->pos(), left.topLeft());
      QTest::keyClick(window, Qt::Key(closeKey),
                      closeKey == Qt::Key_W ? Qt::ControlModifier : Qt::NoModifier);
      QVERIFY(!window->isVisible());

      // Opened again in the same run, it comes back there.
      Trigger(form, action.constData());
      // The same pointer is used after closing, so closing must hide the window and not delete it.
      QVERIFY(window->isVisible());
      QCOMPARE(window->pos(), left.topLeft());
      QCOMPARE(window->size(), left.size());
      window->close();
    }
    // And in the next run, from the settings file.
    auto program = StartIn(dir);
    MainWindow& form = program->Window();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Trigger(form, action.constData());
    QWidget* window = Opened(form, action.constData());
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->pos(), left.topLeft());
    QCOMPARE(window->size(), left.size());
    window->close();
  }

  // A place the file cannot give (a hand-edited number, a screen gone) opens the window beside
  // the table again.
  void aPlaceNotToBeHadOpensBesideTheTable_data() {
    // Both are text so that a row can hold something that is no number, as a hand-edited file
    // might.
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("width");
    QTest::newRow("not a number") << "abc"
                                  << "380";
    QTest::newRow("off every screen") << "9000"
                                      << "380";
    QTest::newRow("no width") << "100"
                              << "0";
  }

  void aPlaceNotToBeHadOpensBesideTheTable() {
    QFETCH(QString, x);
    QFETCH(QString, width);
    {
      // The block ends before the program starts because the `QSettings` destructor writes out
      // what is pending. The y and height are the same in all rows; only x and width vary.
      QSettings s(QStringLiteral("yamagara"), QStringLiteral("yamagara"));
      s.setValue(QStringLiteral("windows/yakuProgress/x"), x);
      s.setValue(QStringLiteral("windows/yakuProgress/y"), 50);
      s.setValue(QStringLiteral("windows/yakuProgress/width"), width);
      s.setValue(QStringLiteral("windows/yakuProgress/height"), 400);
    }
    DataDir dir;
    auto program = StartIn(dir);
    MainWindow& form = program->Window();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Trigger(form, "mnuYakuProgress");
    QWidget* window = form.Guide().YakuProgressWindowShown();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->frameGeometry().left(), form.frameGeometry().right() + 1);
    // In the row with a stored width of 0, the 380 cannot have come from the file: it is the size
    // the window opens with by itself.
    QCOMPARE(window->width(), 380);
    window->close();
  }
};

// The generated `main()` calls `initMain()` before it creates the application, so the screen is
// chosen in time. The moc file is included below because the `Q_OBJECT` class is defined in this
// source file.
QTEST_MAIN(SideWindowsTest)
#include "side_windows_test.moc"
