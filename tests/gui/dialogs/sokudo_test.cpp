// The display speed window, run at 120 dpi (a pixel 12 twentieths of a point, 15 as designed) so
// that its fonts shrink as the layout rule says: the bar and its number, "O,K." changing the speed
// at once and recording it, "キャンセル" changing nothing, and the window closing only by its two
// buttons.
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <memory>

#include "files/record_file.h"
#include "files/rule_file.h"
#include "support/gui_support.h"
#include "windows/dialogs/settings_windows.h"
#include "windows/dialogs/sokudo_window.h"
#include "windows/shared/window_support.h"

using namespace yamagara;
using namespace yamagara::testing;
namespace fs = std::filesystem;

class SokudoTest : public QObject {
  Q_OBJECT

 public:
  static void initMain() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_FONT_DPI", "120");
  }

 private:
  // Opens the window at `speed` and runs `act` on it once it is up; `act` must close it.
  void WhileOpen(double& speed, const std::function<void(Sokudo*)>& act) {
    bool done = false;
    driver_->Add([&](QWidget* w) {
      auto* window = qobject_cast<Sokudo*>(w);
      if (!window || done) return false;
      done = true;
      act(window);
      if (window->isVisible()) window->done(0);  // a failed check must not leave it open
      return true;
    });
    OpenSokudo(main_.get(), dir_->Path(), speed);
    QVERIFY(done);
  }
  static QScrollBar* Bar(Sokudo* w) { return Find<QScrollBar>(w, QStringLiteral("HScroll1")); }
  static QString Shown(Sokudo* w) { return Find<QLabel>(w, QStringLiteral("Label3"))->text(); }
  static void Press(Sokudo* w, const char* name) {
    Find<QPushButton>(w, QString::fromLatin1(name))->click();
  }
  std::int16_t StoredSpeed() const {
    const QByteArray b = dir_->Read("Rule");
    return static_cast<std::int16_t>(static_cast<std::uint8_t>(b[78]) |
                                     (static_cast<std::uint8_t>(b[79]) << 8));
  }
  void WriteSpeed(std::int16_t hundredths) {
    RuleFileRecord r = DefaultRuleRecord(hundredths);
    r.Reserved = 0x2468;
    QVERIFY(WriteRecord(RuleFilePath(dir_->Path()), kRuleRecordLength, 1, EncodeRuleRecord(r)).ok);
  }

  std::unique_ptr<DataDir> dir_;
  std::unique_ptr<QWidget> main_;
  std::unique_ptr<ModalDriver> driver_;

 private slots:
  void initTestCase() { InstallFontSubstitutions(); }
  void init() {
    dir_ = std::make_unique<DataDir>();
    WriteSpeed(50);
    main_ = std::make_unique<QWidget>();
    driver_ = std::make_unique<ModalDriver>();
    driver_->AnswerMessages(QStringLiteral("OK"));
  }
  void cleanup() {
    fs::permissions(RuleFilePath(dir_->Path()), fs::perms::owner_read | fs::perms::owner_write,
                    fs::perm_options::add);
    driver_.reset();
    main_.reset();
    dir_.reset();
  }

  void opensAtTheCurrentSpeed_data() {
    QTest::addColumn<double>("speed");
    QTest::addColumn<int>("position");
    QTest::newRow("0.5 s") << 0.5 << 50;
    QTest::newRow("none") << 0.0 << 0;
    QTest::newRow("0.29 s") << 0.29 << 29;
    QTest::newRow("3 s") << 3.0 << 300;
    QTest::newRow("5 s, beyond the bar") << 5.0 << 300;
  }
  void opensAtTheCurrentSpeed() {
    QFETCH(double, speed);
    QFETCH(int, position);
    const double before = speed;
    WhileOpen(speed, [&](Sokudo* w) {
      QVERIFY(w->isModal());
      QCOMPARE(w->windowTitle(), QStringLiteral("表示速度の設定"));
      QCOMPARE(w->size(), QSize(260, 130));
      QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
      QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
      QCOMPARE(Bar(w)->value(), position);
      QCOMPARE(Bar(w)->minimum(), 0);
      QCOMPARE(Bar(w)->maximum(), 300);
      QCOMPARE(Shown(w), QString::number(position));
      Press(w, "Command2");
    });
    QCOMPARE(speed, before);
  }

  void theNumberFollowsTheBar() {
    double speed = 0.5;
    WhileOpen(speed, [&](Sokudo* w) {
      QScrollBar* bar = Bar(w);
      bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // an arrow: 1
      QCOMPARE(Shown(w), QStringLiteral("51"));
      bar->triggerAction(QAbstractSlider::SliderPageStepAdd);  // the track: 10
      QCOMPARE(Shown(w), QStringLiteral("61"));
      bar->triggerAction(QAbstractSlider::SliderPageStepSub);
      bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
      QCOMPARE(Shown(w), QStringLiteral("50"));
      bar->setSliderDown(true);  // dragging updates it on the way
      bar->setSliderPosition(137);
      QCOMPARE(Shown(w), QStringLiteral("137"));
      bar->setSliderDown(false);
      Press(w, "Command2");
    });
  }

  void okAtZeroTakesEffectAndSurvivesARestart() {
    double speed = 0.5;
    const QByteArray before = dir_->Read("Rule");
    WhileOpen(speed, [&](Sokudo* w) {
      Bar(w)->triggerAction(QAbstractSlider::SliderToMinimum);
      QCOMPARE(Shown(w), QStringLiteral("0"));
      Press(w, "Command1");
    });
    QCOMPARE(speed, 0.0);  // every wait is a multiple of it: no pacing at all
    QCOMPARE(StoredSpeed(), 0);
    QCOMPARE(LoadDisplaySpeed(dir_->Path()), std::optional<double>(0.0));
    const QByteArray after = dir_->Read("Rule");
    QCOMPARE(after.left(78), before.left(78));  // the rules and Reserved stay as they were
    QVERIFY(driver_->Messages().empty());
  }

  void okStoresHundredths() {
    double speed = 0.5;
    WhileOpen(speed, [&](Sokudo* w) {
      Bar(w)->setValue(29);
      Press(w, "Command1");
    });
    QCOMPARE(speed, 0.29);
    QCOMPARE(StoredSpeed(), 29);
  }

  void cancelAt300ChangesNothing() {
    double speed = 0.5;
    const QByteArray before = dir_->Read("Rule");
    WhileOpen(speed, [&](Sokudo* w) {
      Bar(w)->triggerAction(QAbstractSlider::SliderToMaximum);
      QCOMPARE(Shown(w), QStringLiteral("300"));
      Press(w, "Command2");
    });
    QCOMPARE(speed, 0.5);
    QCOMPARE(dir_->Read("Rule"), before);
  }

  // By keyboard: Enter presses the focused button, Tab reaches the bar, and the bar's keys move
  // it (one step of 1, a page of 10, the two ends).
  void enterPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<double>("speedAfter");
    QTest::newRow("O,K.") << "Command1" << 0.49;
    QTest::newRow("キャンセル") << "Command2" << 0.5;
  }
  void enterPressesTheFocusedButton() {
    QFETCH(QString, button);
    QFETCH(double, speedAfter);
    double speed = 0.5;
    WhileOpen(speed, [&](Sokudo* w) {
      Bar(w)->triggerAction(QAbstractSlider::SliderSingleStepSub);
      auto* b = Find<QPushButton>(w, button);
      b->setFocus(Qt::TabFocusReason);
      QTest::keyClick(b, Qt::Key_Return);
      QVERIFY(!w->isVisible());
    });
    QCOMPARE(speed, speedAfter);
  }

  void tabReachesTheBar() {
    double speed = 0.5;
    WhileOpen(speed, [&](Sokudo* w) {
      Find<QPushButton>(w, QStringLiteral("Command2"))->setFocus(Qt::TabFocusReason);
      QWidget* start = w->focusWidget();
      bool reached = false;
      for (int i = 0; i < 4 && !reached; ++i) {
        QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
        reached = w->focusWidget() == Bar(w);
      }
      QVERIFY2(reached, qPrintable(start->objectName()));
      // Enter on the bar presses nothing: the window has no default button.
      QTest::keyClick(Bar(w), Qt::Key_Return);
      QVERIFY(w->isVisible());
      Press(w, "Command2");
    });
    QCOMPARE(speed, 0.5);
  }

  void keysMoveTheBar_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("position");
    QTest::newRow("Right") << int{Qt::Key_Right} << 51;
    QTest::newRow("Left") << int{Qt::Key_Left} << 49;
    QTest::newRow("Down") << int{Qt::Key_Down} << 51;
    QTest::newRow("Up") << int{Qt::Key_Up} << 49;
    QTest::newRow("Page Down") << int{Qt::Key_PageDown} << 60;
    QTest::newRow("Page Up") << int{Qt::Key_PageUp} << 40;
    QTest::newRow("Home") << int{Qt::Key_Home} << 0;
    QTest::newRow("End") << int{Qt::Key_End} << 300;
  }
  void keysMoveTheBar() {
    QFETCH(int, key);
    QFETCH(int, position);
    double speed = 0.5;
    WhileOpen(speed, [&](Sokudo* w) {
      Bar(w)->setFocus(Qt::TabFocusReason);
      QTest::keyClick(Bar(w), static_cast<Qt::Key>(key));
      QCOMPARE(Bar(w)->value(), position);
      QCOMPARE(Shown(w), QString::number(position));
      Press(w, "Command1");
    });
    QCOMPARE(speed, position / 100.0);
  }

  void onlyItsButtonsCloseIt() {
    double speed = 0.5;
    WhileOpen(speed, [&](Sokudo* w) {
      QTest::keyClick(w, Qt::Key_Escape);
      QVERIFY(!w->close());
      QCoreApplication::processEvents();
      QVERIFY(w->isVisible());
      Press(w, "Command2");
    });
    QCOMPARE(speed, 0.5);
  }

  // A speed that cannot be recorded still applies to this run, and the player is told that it
  // was not kept.
  void failedSaveIsReported() {
    double speed = 0.5;
    const fs::path rule = RuleFilePath(dir_->Path());
    const QByteArray before = dir_->Read("Rule");
    fs::permissions(rule, fs::perms::owner_read, fs::perm_options::replace);
    WhileOpen(speed, [&](Sokudo* w) {
      Bar(w)->setValue(100);
      Press(w, "Command1");
    });
    QCOMPARE(speed, 1.0);
    QCOMPARE(driver_->Messages().size(), 1u);
    QCOMPARE(driver_->Messages()[0].title, QStringLiteral("エラー"));
    QVERIFY(driver_->Messages()[0].text.contains(QStringLiteral("保存できませんでした")));
    QCOMPARE(dir_->Read("Rule"), before);
  }

  // At 120 dpi the labels are 8 points ("表示速度", the number) and 9 points ("速",
  // "遅"), the buttons 8 points: the same height in pixels as at 96 dpi.
  void fontsFollowTheScreensDpi() {
    QCOMPARE(PointTwentiethsPerPixel(), 12);
    double speed = 0.5;
    WhileOpen(speed, [&](Sokudo* w) {
      auto points = [w](const char* name) {
        return Find<QWidget>(w, QString::fromLatin1(name))->font().pointSize();
      };
      QCOMPARE(points("Label1"), 8);
      QCOMPARE(points("Label3"), 8);
      QCOMPARE(points("Label2_0"), 9);
      QCOMPARE(points("Label2_1"), 9);
      QCOMPARE(points("Command1"), 8);
      QCOMPARE(points("Command2"), 8);
      QCOMPARE(Find<QWidget>(w, QStringLiteral("HScroll1"))->geometry(), QRect(30, 35, 200, 20));
      QCOMPARE(Find<QLabel>(w, QStringLiteral("Label2_0"))->alignment() & Qt::AlignHorizontal_Mask,
               Qt::AlignRight);
      Press(w, "Command2");
    });
  }
};

QTEST_MAIN(SokudoTest)
#include "sokudo_test.moc"
