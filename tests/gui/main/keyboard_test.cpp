// Playing without the mouse: a whole game by key events only, from Ctrl+N through the dealer
// draw, the hand and the two-card choices to the records window; the keys that must do
// nothing while the table is busy; the focus frame over the picture and never in it.
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

#include "support/gui_support.h"
#include "windows/dialogs/oya_kime_window.h"
#include "windows/main/game_guide.h"
#include "windows/main/last_play_marks.h"
#include "windows/main/main_window.h"
#include "windows/main/startup.h"
#include "windows/main/table_view_qt.h"
#include "windows/shared/window_support.h"

using namespace yamagara;
using namespace yamagara::testing;

namespace {

// Sends a key where the keyboard would: to the focused widget, else to the active window.
void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* target = QApplication::focusWidget();
  if (!target) target = QApplication::activeWindow();
  if (target) QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

template <typename Array>
int IndexOfFocused(const Array& pictures) {
  for (int i = 0; i < static_cast<int>(pictures.size()); ++i)
    if (pictures[i]->window()->focusWidget() == pictures[i]) return i;
  return -1;
}

void Activate(QWidget& window) {
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
}

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT

 public:
  static void initMain() { UseScreen(1280, 1024); }

 private slots:
  void initTestCase() { InstallFontSubstitutions(); }

  void aWholeGameByKeysOnly_data() {
    QTest::addColumn<bool>("stepByStep");
    QTest::newRow("as the game comes") << false;
    // After each computer half turn the game waits for Space or Enter.
    QTest::newRow("step by step") << true;
  }
  void aWholeGameByKeysOnly() {
    QFETCH(bool, stepByStep);
    DataDir dir;
    std::unique_ptr<GameProgram> program = StartIn(dir, 4242);
    QVERIFY(program);
    MainWindow& form = program->Window();
    const Game& game = form.TheGame();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* stepItem = form.findChild<QAction*>(QStringLiteral("mnuStepByStep"));
    QVERIFY(stepItem);
    stepItem->setChecked(stepByStep);
    // The settings file outlives the window: the tests after this one play without the waits.
    const auto stepOff = qScopeGuard([stepItem] { stepItem->setChecked(false); });
    int steps = 0;

    TableWidget& table = *form.Table();
    QStringList faults;  // what the keyboard could not reach
    int drawPickedCard = -1;
    QString drawName;
    int handPlays = 0;
    int choices = 0;
    int fieldClicks = 0;
    QStringList monthTitles;
    bool recordRoomSeen = false;
    bool done = false;
    // A fault is kept for the end and the game is carried on by the mouse's way, so that a
    // key that went astray fails the test instead of leaving it waiting for a key forever.
    auto Fault = [&faults](const QString& what) {
      if (!faults.contains(what)) qWarning("keyboard fault: %s", qPrintable(what));
      faults << what;
    };
    std::array<PictureBox*, kTefudaSlots> hand{};
    for (int i = 0; i < kTefudaSlots; ++i) hand[i] = table.MyTefudas(i);
    std::array<PictureBox*, kBafudaSlots> field{};
    for (int i = 0; i < kBafudaSlots; ++i) field[i] = table.Bafuda(i);

    auto step = [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* draw = qobject_cast<OyaKime*>(modal)) {
        // Picked: the draw plays itself out.
        if (!draw->Fuda(1)->isEnabled()) return;
        // The window manager's part: a new window is made active before keys reach it.
        if (QApplication::activeWindow() != draw) {
          draw->activateWindow();
          return;
        }
        // Down once from the first card, then Enter: the human takes card 1. A key the
        // table did not take is tried again at the next step rather than taken as done.
        if (draw->Fuda(0)->hasFocus()) {
          Press(Qt::Key_Down);
          if (!draw->Fuda(1)->hasFocus()) Fault(QStringLiteral("draw arrows"));
        }
        if (draw->Fuda(1)->hasFocus()) {
          drawPickedCard = 1;
          Press(Qt::Key_Return);
        } else {
          Fault(QStringLiteral("draw without focus"));
          drawPickedCard = 1;
          draw->Pick(1);  // the mouse's way, so that the game goes on to be reported
        }
        return;
      }
      if (qobject_cast<QMessageBox*>(modal)) {
        // The announcement over the draw: the names stand beside the cards by now.
        if (auto* draw = qobject_cast<OyaKime*>(modal->parentWidget()))
          drawName = TextOf(Find(draw, QStringLiteral("Player1")));
        Press(Qt::Key_Return);
        return;
      }
      if (modal && modal->objectName() == QLatin1String("MonthResult")) {
        if (monthTitles.isEmpty() || monthTitles.back() != modal->windowTitle())
          monthTitles << modal->windowTitle();
        Press(Qt::Key_Space);
        return;
      }
      if (modal && modal->objectName() == QLatin1String("GameResult")) {
        // Tab to "記録室を見る" and press it.
        auto* toRecords = Find<QPushButton>(modal, "Command2");
        for (int n = 0; n < 4 && !toRecords->hasFocus(); ++n) Press(Qt::Key_Tab);
        Press(Qt::Key_Space);
        return;
      }
      if (modal && modal->objectName() == QLatin1String("RecordRoom")) {
        recordRoomSeen = true;
        auto* close = Find<QPushButton>(modal, "Command1");
        for (int n = 0; n < 4 && !close->hasFocus(); ++n) Press(Qt::Key_Tab);
        Press(Qt::Key_Space);
        done = true;
        return;
      }
      if (modal) return;
      // The window manager's part: the main window active again once a dialog has closed.
      if (QApplication::activeWindow() != &form) {
        form.activateWindow();
        return;
      }
      if (form.Guide().LastPlay().StepWaiting()) {
        Press(steps++ % 2 == 0 ? Qt::Key_Space : Qt::Key_Return);
        return;
      }
      const TableState& t = game.Table();
      if (t.GameState == kStateHumanToPlay) {
        const int at = IndexOfFocused(hand);
        if (at == -1 || t.Players[kHuman].Tefuda[at] == kNoFuda) {
          Fault(QStringLiteral("hand without focus"));
          for (int i = 0; i < kTefudaSlots; ++i)
            if (t.Players[kHuman].Tefuda[i] != kNoFuda) {
              QTest::mouseDClick(hand[i], Qt::LeftButton);
              break;
            }
          return;
        }
        // Now and then one card to the right first.
        if (handPlays % 3 == 1) Press(Qt::Key_Right);
        ++handPlays;
        Press(Qt::Key_Return);
      } else if (t.GameState == kStateChooseBafuda) {
        const int at = IndexOfFocused(field);
        if (at == -1) {
          Fault(QStringLiteral("choice without focus"));
          // Round the field until a click lands on one of the two cards.
          QTest::mouseClick(field[fieldClicks++ % kBafudaSlots], Qt::LeftButton);
          return;
        }
        ++choices;
        Press(Qt::Key_Right);
        if (IndexOfFocused(field) == at) Fault(QStringLiteral("choice arrows"));
        Press(Qt::Key_Return);
      }
    };
    // A fresh single shot each time, so that the steps go on inside the modal windows' loops.
    bool ticking = true;
    std::function<void()> tick = [&] {
      if (!ticking) return;
      QTimer::singleShot(2, &form, tick);
      step();
    };
    QTimer::singleShot(2, &form, tick);

    Press(Qt::Key_N, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(done && !QApplication::activeModalWidget(), 20000);
    ticking = false;

    faults.removeDuplicates();
    QCOMPARE(faults, QStringList{});
    QCOMPARE(drawName, QStringLiteral("人間"));
    QCOMPARE(monthTitles.size(), 12);
    QCOMPARE(monthTitles.back(), QStringLiteral("12月の結果"));
    QVERIFY(handPlays >= 12 * 7);
    QVERIFY(recordRoomSeen);
    QCOMPARE(game.Table().GameState, std::int16_t{kStateNoGame});
    QVERIFY(dir.Exists("Record"));
    // The keys were seen, so the focus frame is shown; it is drawn over the picture only.
    QVERIFY(PictureBox::KeyboardInUse());
    QVERIFY(choices > 0);
    // Every computer half turn of the twelve months, 28 in each, waited for its key.
    QCOMPARE(steps, stepByStep ? 12 * 28 : 0);
  }

  // While the computer players move, Ctrl+N and Ctrl+Q do nothing; at the human's turn Ctrl+Q
  // asks the same question as "終了".
  void shortcutsFollowTheMenus() {
    DataDir dir(true, 5);
    std::unique_ptr<GameProgram> program = StartIn(dir, 99);
    MainWindow& form = program->Window();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    ModalDriver driver;
    QStringList questions;
    driver.Add([](QWidget* w) {
      auto* draw = qobject_cast<OyaKime*>(w);
      if (!draw || !draw->Fuda(0)->isEnabled()) return draw != nullptr;
      draw->Pick(0);
      return true;
    });
    driver.AddFirst([&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (!box || box->windowTitle() != QStringLiteral("注意")) return false;
      questions << box->text();
      ClickButton(box, QStringLiteral("キャンセル"));
      return true;
    });
    driver.AnswerMessages(QStringLiteral("OK"));
    form.NewGameCommand();
    QTRY_COMPARE(form.TheGame().Table().GameState, std::int16_t{kStateHumanToPlay});

    bool triedWhileBusy = false;
    QTimer poke;
    QObject::connect(&poke, &QTimer::timeout, [&] {
      if (form.TheGame().Table().GameState != kStateBusy || QApplication::activeModalWidget())
        return;
      triedWhileBusy = true;
      QTest::keyClick(&form, Qt::Key_N, Qt::ControlModifier);
      QTest::keyClick(&form, Qt::Key_Q, Qt::ControlModifier);
    });
    poke.start(3);
    Activate(form);
    QTest::keyClick(form.Table()->MyTefudas(0), Qt::Key_Return);
    // The turn goes on after the key's handler has returned: the keys come while it is paced.
    QTRY_VERIFY(triedWhileBusy);
    QTRY_COMPARE(form.TheGame().Table().GameState, std::int16_t{kStateHumanToPlay});
    poke.stop();
    QCOMPARE(questions, QStringList{});
    QTRY_COMPARE(form.TheGame().Table().GameState, std::int16_t{kStateHumanToPlay});

    Activate(form);
    QTest::keyClick(&form, Qt::Key_Q, Qt::ControlModifier);
    QTRY_COMPARE(questions.size(), 1);
    Activate(form);
    QVERIFY(questions[0].startsWith(QStringLiteral("現在ゲームが進行中です。\nはいを選択すると")));
    QTest::keyClick(&form, Qt::Key_N, Qt::ControlModifier);
    QTRY_COMPARE(questions.size(), 2);
    QVERIFY(questions[1].contains(QStringLiteral("新しいゲームを行います")));
    driver.Stop();
  }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
