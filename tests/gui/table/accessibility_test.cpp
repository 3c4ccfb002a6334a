// What a screen reader hears: the accessible names of a fixture table's pictures, read back
// through Qt's accessibility interface, the focus events as the arrows move over the hand, the
// hint and the turn line, the windows beside the table, and the order in which the month and
// game results are read.
#include <QAccessible>
#include <QListWidget>
#include <QRegularExpression>
#include <QtTest>

#include "flow/play_log.h"
#include "scoring/game_result.h"
#include "scoring/month_settlement.h"
#include "support/gui_support.h"
#include "windows/dialogs/game_result_window.h"
#include "windows/dialogs/month_result_window.h"
#include "windows/dialogs/oya_kime_window.h"
#include "windows/help/fuda_text_browser.h"
#include "windows/help/help_text.h"
#include "windows/help/help_window.h"
#include "windows/help/play_log_window.h"
#include "windows/help/yaku_progress_window.h"
#include "windows/main/game_guide.h"
#include "windows/main/main_window.h"
#include "windows/main/play_hint_frames.h"
#include "windows/main/startup.h"
#include "windows/main/table_view_qt.h"
#include "windows/shared/window_support.h"

using namespace yamagara;
using namespace yamagara::testing;

namespace {

QString NameOf(QObject* object) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(object);
  return a ? a->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

QString DescriptionOf(QObject* object) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(object);
  return a ? a->text(QAccessible::Description) : QStringLiteral("<no interface>");
}

// The names of a window's shown children, in the order a screen reader reads them.
QStringList ReadingOrder(QWidget* window) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(window);
  QStringList names;
  for (int i = 0; a && i < a->childCount(); ++i) {
    QAccessibleInterface* child = a->child(i);
    auto* widget = qobject_cast<QWidget*>(child->object());
    if (widget && !widget->isHidden()) names << child->text(QAccessible::Name);
  }
  return names;
}

// A seeded game at the human's first turn, the main window active.
std::unique_ptr<GameProgram> StartAtHumansTurn(const DataDir& dir) {
  std::unique_ptr<GameProgram> program = StartIn(dir, 15);
  MainWindow& form = program->Window();
  ModalDriver driver;
  driver.Add([](QWidget* w) {
    auto* draw = qobject_cast<OyaKime*>(w);
    if (!draw || !draw->Fuda(0)->isEnabled()) return draw != nullptr;
    draw->Pick(0);
    return true;
  });
  driver.AnswerMessages(QStringLiteral("OK"));
  NewGameThroughTheDraw(form);
  const Game& game = form.TheGame();
  if (!QTest::qWaitFor(
          [&] {
            return game.Table().GameState == kStateHumanToPlay &&
                   !QApplication::activeModalWidget();
          },
          20000))
    return nullptr;
  driver.Stop();
  form.activateWindow();
  if (!QTest::qWaitForWindowActive(&form)) return nullptr;
  return program;
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 public:
  static void initMain() { UseScreen(1280, 1024); }

 private slots:
  void initTestCase() { InstallFontSubstitutions(); }

  void everyPictureSaysWhatItShows() {
    DataDir dir;
    auto program = StartIn(dir);
    MainWindow& form = program->Window();
    QtTableView& view = form.View();
    TableWidget& table = *form.Table();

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
    for (const auto& [object, name] : expected) {
      QCOMPARE(NameOf(object), name);
      QCOMPARE(QAccessible::queryAccessibleInterface(object)->role(), QAccessible::Graphic);
    }

    // The table is read place by place: the human's name, hand and captured cards, the field and
    // the stock, then each computer player's the same way, then the month and the scores.
    auto times = [](const char* name, int n) {
      QStringList names;
      for (int i = 0; i < n; ++i) names << QString::fromUtf8(name);
      return names;
    };
    const QStringList order =
        QStringList{"人間", "松に鶴、1月、20点", "空き", "桐のカス、12月、1点"} + times("空き", 4) +
        QStringList{"人間の取り札2枚: 桜に幕、松のカス", "空き", "空き", "梅に鶯、2月、10点"} +
        times("空き", 9) + QStringList{"山札、残り19枚", "弥次朗兵衛"} +
        times("弥次朗兵衛の手札、伏せて3枚", 3) + times("空き", 4) +
        QStringList{"弥次朗兵衛の取り札なし", "喜多八"} + times("空き", 6) +
        QStringList{"喜多八の手札、伏せて1枚", "喜多八の取り札なし", table.TukiHyouzi()->text(),
                    table.ProgressResult()->text()};
    QCOMPARE(ReadingOrder(&table).mid(0, order.size()), order);

    // The drawn card is told with the stock; the stock gone says so.
    t.YamafudaCount = 18;
    view.MoveFuda(16, Place::OnStock(), Place::OnStock(), 0);
    QCOMPARE(NameOf(table.Yamafuda()),
             QStringLiteral("山札、残り18枚、めくった札: 菖蒲に八橋、5月、10点"));
    t.YamafudaCount = 0;
    view.DrawYamafudaGone();
    QCOMPARE(NameOf(table.Yamafuda()), QStringLiteral("山札なし"));

    // The focus moves over the cards in hand only, and each move is announced.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    table.FocusHand();
    QVERIFY(table.MyTefudas(0)->hasFocus());
    auto focusedChild = [&form]() -> QObject* {
      QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
      QAccessibleInterface* focused = window ? window->focusChild() : nullptr;
      return focused ? focused->object() : nullptr;
    };
    QTest::keyClick(table.MyTefudas(0), Qt::Key_Right);
    QCOMPARE(focusedChild(), static_cast<QObject*>(table.MyTefudas(2)));
    QVERIFY(QAccessible::queryAccessibleInterface(table.MyTefudas(2))->state().focused);
    QTest::keyClick(table.MyTefudas(2), Qt::Key_Right);
    QCOMPARE(focusedChild(), static_cast<QObject*>(table.MyTefudas(0)));  // round past the gaps

    // In a choice of two field cards, the two say so as the focus reaches them.
    table.BeginBafudaChoice(2, 5, 2);
    QCOMPARE(focusedChild(), static_cast<QObject*>(table.Bafuda(2)));
    QCOMPARE(DescriptionOf(table.Bafuda(2)), QStringLiteral("場札3、取る札の候補"));
    QCOMPARE(DescriptionOf(table.Bafuda(5)), QStringLiteral("場札6、取る札の候補"));
    QCOMPARE(DescriptionOf(table.Bafuda(0)), QStringLiteral("場札1"));
    QTest::keyClick(table.Bafuda(2), Qt::Key_Right);
    QCOMPARE(focusedChild(), static_cast<QObject*>(table.Bafuda(5)));
    table.EndBafudaChoice();
    QCOMPARE(DescriptionOf(table.Bafuda(2)), QStringLiteral("場札3"));
    QCOMPARE(DescriptionOf(table.Bafuda(5)), QStringLiteral("場札6"));
    QCOMPARE(focusedChild(), static_cast<QObject*>(table.MyTefudas(0)));
    view.Watch(form.TheGame().Table());
  }

  // The field cards the focused hand card would take say so, beside their rings; the turn line
  // is read as its text.
  void theHintAndTheTurnLineAreTold() {
    DataDir dir;
    auto program = StartAtHumansTurn(dir);
    QVERIFY(program);
    MainWindow& form = program->Window();
    TableWidget& table = *form.Table();
    GameGuide& guide = form.Guide();
    auto toldTaken = [&] {
      std::vector<int> told;
      for (int s = 0; s < kBafudaSlots; ++s) {
        const QString own = QStringLiteral("場札%1").arg(s + 1);
        QString description = DescriptionOf(table.Bafuda(s));
        // A card the last play put on the field says so between its place and the hint.
        const QString note = QStringLiteral("、直前の手：");
        if (description.startsWith(own + note)) {
          const qsizetype hint = description.indexOf(QStringLiteral("、取れる札"), own.size());
          description = own + (hint == -1 ? QString() : description.mid(hint));
        }
        if (description == own + QStringLiteral("、取れる札"))
          told.push_back(s);
        else if (description != own)
          return std::vector<int>{-1};
      }
      return told;
    };
    auto framed = [&] {
      std::vector<int> ringed;
      for (int s = 0; s < kBafudaSlots; ++s)
        if (guide.Hints().Framed(s)) ringed.push_back(s);
      return ringed;
    };

    table.FocusHand();
    QVERIFY(!framed().empty());
    QCOMPARE(toldTaken(), framed());
    const int ring = framed().front();
    QCOMPARE(NameOf(Find(&form, ControlName("HintFrame", ring))), QStringLiteral("取れる札の印"));
    QLabel* line = guide.StatusLine();
    QCOMPARE(NameOf(line), line->text());
    QVERIFY2(line->text().startsWith(QStringLiteral("あなたの番です")), qPrintable(line->text()));
    QCOMPARE(DescriptionOf(line), QStringLiteral("手番と取れる札の案内"));

    // Another card, another hint; with the hint switched off, nothing is said to be taken.
    QTest::keyClick(&table, Qt::Key_Right);
    QCOMPARE(toldTaken(), framed());
    guide.SetPlayHints(false);
    QCOMPARE(toldTaken(), std::vector<int>{});
    guide.SetPlayHints(true);
    QCOMPARE(toldTaken(), framed());
    QVERIFY(!framed().empty());
  }

  // 遊び方, 役の進み and 対局の記録 say what they are and what they hold; the pictures of the
  // wanted cards are heard as the cards' names.
  void theWindowsBesideTheTableAreNamed() {
    DataDir dir;
    auto program = StartAtHumansTurn(dir);
    QVERIFY(program);
    MainWindow& form = program->Window();
    GameGuide& guide = form.Guide();

    guide.HowToPlayCommand();
    HelpWindow* help = guide.HelpWindowShown();
    QCOMPARE(NameOf(help), QStringLiteral("遊び方"));
    QCOMPARE(NameOf(Find(help, QStringLiteral("HelpText"))), QStringLiteral("遊び方の本文"));

    guide.YakuProgressCommand();
    YakuProgressWindow* progress = guide.YakuProgressWindowShown();
    QCOMPARE(NameOf(progress), QStringLiteral("役の進み"));
    QWidget* list = Find(progress, QStringLiteral("YakuProgressText"));
    QCOMPARE(NameOf(list), QStringLiteral("役の進みの一覧"));
    const QString html = YakuProgressHtml(form.TheGame().Table(), form.TheGame().Rules());
    const QString spoken = DescriptionOf(list);
    QVERIFY(spoken.contains(QStringLiteral("取り札から見た役の進み")));
    QVERIFY(!spoken.contains(QChar::ObjectReplacementCharacter));
    static const QRegularExpression picture(QStringLiteral("alt=\"([^\"]+)\""));
    int pictures = 0;
    for (const QRegularExpressionMatch& m : picture.globalMatch(html)) {
      ++pictures;
      QVERIFY2(spoken.contains(QStringLiteral("（%1）").arg(m.captured(1))), qPrintable(spoken));
    }
    QVERIFY(pictures > 0);

    guide.PlayLogCommand();
    PlayLogWindow* log = guide.PlayLogWindowShown();
    QCOMPARE(NameOf(log), QStringLiteral("対局の記録"));
    QCOMPARE(NameOf(log->Lines()), QStringLiteral("対局の記録の行"));
    QVERIFY(log->Lines()->count() > 0);
    QCOMPARE(NameOf(log->Chart()), QStringLiteral("合計得点の移り変わり"));
    QCOMPARE(DescriptionOf(log->Chart()), QStringLiteral("まだ月の結果はありません"));
    for (QWidget* w : std::initializer_list<QWidget*>{help, progress, log}) w->close();
  }

  void aCardPictureInRichTextIsHeardAsItsName_data() {
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("one card") << QStringLiteral("<p>あと1枚 ") + FudaImageHtml(8, 30) +
                                     QStringLiteral("</p>")
                              << QStringLiteral("あと1枚 （桜に幕）");
    QTest::newRow("two cards") << FudaImageHtml(0, 30) + FudaImageHtml(47, 45)
                               << QStringLiteral("（松に鶴）（桐のカス）");
    QTest::newRow("no picture") << QStringLiteral("<b>できた</b>") << QStringLiteral("できた");
    QTest::newRow("a picture without a name")
        << QStringLiteral("a<img src=\"fuda:3\">b") << QStringLiteral("a\uFFFCb");
  }
  void aCardPictureInRichTextIsHeardAsItsName() {
    QFETCH(QString, html);
    QFETCH(QString, spoken);
    QCOMPARE(FudaTextSpoken(html), spoken);
  }

  // The chart says the totals after the last month settled, also in a resumed game.
  void theTotalsChartIsToldInWords() {
    PlayLog log;
    log.OnGameStart(RuleSet{});
    TotalsChart chart(nullptr, log);
    QCOMPARE(DescriptionOf(&chart), QStringLiteral("まだ月の結果はありません"));
    MonthSettlement month;
    month.SettledMonth = 1;
    month.Total = {30, -10, -20};
    log.OnSettle(month, 0);
    chart.Refresh();
    QCOMPARE(DescriptionOf(&chart),
             QStringLiteral("1月まで: 人間 30点、弥次郎兵衛 -10点、喜多八 -20点"));
    log.Resumed(5, {100, 0, -100});
    chart.Refresh();
    QCOMPARE(DescriptionOf(&chart), QStringLiteral("まだ月の結果はありません"));
    month.SettledMonth = 5;
    month.Total = {110, -5, -105};
    log.OnSettle(month, 0);
    chart.Refresh();
    QCOMPARE(DescriptionOf(&chart),
             QStringLiteral("5月まで: 人間 110点、弥次郎兵衛 -5点、喜多八 -105点"));
  }

  // The month result is read as it is looked at: the names, each row from its caption on, then
  // the button; each box heard alone says whose it is.
  void theMonthResultReadsRowByRow() {
    MonthResult window(nullptr);
    MonthSettlement m;
    m.SettledMonth = 3;
    m.Torifuda = {12, -4, -8};
    m.Dekiyaku = {{{{kSiko, 120}}, {}, {{kAkaTan, 60}}}};
    m.Score = {240, -120, -120};
    m.Total = {300, -100, -200};
    window.Fill(m, false);
    QCOMPARE(NameOf(&window), QStringLiteral("3月の結果"));
    const QStringList expected{
        "人間",   "弥次朗兵衛", "喜多八", "取札点数", "12",         "-4",  "-8",
        "出来役", "四光  120",  "",       "赤短  60", "今月の得点", "240", "-120",
        "-120",   "合計得点",   "300",    "-100",     "-200",       "",    "次の月"};
    // The 内訳 button last, after the window's own.
    QCOMPARE(ReadingOrder(&window), expected + QStringList{"内訳"});
    QCOMPARE(DescriptionOf(Find(&window, QStringLiteral("TorifudaScore0"))),
             QStringLiteral("人間の取札点数"));
    QCOMPARE(DescriptionOf(Find(&window, QStringLiteral("DekiyakuItiran1"))),
             QStringLiteral("弥次朗兵衛の出来役"));
    QCOMPARE(DescriptionOf(Find(&window, QStringLiteral("Score2"))),
             QStringLiteral("喜多八の今月の得点"));
    QCOMPARE(DescriptionOf(Find(&window, QStringLiteral("ProgressScore0"))),
             QStringLiteral("人間の合計得点"));
    // After the twelfth month the other button is read in its place.
    m.SettledMonth = 12;
    window.Fill(m, true);
    const QStringList last = ReadingOrder(&window).mid(expected.size() - 1);
    QCOMPARE(last, (QStringList{"１ゲーム終了です", "内訳"}));
  }

  // The game result is read row by row, each row placing, player and score, then the buttons.
  void theGameResultReadsRowByRow() {
    GameResult window(nullptr);
    window.Fill(MakeGameResultRows({120, -20, -100}));
    QCOMPARE(NameOf(&window), QStringLiteral("このゲームの結果"));
    const QStringList expected{"１着：", "人間",   "120点",  "２着：", "弥次郎兵衛",  "-20点",
                               "３着：", "喜多八", "-100点", "O.K.",   "記録室を見る"};
    QCOMPARE(ReadingOrder(&window), expected);
  }

  void theDealerDrawCardsAreNamedWhenTurned() {
    OyaKime draw(nullptr);
    draw.show();
    QCOMPARE(NameOf(draw.Fuda(3)), QStringLiteral("伏せ札4"));
    draw.ShowFuda(3, 47);
    QCOMPARE(NameOf(draw.Fuda(3)), QStringLiteral("桐のカス、12月、1点"));
    draw.done(0);
  }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
