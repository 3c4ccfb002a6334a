// The stock's count beside it and the popup of a player's captured cards, in a game on the
// table at 100 % and 200 %: what they show, where, when, what a screen reader hears of them, and
// the table without them once the option is off. With YAMAGARA_SHOTS set to a folder, the table
// with its count and popup and the unfolded month result are saved there for the README.
#include "windows/table/table_panels.h"

#include <QAction>
#include <QPainter>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <set>

#include "scoring/card_points.h"
#include "support/gui_support.h"
#include "windows/dialogs/month_result_window.h"
#include "windows/main/main_window.h"
#include "windows/main/startup.h"
#include "windows/shared/game_settings.h"
#include "windows/shared/window_support.h"
#include "windows/table/table_widget.h"

using namespace yamagara;
using namespace yamagara::testing;

namespace {

int HandCount(const PlayerRecord& r) {
  return static_cast<int>(
      std::count_if(r.Tefuda.begin(), r.Tefuda.end(), [](FudaNo f) { return f != kNoFuda; }));
}

std::vector<FudaNo> Captured(const PlayerRecord& r) {
  std::vector<FudaNo> cards;
  auto add = [&cards](const auto& pile) {
    for (FudaNo f : pile)
      if (f != kNoFuda) cards.push_back(f);
  };
  add(r.Hikari);
  add(r.Tane);
  add(r.Tanzaku);
  add(r.Kasu);
  return cards;
}

// A game of seed 11 in which the human has played `turns` cards and is to play again.
struct PlayedGame {
  DataDir dir;
  std::unique_ptr<GameProgram> program;
  std::unique_ptr<AutoPlayer> player;
};

bool PlayTurns(PlayedGame& g, int turns) {
  g.program = StartIn(g.dir, 11);
  if (!g.program) return false;
  MainWindow& form = g.program->Window();
  g.player = std::make_unique<AutoPlayer>(form);
  g.player->beforeMove = [&form, turns] {
    return HandCount(form.TheGame().Table().Players[kHuman]) > kTefudaSlots - turns;
  };
  if (!NewGameThroughTheDraw(form)) return false;
  return RunUntil(
      [&form, turns] {
        const TableState& t = form.TheGame().Table();
        return t.GameState == kStateHumanToPlay &&
               HandCount(t.Players[kHuman]) == kTefudaSlots - turns;
      },
      20000);
}

void Rest(QWidget* w, bool enter) {
  QEvent e(enter ? QEvent::Enter : QEvent::Leave);
  QCoreApplication::sendEvent(w, &e);
}

// The main window as it is seen, with the popup where it stands over it.
void Shot(MainWindow& form, const char* name) {
  const QByteArray dir = qgetenv("YAMAGARA_SHOTS");
  if (dir.isEmpty()) return;
  QApplication::processEvents();
  const QRect main(form.mapToGlobal(QPoint(0, 0)), form.size());
  CapturedPopup* popup = form.Table()->Panels().PopupShown();
  const QRect all = popup ? main.united(popup->geometry()) : main;
  QImage seen(all.size(), QImage::Format_RGB32);
  seen.fill(QColor(96, 96, 96));
  QPainter p(&seen);
  p.drawPixmap(main.topLeft() - all.topLeft(), form.grab());
  if (popup) p.drawPixmap(popup->pos() - all.topLeft(), popup->grab());
  p.end();
  seen.save(QString::fromUtf8(dir) + QLatin1Char('/') + QLatin1String(name) +
            QStringLiteral(".png"));
}

}  // namespace

class TablePanelsTest : public QObject {
  Q_OBJECT

 public:
  // Room for the table at 200 %.
  static void initMain() { UseScreen(2400, 1600); }

 private slots:
  void initTestCase() { InstallFontSubstitutions(); }

  void theCountAndThePopupFollowTheTable_data() {
    QTest::addColumn<int>("percent");
    QTest::newRow("100 %") << 100;
    QTest::newRow("200 %") << 200;
  }

  void theCountAndThePopupFollowTheTable() {
    QFETCH(int, percent);
    PlayedGame g;
    QVERIFY(PlayTurns(g, 3));
    MainWindow& form = g.program->Window();
    form.ChooseDisplayScale(percent);
    QCOMPARE(form.DisplayScalePercent(), percent);
    QApplication::processEvents();
    TableWidget* table = form.Table();
    TablePanels& panels = table->Panels();
    const TableState& t = form.TheGame().Table();
    const double scale = percent / 100.0;

    // The count, in the free space beside the stock, clear of every card and whole.
    QLabel* count = panels.StockCount();
    QVERIFY(count->isVisible());
    QCOMPARE(count->accessibleName(), QStringLiteral("山札 残り%1枚").arg(t.YamafudaCount));
    QCOMPARE(count->text(), QStringLiteral("山札\n残り%1枚").arg(t.YamafudaCount));
    QVERIFY(!count->geometry().intersects(table->Yamafuda()->geometry()));
    for (int s = 0; s < kBafudaSlots; ++s)
      QVERIFY(!count->geometry().intersects(table->Bafuda(s)->geometry()));
    QVERIFY(count->sizeHint().width() <= count->width());
    QVERIFY(count->sizeHint().height() <= count->height());
    QCOMPARE(count->width(), Scaled(60));
    Shot(form, qPrintable(QStringLiteral("stock-count-%1").arg(percent)));

    for (int p = 0; p < kPlayerCount; ++p) {
      PictureBox* panel = table->ToriFudas(p);
      Rest(panel, true);
      QTRY_VERIFY(panels.PopupShown());
      CapturedPopup* popup = panels.PopupShown();
      QCOMPARE(popup->Player(), p);
      // Every captured card, at full size, side by side, 光 first and カス last.
      const std::vector<FudaNo> held = Captured(t.Players[p]);
      QCOMPARE(popup->Cards().size(), held.size());
      int last = 20;
      for (std::size_t i = 0; i < popup->Cards().size(); ++i) {
        const auto& card = popup->Cards()[i];
        QCOMPARE(card.Card, held[i]);
        QCOMPARE(card.Place.size(), QSize(60, 80));
        QVERIFY(FudaScore(card.Card) <= last);
        last = FudaScore(card.Card);
        for (std::size_t j = 0; j < i; ++j)
          QVERIFY(!card.Place.intersects(popup->Cards()[j].Place));
      }
      QCOMPARE(popup->CardScale(), scale);
      const QRect screen = form.screen()->availableGeometry();
      QVERIFY(screen.contains(popup->frameGeometry()));
      // Above or below the panel, not over it.
      QVERIFY(!popup->geometry().intersects(QRect(panel->mapToGlobal(QPoint()), panel->size())));
      // Named for a screen reader: whose, the total, and each group with its points.
      QVERIFY(popup->accessibleName().contains(QStringLiteral("%1点").arg(TorifudaTotal(t, p))));
      for (const char* group : {"光", "タネ", "短冊", "カス"})
        QVERIFY2(popup->accessibleDescription().contains(QString::fromUtf8(group)), group);
      // The panel tells its cards as the popup does, then the last play that left one there.
      QVERIFY2(panel->accessibleDescription().startsWith(popup->accessibleDescription()),
               qPrintable(panel->accessibleDescription()));
      if (p == 1) Shot(form, qPrintable(QStringLiteral("captured-popup-%1").arg(percent)));
      Rest(panel, false);
      QVERIFY(!panels.PopupShown());
    }

    // The keyboard: Tab from the hand reaches a panel, which opens its popup while focused.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    table->FocusHand();
    QVERIFY(QApplication::focusWidget());
    PictureBox* focused = nullptr;
    for (int n = 0; n < 12 && !focused; ++n) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      for (int p = 0; p < kPlayerCount; ++p)
        if (table->ToriFudas(p)->hasFocus()) focused = table->ToriFudas(p);
    }
    QVERIFY(focused);
    QVERIFY(panels.PopupShown());
    QCOMPARE(table->ToriFudas(panels.PopupShown()->Player()), focused);
    table->FocusHand();
    QVERIFY(!panels.PopupShown());

    // The count follows each card drawn: one human turn later, three fewer.
    const int before = t.YamafudaCount;
    g.player->beforeMove = [&t] { return HandCount(t.Players[kHuman]) > 3; };
    QVERIFY(RunUntil(
        [&t] { return t.GameState == kStateHumanToPlay && HandCount(t.Players[kHuman]) == 3; },
        20000));
    QCOMPARE(t.YamafudaCount, before - 3);
    QCOMPARE(count->accessibleName(), QStringLiteral("山札 残り%1枚").arg(t.YamafudaCount));
  }

  // Only while a month is on the table: not before a game, not while the month's result is
  // shown (the stock is gone).
  void theCountOnlyWhileAMonthIsOnTheTable_data() { theCountAndThePopupFollowTheTable_data(); }

  void theCountOnlyWhileAMonthIsOnTheTable() {
    QFETCH(int, percent);
    DataDir dir;
    auto program = StartIn(dir, 5);
    MainWindow& form = program->Window();
    form.ChooseDisplayScale(percent);
    QLabel* count = form.Table()->Panels().StockCount();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(!count->isVisible());
    AutoPlayer player(form);
    bool seenAtResult = true, resultSeen = false;
    player.Driver().AddFirst([&](QWidget* w) {
      if (w->objectName() != QLatin1String("MonthResult")) return false;
      // Once: the picture's events may ask again before the window has gone.
      if (resultSeen) return true;
      resultSeen = true;
      seenAtResult = count->isVisible();
      if (qEnvironmentVariableIsSet("YAMAGARA_SHOTS")) {
        auto* window = static_cast<MonthResult*>(w);
        window->ShowDetails(true);
        QApplication::processEvents();
        window->grab().save(
            qEnvironmentVariable("YAMAGARA_SHOTS") +
            QStringLiteral("/month-details-%1.png").arg(form.DisplayScalePercent()));
        window->ShowDetails(false);
      }
      player.SetPlaying(false);
      Find<QPushButton>(w, "Command1")->click();
      return true;
    });
    QVERIFY(NewGameThroughTheDraw(form));
    QVERIFY(RunUntil([&] { return resultSeen; }, 30000));
    QVERIFY(!seenAtResult);
    QVERIFY(RunUntil([&] { return count->isVisible(); }, 5000));
  }

  // Turned off, the table is its pictures alone: no count, no popup, no panel in the Tab order;
  // the choice is kept for the next start.
  void turnedOffTheTableIsItsPicturesAlone() {
    PlayedGame g;
    QVERIFY(PlayTurns(g, 2));
    MainWindow& form = g.program->Window();
    TableWidget* table = form.Table();
    auto* item = form.findChild<QAction*>(QStringLiteral("mnuTablePanels"));
    QVERIFY(item && item->isCheckable() && item->isChecked());
    item->trigger();
    QVERIFY(!ShowTablePanels());
    QVERIFY(!table->Panels().StockCount()->isVisible());
    for (QWidget* child : table->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      QVERIFY2(!child->isVisible() || child != table->Panels().StockCount(),
               qPrintable(child->objectName()));
    for (int p = 0; p < kPlayerCount; ++p) {
      QCOMPARE(table->ToriFudas(p)->focusPolicy(), Qt::NoFocus);
      QCOMPARE(table->ToriFudas(p)->accessibleDescription(), QString());
      Rest(table->ToriFudas(p), true);
      QTest::qWait(500);
      QVERIFY(!table->Panels().PopupShown());
      Rest(table->ToriFudas(p), false);
    }
    // A new start keeps it off; on again, the count is back.
    g.player.reset();
    g.program.reset();
    auto program = StartIn(g.dir, 11);
    MainWindow& again = program->Window();
    auto* again_item = again.findChild<QAction*>(QStringLiteral("mnuTablePanels"));
    QVERIFY(!again_item->isChecked());
    QVERIFY(!again.Table()->Panels().Enabled());
    again_item->trigger();
    QVERIFY(ShowTablePanels());
    QVERIFY(again.Table()->Panels().Enabled());
  }
};

QTEST_MAIN(TablePanelsTest)
#include "table_panels_test.moc"
