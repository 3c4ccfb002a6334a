// The month result's 内訳: below the rows, each player's card points, the 88 taken off, every
// dekiyaku received and paid, and why a fuke or 雨シマ month went as it did, adding up on screen
// to the month's score; the rows above keep their places, and the keys keep their meaning.
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>
#include <initializer_list>
#include <vector>

#include "model/dekiyaku_table.h"
#include "model/players.h"
#include "scoring/card_points.h"
#include "scoring/month_settlement.h"
#include "support/captures.h"
#include "support/gui_support.h"
#include "windows/dialogs/month_result_window.h"
#include "windows/shared/window_support.h"
#include "windows/table/card_sheet.h"

using namespace yamagara;
using namespace yamagara::testing;

namespace {

// A month's end: players 0 and 1 captured the listed cards, player 2 everything else.
TableState MonthEnd(std::initializer_list<int> p0, std::initializer_list<int> p1) {
  TableState t = ClearedTable();
  t.TukiNo = 6;
  std::array<bool, kFudaCount> taken{};
  for (int f : p0) taken[f] = true;
  for (int f : p1) taken[f] = true;
  Capture(t, 0, p0);
  Capture(t, 1, p1);
  for (FudaNo f = 0; f < kFudaCount; ++f)
    if (!taken[f]) Capture(t, 2, {f});
  return t;
}

// Player 2's 18 points: every card but the five ones it keeps goes to the other two.
TableState FukeMonth() {
  return MonthEnd(
      {44, 4, 12, 16, 20, 24, 29, 32, 36, 1, 5, 9, 13, 17, 21, 25, 33, 37, 2, 3, 6, 7, 10},
      {40, 41, 42, 43, 0, 8, 28});
}

QString Q(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

int NumberIn(QWidget* window, const QString& name) {
  auto* label = Find<QLabel>(window, name);
  if (!label) return INT_MIN;
  bool ok = false;
  const int n = label->text().toInt(&ok);
  return ok ? n : INT_MIN;
}

// The numbers of one column of the 内訳, top to bottom.
std::vector<int> ColumnNumbers(QWidget* window, int player) {
  std::vector<int> numbers;
  for (int k = 0;; ++k) {
    const int n = NumberIn(window, QStringLiteral("DetailsPoints%1_%2").arg(player).arg(k));
    if (n == INT_MIN) return numbers;
    numbers.push_back(n);
  }
}

QString WhatOf(QWidget* window, int player, int k) {
  return TextOf(Find(window, QStringLiteral("DetailsWhat%1_%2").arg(player).arg(k)));
}

QRect PlaceOf(QWidget* window, const char* name) { return Find(window, name)->geometry(); }

}  // namespace

Q_DECLARE_METATYPE(yamagara::TableState)

class MonthBreakdownTest : public QObject {
  Q_OBJECT

 public:
  static void initMain() { UseScreen(1280, 1024); }

 private slots:
  void initTestCase() {
    InstallFontSubstitutions();
    LoadGameResources();
  }

  void theDetailsAddUpToTheMonthsScore_data() {
    QTest::addColumn<int>("kind");  // a SettlementMode
    QTest::addColumn<TableState>("table");
    QTest::addColumn<bool>("fukeReceives");
    QTest::addColumn<QString>("reason");  // a part of the reason given; empty: none given

    // The worked month: 赤短 and 花見 for the human, 猪鹿蝶 for 弥次郎兵衛, none for 喜多八.
    QTest::newRow("dekiyaku on two sides")
        << int(SettlementMode::Ordinary)
        << MonthEnd({1, 5, 9, 8, 32, 44, 40, 4, 12, 16, 2, 3, 6, 7, 10},
                    {24, 36, 20, 0, 28, 29, 41, 13, 33})
        << true << QString();
    // Only card points: every set of a dekiyaku is split between two players.
    QTest::newRow("ordinary, no dekiyaku")
        << int(SettlementMode::Ordinary)
        << MonthEnd({32, 0, 1, 13, 21, 20, 2, 3, 43, 45}, {8, 28, 5, 17, 33, 24, 4}) << true
        << QString();
    QTest::newRow("fuke, 88 from each") << int(SettlementMode::Fuke) << FukeMonth() << true
                                        << QStringLiteral("喜多八の取り札は18点");
    QTest::newRow("fuke, no contest")
        << int(SettlementMode::NoContest) << FukeMonth() << false << QStringLiteral("無勝負");
    // 弥次郎兵衛 holds the four willows; the human's 赤短 goes for nothing.
    QTest::newRow("雨シマ") << int(SettlementMode::AmeSima)
                            << MonthEnd({1, 5, 9, 0, 8, 2, 3, 6, 7, 10, 11, 14, 15},
                                        {40, 41, 42, 43, 12, 13, 16, 17, 18})
                            << true << QStringLiteral("弥次郎兵衛が雨シマ");
  }

  void theDetailsAddUpToTheMonthsScore() {
    QFETCH(int, kind);
    QFETCH(TableState, table);
    QFETCH(bool, fukeReceives);
    QFETCH(QString, reason);
    RuleSet rules = DefaultRuleSet();
    rules.AmeSimaNagashi = kTrue;
    rules.FukeSettlement = fukeReceives ? kTrue : kFalse;
    const MonthSettlement m = SettleMonthScores(table, rules);
    QCOMPARE(int(m.Mode), kind);
    if (QTest::currentDataTag() == QByteArray("ordinary, no dekiyaku"))
      for (const auto& made : m.Dekiyaku) QVERIFY(made.empty());

    MonthResult window(nullptr);
    window.LayoutMonthResult();
    window.Fill(m, false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect next = PlaceOf(&window, "Command1"), dekiyaku = PlaceOf(&window, "DekiyakuItiran2");
    auto* details = Find<QPushButton>(&window, "Details");
    QVERIFY(details && details->isVisible());
    QCOMPARE(details->text(), QStringLiteral("内訳"));
    // Off the rows: it covers none of the window's own controls.
    for (QWidget* w : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (w != details && w->isVisible() && w->objectName() != QLatin1String("DetailsArea"))
        QVERIFY2(!w->geometry().intersects(details->geometry()), qPrintable(w->objectName()));
    QVERIFY(!Find(&window, "DetailsArea")->isVisible());

    QTest::mouseClick(details, Qt::LeftButton);
    QVERIFY(window.DetailsShown());
    QWidget* area = Find(&window, "DetailsArea");
    QVERIFY(area->isVisible());
    // Unfolded below the rows, which stay where they were.
    QCOMPARE(window.width(), 445);
    QVERIFY(window.height() > 420);
    QCOMPARE(area->y(), 420);
    QCOMPARE(PlaceOf(&window, "Command1"), next);
    QCOMPARE(PlaceOf(&window, "DekiyakuItiran2"), dekiyaku);

    for (int i = 0; i < kPlayerCount; ++i) {
      const std::vector<int> numbers = ColumnNumbers(&window, i);
      QVERIFY(!numbers.empty());
      int sum = 0;
      for (int n : numbers) sum += n;
      const int score = NumberIn(&window, QStringLiteral("Score%1").arg(i));
      QCOMPARE(sum, score);
      QCOMPARE(NumberIn(&window, QStringLiteral("DetailsSum%1").arg(i)), score);
      if (m.Mode == SettlementMode::Ordinary || m.Mode == SettlementMode::AmeSima) {
        // The card points, then the 88 taken off: the 取札点数 row above.
        QCOMPARE(numbers[0], int(TorifudaTotal(table, i)));
        QCOMPARE(numbers[1], -88);
        QCOMPARE(numbers[0] + numbers[1],
                 NumberIn(&window, QStringLiteral("TorifudaScore%1").arg(i)));
      }
      if (m.Mode == SettlementMode::Ordinary) {
        // A line for every dekiyaku of the month: the player's own, and each other player's.
        std::size_t made = 0;
        for (const auto& list : m.Dekiyaku) made += list.size();
        QCOMPARE(numbers.size(), 2 + made);
        for (std::size_t k = 0; k < m.Dekiyaku[i].size(); ++k) {
          QCOMPARE(numbers[2 + k], 2 * m.Dekiyaku[i][k].Points);
          QVERIFY(WhatOf(&window, i, 2 + int(k))
                      .contains(Q(DekiyakuName(m.Dekiyaku[i][k].DekiyakuNo))));
        }
      }
      if (m.Mode == SettlementMode::AmeSima) QCOMPARE(numbers.size(), std::size_t{2});
    }
    auto* why = Find<QLabel>(&window, "DetailsReason");
    if (reason.isEmpty()) {
      QVERIFY(!why->isVisible());
    } else {
      QVERIFY(why->isVisible());
      QVERIFY2(why->text().contains(reason), qPrintable(why->text()));
    }
    if (m.Mode == SettlementMode::Fuke) {
      // The fuke player's 176 comes from the two others, 88 each.
      QCOMPARE(ColumnNumbers(&window, 2), (std::vector<int>{88, 88}));
      QVERIFY(WhatOf(&window, 2, 0).contains(Q(PlayerNameOf(0))));
      QVERIFY(WhatOf(&window, 0, 0).contains(Q(PlayerNameOf(2))));
    }

    // Folded again, the window is the rows alone.
    QTest::mouseClick(details, Qt::LeftButton);
    QVERIFY(!area->isVisible());
    QCOMPARE(window.size(), QSize(445, 420));
  }

  // At 200 % on a screen too short for the lines, the window stops at the screen's bottom and
  // the lines scroll, none of them under the scroll bar.
  void onAShortScreenTheDetailsScroll() {
    SetDisplayScale(2.0);
    TableState t = MonthEnd({1, 5, 9, 8, 32, 44, 40, 4, 12, 16, 2, 3, 6, 7, 10},
                            {24, 36, 20, 0, 28, 29, 41, 13, 33});
    const MonthSettlement m = SettleMonthScores(t, DefaultRuleSet());
    MonthResult window(nullptr);
    window.LayoutMonthResult();
    window.Fill(m, false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.ShowDetails(true);
    const QRect screen = window.screen()->availableGeometry();
    QVERIFY(window.frameGeometry().bottom() <= screen.bottom());
    QCOMPARE(window.width(), 890);
    auto* area = Find<QScrollArea>(&window, "DetailsArea");
    QVERIFY(area->verticalScrollBar()->isVisible());
    QVERIFY(area->widget()->width() <= area->viewport()->width());
    SetDisplayScale(1.0);
  }

  // Tab reaches 内訳 and Space unfolds it, while Enter still presses the window's own button;
  // the 内訳 stays unfolded for the next month.
  void theKeysKeepTheirMeaning() {
    TableState t = FukeMonth();
    const MonthSettlement m = SettleMonthScores(t, DefaultRuleSet());
    MonthResult window(nullptr);
    window.LayoutMonthResult();
    window.Fill(m, false);
    ModalDriver driver;
    bool reached = false, unfolded = false;
    driver.Add([&](QWidget* w) {
      // The keys go to the window once it is the active one; on a busy machine that comes a
      // little after it shows.
      if (QApplication::activeWindow() != w) {
        w->activateWindow();
        return false;
      }
      auto* details = Find<QPushButton>(w, "Details");
      for (int n = 0; n < 4 && QApplication::focusWidget() != details; ++n)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Tab);
      reached = QApplication::focusWidget() == details;
      if (!reached) {
        Find<QPushButton>(w, "Command1")->click();
        return true;
      }
      QTest::keyClick(details, Qt::Key_Space);
      unfolded = window.DetailsShown();
      QTest::keyClick(details, Qt::Key_Return);
      return true;
    });
    QCOMPARE(window.Run(), MonthResultChoice::NextMonth);
    driver.Stop();
    QVERIFY(reached);
    QVERIFY(unfolded);
    QVERIFY(!window.isVisible());

    window.LayoutMonthResult();
    window.Fill(m, true);
    QVERIFY(window.DetailsShown());
    QVERIFY(window.height() > 420);
    ModalDriver last;
    last.Add([](QWidget* w) {
      QTest::keyClick(Find(w, "Details"), Qt::Key_Enter);
      return true;
    });
    QCOMPARE(window.Run(), MonthResultChoice::EndGame);
  }
};

QTEST_MAIN(MonthBreakdownTest)
#include "month_breakdown_test.moc"
