// What a screen reader hears: the accessible names of a fixture table's pictures, read back
// through Qt's accessibility interface, and the focus events as the arrows move over the hand.
#include <QAccessible>
#include <QtTest>

#include "support/gui_support.h"
#include "windows/form1.h"
#include "windows/oya_kime_window.h"
#include "windows/startup.h"
#include "windows/table_view_qt.h"
#include "windows/window_support.h"

using namespace yamagara;
using namespace yamagara::testing;

namespace {

// An object without an accessible interface yields a placeholder text, so the comparison fails
// showing that text instead of dereferencing null.
QString NameOf(QObject* object) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(object);
  return a ? a->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

}  // namespace

// Qt Test runs each private slot as a test, except initTestCase(), which it calls once before the
// first of them.
class AccessibilityTest : public QObject {
  Q_OBJECT

 public:
  // Qt Test calls a static initMain() before it constructs the application object, so the screen
  // is chosen before any window can exist.
  static void initMain() { UseScreen(1280, 1024); }

 private slots:
  void initTestCase() { InstallFontSubstitutions(); }

  void everyPictureSaysWhatItShows() {
    DataDir dir;
    auto program = StartIn(dir);
    Form1& form = program->Window();
    QtTableView& view = form.View();
    TableWidget& table = *form.Table();

    // A card's month is its number / 4 + 1: 45 / 4 = 11 gives month 12, and 4 / 4 = 1 gives month
    // 2.
    TableState t = ClearedTable();
    t.Players[0].Tefuda[0] = 0;  // 松に鶴
    t.Players[0].Tefuda[2] = 45;
    t.Players[1].Tefuda = {5, 9, 13, kNoFuda, kNoFuda, kNoFuda, kNoFuda};
    t.Players[2].Tefuda[6] = 17;
    t.BafudaCards[2] = 4;  // 梅に鶯
    t.YamafudaCount = 19;
    t.Players[0].Hikari[0] = 8;
    t.Players[0].Kasu[0] = 2;
    view.Watch(t);
    view.DrawTefuda(t);
    view.DrawBafuda(t);
    view.DrawToriFuda(t, 0);
    view.DrawYamafudaFaceDown();

    // A computer player's hand is told only as a count, never by its cards. The count is of cards
    // held, not of slots: the one card in slot 6 reads as 1枚.
    const std::vector<std::pair<QObject*, QString>> expected{
        {table.MyTefudas(0), "松に鶴、1月、20点"},
        {table.MyTefudas(1), "空き"},
        {table.MyTefudas(2), "桐のカス、12月、1点"},
        {table.Bafuda(2), "梅に鶯、2月、10点"},
        {table.Bafuda(0), "空き"},
        {table.ComTefudas(1, 0), "弥次朗兵衛の手札、伏せて3枚"},
        {table.ComTefudas(1, 3), "空き"},
        {table.ComTefudas(2, 6), "喜多八の手札、伏せて1枚"},
        {table.Yamafuda(), "山札、残り19枚"},
        {table.ToriFudas(0), "人間の取り札2枚: 桜に幕、松のカス"},
        {table.ToriFudas(1), "弥次朗兵衛の取り札なし"},
        {table.OyaMark(0), "親"},
    };
    for (const auto& [object, name] : expected) QCOMPARE(NameOf(object), name);

    // The drawn card is told with the stock; the stock gone says so.
    t.YamafudaCount = 18;
    // The new count of 18 is not passed here; the name must pick it up from the table given to
    // Watch().
    view.ShowDrawnFuda(16, PlayerColor(0));
    QCOMPARE(NameOf(table.Yamafuda()),
             QStringLiteral("山札、残り18枚、めくった札: 菖蒲に八橋、5月、10点"));
    t.YamafudaCount = 0;
    view.DrawYamafudaGone();
    QCOMPARE(NameOf(table.Yamafuda()), QStringLiteral("山札なし"));

    // The focus moves over the cards in hand only, and each move is announced.
    form.activateWindow();
    // A widget has keyboard focus only while its window is active, so the focus checks below must
    // wait for this.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    table.FocusHand();
    QVERIFY(table.MyTefudas(0)->hasFocus());
    // Asks from the window downwards, as a screen reader does, so the link from window to focused
    // card is tested as well as the card.
    auto focusedChild = [&form]() -> QObject* {
      QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
      QAccessibleInterface* focused = window ? window->focusChild() : nullptr;
      return focused ? focused->object() : nullptr;
    };
    // Slot 1 is empty, so a single Right must go from slot 0 to slot 2.
    QTest::keyClick(table.MyTefudas(0), Qt::Key_Right);
    QCOMPARE(focusedChild(), static_cast<QObject*>(table.MyTefudas(2)));
    QVERIFY(QAccessible::queryAccessibleInterface(table.MyTefudas(2))->state().focused);
    QTest::keyClick(table.MyTefudas(2), Qt::Key_Right);
    QCOMPARE(focusedChild(), static_cast<QObject*>(table.MyTefudas(0)));  // round past the gaps
    // The local table is destroyed before the program that holds the view, so the view is pointed
    // back at the game's own table first.
    view.Watch(form.TheGame().Table());
  }

  void theDealerDrawCardsAreNamedWhenTurned() {
    OyaKime draw(nullptr);
    draw.show();
    // Cards are indexed from 0 but named from 1, and a face-down card gives away only its
    // position.
    QCOMPARE(NameOf(draw.Fuda(3)), QStringLiteral("伏せ札4"));
    draw.ShowFuda(3, 47);
    QCOMPARE(NameOf(draw.Fuda(3)), QStringLiteral("桐のカス、12月、1点"));
    draw.done(0);
  }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
