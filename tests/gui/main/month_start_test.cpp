// The table and the game menu at every step of a month's start, for each dealer: from the dealer
// draw or "次の月" through the deal and the computer players' opening turns, the table takes no
// input and the game menu does not open; once the human is to play both are live again, and
// "新規ゲーム" and "終了" then do what they say.
#include <QMenuBar>
#include <QSignalSpy>
#include <QtTest>
#include <deque>

#include "flow/saved_game.h"
#include "support/gui_support.h"
#include "windows/dialogs/oya_kime_window.h"
#include "windows/main/main_window.h"
#include "windows/main/startup.h"
#include "windows/shared/window_support.h"

using namespace yamagara;
using namespace yamagara::testing;

namespace {

// What a player can do with the main window at one moment.
struct Look {
  QString step;
  int state = 0;
  bool menuOpens = false;
  bool tableTakesInput = false;
};

// Clicks the "ゲーム" title as a player would and says whether its menu opened (closing it
// again).
bool GameMenuOpens(MainWindow& form) {
  QMenuBar* bar = form.menuBar();
  const QRect title = bar->actionGeometry(form.GameMenu()->menuAction());
  if (!title.isValid()) return false;
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, title.center());
  QWidget* popup = QApplication::activePopupWidget();
  if (popup) popup->close();
  return popup == form.GameMenu();
}

Look LookAt(MainWindow& form, const QString& step) {
  Look l;
  l.step = step;
  l.state = form.TheGame().Table().GameState;
  l.menuOpens = GameMenuOpens(form);
  l.tableTakesInput = form.Table()->isEnabled() && form.Table()->MyTefudas(0)->isEnabled();
  return l;
}

// Looks at the window after every step of play the game reports: the dealer draw, the deal,
// four of a month taken at the deal and each half turn.
class StepWatch : public GameEvents {
 public:
  explicit StepWatch(MainWindow& form) : form_(form) {}
  void OnOyaKime(const std::array<std::int16_t, 4>&, const std::array<int, 3>&, int) override {
    Note(QStringLiteral("dealer draw"));
  }
  void OnDeal(int month, int oya, const std::array<FudaNo, kFudaCount>&) override {
    Note(QStringLiteral("deal of month %1, dealer %2").arg(month).arg(oya));
  }
  void OnYonmai(int taker, const std::array<FudaNo, 4>&) override {
    Note(QStringLiteral("four of a month to %1").arg(taker));
  }
  void OnHalfTurn(const HalfTurn& turn) override {
    Note(QStringLiteral("half turn of player %1").arg(turn.Player));
    if (turn.Player != kHuman) ++computerHalfTurns;
  }
  void Note(const QString& step) {
    if (watching) looks.push_back(LookAt(form_, step));
  }

  bool watching = false;
  std::vector<Look> looks;
  int computerHalfTurns = 0;

 private:
  MainWindow& form_;
};

}  // namespace

class MonthStartTest : public QObject {
  Q_OBJECT

 public:
  static void initMain() { UseScreen(1280, 1024); }

 private slots:
  void initTestCase() { InstallFontSubstitutions(); }

  void eachStepOfAMonthStart_data() {
    QTest::addColumn<int>("dealer");
    QTest::addColumn<bool>("firstMonth");
    QTest::addColumn<std::uint64_t>("seed");
    QTest::addColumn<int>("openingHalfTurns");
    // The first month: the dealer draw picks the dealer (the human takes the first card).
    QTest::newRow("month 1, dealer 0") << 0 << true << std::uint64_t{1} << 0;
    QTest::newRow("month 1, dealer 1") << 1 << true << std::uint64_t{3} << 4;
    QTest::newRow("month 1, dealer 2") << 2 << true << std::uint64_t{4} << 2;
    // A later month: "次の月" after a month the dealer-to-be won outright.
    QTest::newRow("month 4, dealer 0") << 0 << false << std::uint64_t{5} << 0;
    QTest::newRow("month 4, dealer 1") << 1 << false << std::uint64_t{5} << 4;
    QTest::newRow("month 4, dealer 2") << 2 << false << std::uint64_t{5} << 2;
  }
  void eachStepOfAMonthStart() {
    QFETCH(int, dealer);
    QFETCH(bool, firstMonth);
    QFETCH(std::uint64_t, seed);
    QFETCH(int, openingHalfTurns);
    DataDir dir;
    if (!firstMonth)
      QVERIFY(WriteRecord(ProgressFilePath(dir.Path()), kProgressRecordLength, 1,
                          EncodeProgressRecord(LastTurnWonBy(dealer, 3))));
    std::unique_ptr<GameProgram> program = StartIn(dir, seed);
    QVERIFY(program);
    MainWindow& form = program->Window();
    StepWatch watch(form);
    form.TheGame().SetEvents(&watch);

    ModalDriver driver;
    std::deque<QString> answers;
    std::vector<SeenMessage> seen;
    driver.Add([&](QWidget* w) {
      auto* draw = qobject_cast<OyaKime*>(w);
      if (!draw) return false;
      if (draw->Fuda(0)->isEnabled()) QTest::mouseClick(draw->Fuda(0), Qt::LeftButton);
      return true;
    });
    driver.Add([&](QWidget* w) {
      if (w->objectName() != QLatin1String("MonthResult")) return false;
      watch.looks.push_back(LookAt(form, QStringLiteral("month result")));
      watch.watching = true;
      Find<QPushButton>(w, "Command1")->click();
      return true;
    });
    driver.Add([&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (!box) return false;
      seen.push_back(Describe(box));
      const QString answer = answers.empty() ? QStringLiteral("OK") : answers.front();
      if (!answers.empty()) answers.pop_front();
      if (!ClickButton(box, answer)) box->done(0);
      return true;
    });

    if (firstMonth) {
      watch.watching = true;
      form.NewGameCommand();
    } else {
      form.ResumeGameCommand();
      QCOMPARE(form.TheGame().Table().GameState, std::int16_t{kStateHumanToPlay});
      QTest::mouseDClick(form.Table()->MyTefudas(0), Qt::LeftButton);
    }
    QTRY_VERIFY(watch.watching && form.TheGame().Table().GameState == kStateHumanToPlay &&
                !QApplication::activeModalWidget());
    watch.watching = false;
    QCOMPARE(int{form.TheGame().Table().OyaNo}, dealer);
    QCOMPARE(int{form.TheGame().Table().TukiNo}, firstMonth ? 1 : 4);
    QCOMPARE(watch.computerHalfTurns, openingHalfTurns);

    // Every step up to the human's first turn: nothing to click, no game menu.
    QVERIFY(watch.looks.size() >= 2);
    for (const Look& l : watch.looks) {
      QVERIFY2(!l.menuOpens, qPrintable(QStringLiteral("the game menu opens at: ") + l.step));
      QVERIFY2(!l.tableTakesInput, qPrintable(QStringLiteral("the table is live at: ") + l.step));
    }
    const Look rest = LookAt(form, QStringLiteral("the human to play"));
    QVERIFY(rest.menuOpens);
    QVERIFY(rest.tableTakesInput);

    // "新規ゲーム" over the game in progress asks, and OK starts the new game.
    seen.clear();
    answers = {QStringLiteral("OK")};
    form.GameMenu()->actions().at(0)->trigger();
    QTRY_VERIFY(form.TheGame().Table().GameState == kStateHumanToPlay &&
                !QApplication::activeModalWidget());
    QVERIFY(!seen.empty());
    QVERIFY(seen[0].text.startsWith(QStringLiteral("現在ゲームが進行中です。")));
    QCOMPARE(form.Table()->TukiHyouzi()->text(), QStringLiteral("１月"));

    // "終了" asks the leaving question; "いいえ" ends the program.
    QSignalSpy ended(&form, &MainWindow::ProgramEnded);
    answers = {QStringLiteral("いいえ")};
    form.GameMenu()->findChild<QAction*>(QStringLiteral("mnuGameItem3"))->trigger();
    QTRY_COMPARE(ended.count(), 1);
    QVERIFY(seen.back().text.contains(QStringLiteral("はいを選択すると")));
    driver.Stop();
  }
};

QTEST_MAIN(MonthStartTest)
#include "month_start_test.moc"
