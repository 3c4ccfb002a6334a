// The version window: its product line, our own notice and contact lines fitting their labels,
// and "O.K." as the only way out.
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "support/gui_support.h"
#include "windows/dialogs/settings_windows.h"
#include "windows/dialogs/ver_info_window.h"
#include "windows/shared/window_support.h"

using namespace yamagara;
using namespace yamagara::testing;

// Each test opens its own window through WhileOpen and makes its checks in the callback, because
// OpenVerInfo returns only once the window has closed.
class VerInfoTest : public QObject {
  Q_OBJECT

 public:
  // QTEST_MAIN calls this before it builds the application object, so the screen is set up before
  // any widget or font exists.
  static void initMain() { UseScreen(1280, 1024); }

 private:
  // The handler must be in place before OpenVerInfo blocks. A failed check in `act` returns from
  // the callback alone, so control still comes back here to close the window.
  void WhileOpen(const std::function<void(VerInfo*)>& act) {
    ModalDriver driver;
    bool done = false;
    driver.Add([&](QWidget* w) {
      auto* window = qobject_cast<VerInfo*>(w);
      if (!window || done) return false;
      // Set before `act` runs: if the window is offered again while `act` processes events, the
      // handler declines it.
      done = true;
      act(window);
      if (window->isVisible()) window->done(0);  // a failed check must not leave it open
      return true;
    });
    QWidget main;
    OpenVerInfo(&main);
    QVERIFY(done);
  }

 private slots:
  void initTestCase() { InstallFontSubstitutions(); }

  void showsTheProductLineUntilOk() {
    bool closedByOk = false;
    WhileOpen([&](VerInfo* w) {
      QVERIFY(w->isModal());
      QCOMPARE(w->windowTitle(), QStringLiteral("バージョン情報"));
      QCOMPARE(w->size(), QSize(245, 140));
      QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
      QCOMPARE(Find<QLabel>(w, QStringLiteral("Label1"))->text(),
               QStringLiteral("ヤマガラ for win   Ver 1.0"));
      QTest::keyClick(w, Qt::Key_Escape);
      QVERIFY(!w->close());
      // Lets a close that was merely queued take effect before visibility is checked.
      QCoreApplication::processEvents();
      QVERIFY(w->isVisible());
      // The fallback done(0) in WhileOpen emits rejected, not accepted, so the flag proves that
      // the button itself closed the window.
      connect(w, &QDialog::accepted, [&] { closedByOk = true; });
      Find<QPushButton>(w, QStringLiteral("Command1"))->click();
    });
    QVERIFY(closedByOk);
  }

  // Places are x, y, width, height within the window. Label2 spans y 40 to 60 and Label4 starts at
  // 55, so their boxes overlap by 5 pixels.
  void layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<int>("points");
    QTest::newRow("Label1") << "Label1" << QRect(30, 15, 180, 25) << 12;
    QTest::newRow("Label2") << "Label2" << QRect(50, 40, 155, 20) << 9;
    QTest::newRow("Label4") << "Label4" << QRect(40, 55, 155, 20) << 9;
    QTest::newRow("Label3") << "Label3" << QRect(40, 78, 170, 15) << 11;
    QTest::newRow("Command1") << "Command1" << QRect(85, 103, 75, 25) << 11;
  }
  void layout() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(int, points);
    WhileOpen([&](VerInfo* w) {
      QWidget* c = Find<QWidget>(w, name);
      QCOMPARE(c->geometry(), place);
      QCOMPARE(c->font().pointSize(), points);
      Find<QPushButton>(w, QStringLiteral("Command1"))->click();
    });
  }

  // Our own lines: the licence and where the source lives, each on one line of its label.
  void ownLinesSayTheLicenceAndTheSourceAndFit() {
    WhileOpen([&](VerInfo* w) {
      QStringList all;
      for (const char* name : {"Label2", "Label4", "Label3"}) {
        auto* label = Find<QLabel>(w, QString::fromLatin1(name));
        QVERIFY(!label->text().isEmpty());
        // Measures the text as a single line in the label's own font; for Label3 the limit is the
        // 170 pixels checked in layout.
        QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width(),
                 name);
        all << label->text();
      }
      // The lines are joined so that either word may stand in whichever label holds it.
      QVERIFY(all.join(' ').contains(QStringLiteral("MIT")));
      QVERIFY(all.join(' ').contains(QStringLiteral("リポジトリ")));
      Find<QPushButton>(w, QStringLiteral("Command1"))->click();
    });
  }
};

QTEST_MAIN(VerInfoTest)
#include "ver_info_test.moc"
