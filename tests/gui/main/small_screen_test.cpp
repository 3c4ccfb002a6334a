// Start-up on a screen one pixel too narrow for the table at its smallest size (75 %, 750 pixels
// wide): the apology, and nothing else.
#include <QtTest>

#include "support/gui_support.h"
#include "windows/main/startup.h"
#include "windows/shared/window_support.h"

using namespace yamagara;
using namespace yamagara::testing;

class SmallScreenTest : public QObject {
  Q_OBJECT

 public:
  static void initMain() { UseScreen(749, 680, 1.0, 0); }

 private slots:
  void theGameApologisesAndEnds() {
    InstallFontSubstitutions();
    DataDir dir;
    ModalDriver driver;
    driver.AnswerMessages(QStringLiteral("OK"));
    QVERIFY(!StartIn(dir));
    QCOMPARE(driver.Messages().size(), std::size_t{1});
    const SeenMessage& m = driver.Messages()[0];
    QCOMPARE(m.title, QStringLiteral("謝罪"));
    QCOMPARE(m.text,
             QStringLiteral("大変申し訳ありませんが、画面の解像度は\n1024*768以上にしてください"));
    QCOMPARE(m.buttons, std::vector<QString>{QStringLiteral("OK")});
    // Nothing is written before the screen is found wanting.
    QVERIFY(!dir.Exists("Progress"));
    QVERIFY(!dir.Exists("test.lock"));
  }
};

QTEST_MAIN(SmallScreenTest)
#include "small_screen_test.moc"
