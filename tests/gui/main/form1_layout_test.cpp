// The main window as laid out at start-up on a 1280 x 1024, 96-dpi screen: every control at its
// place and size, the 1000 x 680 table below the menu bar, the fonts, colours and menus.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "support/gui_support.h"
#include "windows/main/main_window.h"
#include "windows/main/startup.h"
#include "windows/shared/window_support.h"

using namespace yamagara;
using namespace yamagara::testing;

// Compares the freshly started main window with literal numbers, colours and captions, using one
// program that all the slots share. The first slot starts it in its own data directory and keeps a
// pointer to its window; the checks then run in declaration order on that same window, and the
// last slot releases everything. No game is begun, so the start-up state holds throughout, and the
// slot that opens other windows comes after the ones that only look.
class Form1LayoutTest : public QObject {
  Q_OBJECT

 public:
  // QTEST_MAIN calls this before it constructs the QApplication, so the screen size is settled
  // before any window can be placed by it.
  static void initMain() { UseScreen(1280, 1024); }

 private slots:
  // The substitutions go in before the window is built. A QVERIFY that fails here makes Qt Test
  // skip the test slots, so they can use form_ without checking it.
  void initTestCase() {
    InstallFontSubstitutions();
    dir_ = std::make_unique<DataDir>();
    program_ = StartIn(*dir_);
    QVERIFY(program_);
    form_ = &program_->Window();
    QVERIFY(QTest::qWaitForWindowExposed(form_));
  }
  // The program goes first, while its data directory still exists; form_ dangles from here on.
  void cleanupTestCase() {
    program_.reset();
    dir_.reset();
  }

  void everyControlAtItsPlace_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    for (int i = 0; i < 7; ++i) {
      // Cards are 60 wide at a step of 65, leaving gaps of 5: card 6 starts at 20 + 65 * 6 = 410
      // and ends before 470.
      QTest::addRow("myTefudas%d", i)
          << QStringLiteral("myTefudas%1").arg(i) << QRect(20 + 65 * i, 355, 60, 80);
      QTest::addRow("com1Tefudas%d", i)
          << QStringLiteral("com1Tefudas%1").arg(i) << QRect(520 + 62 * i, 38, 57, 76);
      QTest::addRow("com2Tefudas%d", i)
          << QStringLiteral("com2Tefudas%1").arg(i) << QRect(520 + 62 * i, 361, 57, 76);
    }
    // The field grid: rows at 10, 110, 210 and columns at 35, 108, 181, 254, 327.
    const QPoint bafuda[12] = {{35, 10},   {108, 10},  {181, 10},  {35, 210},
                               {108, 210}, {181, 210}, {181, 110}, {254, 110},
                               {254, 10},  {327, 10},  {254, 210}, {327, 210}};
    // Each point is a top-left corner. With 70 x 95 cards, columns 73 apart leave 3 pixels between
    // neighbours and rows 100 apart leave 5.
    for (int i = 0; i < 12; ++i)
      QTest::addRow("Bafuda%d", i)
          << QStringLiteral("Bafuda%1").arg(i) << QRect(bafuda[i], QSize(70, 95));
    // Fills the middle-row stretch that has no field card: it spans x 55 to 119, and the nearest
    // card in that row, Bafuda6, starts at 181.
    QTest::newRow("Yamafuda") << "Yamafuda" << QRect(55, 110, 65, 90);
    // The areas meet without overlapping: 5 + 495 = 500, where the right-hand ones begin, and 445
    // + 198 = 643 stays above the labels at 650.
    QTest::newRow("ToriFudas0") << "ToriFudas0" << QRect(5, 445, 495, 198);
    QTest::newRow("ToriFudas1") << "ToriFudas1" << QRect(500, 120, 495, 198);
    QTest::newRow("ToriFudas2") << "ToriFudas2" << QRect(500, 445, 495, 198);
    QTest::newRow("OyaMark0") << "OyaMark0" << QRect(10, 320, 30, 32);
    QTest::newRow("OyaMark1") << "OyaMark1" << QRect(500, 3, 30, 32);
    QTest::newRow("OyaMark2") << "OyaMark2" << QRect(500, 326, 30, 32);
    QTest::newRow("PlayerName0") << "PlayerName0" << QRect(60, 325, 65, 25);
    QTest::newRow("PlayerName1") << "PlayerName1" << QRect(540, 10, 129, 25);
    QTest::newRow("PlayerName2") << "PlayerName2" << QRect(540, 333, 81, 25);
    QTest::newRow("TukiHyouzi") << "TukiHyouzi" << QRect(70, 650, 41, 25);
    QTest::newRow("ProgressResult") << "ProgressResult" << QRect(130, 650, 673, 25);
  }
  void everyControlAtItsPlace() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QWidget* w = Find(form_, name);
    QVERIFY2(w, qPrintable(name));
    // geometry() is relative to the parent, so the expected places mean table coordinates only if
    // the table is the direct parent.
    QCOMPARE(w->parentWidget(), form_->Table());
    QCOMPARE(w->geometry(), place);
  }

  void theTableIsExactly1000By680BelowTheMenuBar() {
    QCOMPARE(form_->Table()->size(), QSize(1000, 680));
    // QRect::bottom() is the last row inside the rectangle, top + height - 1, so the first free
    // row is one further down.
    QCOMPARE(form_->Table()->geometry().top(), form_->menuBar()->geometry().bottom() + 1);
    QCOMPARE(form_->size(), QSize(1000, 680 + form_->menuBar()->height()));
    // Centred across the 1280-pixel screen, 10 pixels below its top.
    const QRect frame = form_->frameGeometry();
    // Centring counts the window manager's frame, which size() above leaves out. A frame 1000 wide
    // would start at (1280 - 1000) / 2 = 140.
    QCOMPARE(frame.left(), (1280 - frame.width()) / 2);
    QCOMPARE(frame.top(), 10);
    QCOMPARE(form_->windowTitle(), QStringLiteral("ヤマガラ"));
    QVERIFY(!form_->windowIcon().isNull());
  }

  void colours() {
    QCOMPARE(form_->Table()->palette().color(QPalette::Window), QColor(255, 224, 192));
    // Computer hands are black backs and take no clicks; the dealer marks are hidden.
    for (int i = 0; i < 7; ++i) {
      for (const char* prefix : {"com1Tefudas", "com2Tefudas"}) {
        auto* back = Find<PictureBox>(form_, QStringLiteral("%1%2").arg(prefix).arg(i));
        QVERIFY(!back->isEnabled());
        // The middle of a 57 x 76 card, away from any edge.
        QCOMPARE(back->Snapshot().pixelColor(28, 38), QColor(Qt::black));
      }
    }
    // isHidden() asks about the mark's own state; !isVisible() would also be true merely because a
    // parent was not shown.
    for (int p = 0; p < 3; ++p)
      QVERIFY(Find(form_, QStringLiteral("OyaMark%1").arg(p))->isHidden());
    // Before a game the deck's place shows the same colour as the table around it.
    QCOMPARE(form_->Table()->Yamafuda()->Snapshot().pixelColor(30, 40), QColor(255, 224, 192));
  }

  void labels_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("points");
    QTest::newRow("PlayerName0") << "PlayerName0"
                                 << "人間" << 16;
    QTest::newRow("PlayerName1") << "PlayerName1"
                                 << "弥次朗兵衛" << 16;
    QTest::newRow("PlayerName2") << "PlayerName2"
                                 << "喜多八" << 16;
    QTest::newRow("TukiHyouzi") << "TukiHyouzi"
                                << "0月" << 14;
    QTest::newRow("ProgressResult") << "ProgressResult"
                                    << "人間： 0点    弥次朗兵衛： 0点    喜多八： 0点" << 14;
  }
  void labels() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(int, points);
    auto* label = Find<QLabel>(form_, name);
    QVERIFY(label);
    QCOMPARE(label->text(), caption);
    // QFont::family() gives the family that was asked for, not the one substituted for it, so this
    // holds where the font is not installed.
    QCOMPARE(label->font().family(), QStringLiteral("ＭＳ Ｐ明朝"));
    QCOMPARE(label->font().pointSize(), points);
    QVERIFY(label->font().bold());
    // Without a filled background the table's colour shows through behind the text.
    QVERIFY(!label->autoFillBackground());
  }

  void menus() {
    QMenuBar* bar = form_->menuBar();
    const QList<QAction*> top = bar->actions();
    // The ヘルプ menu comes after the table's own three.
    QCOMPARE(top.size(), 4);
    QCOMPARE(top[0]->text(), QStringLiteral("ゲーム"));
    QCOMPARE(top[1]->text(), QStringLiteral("オプション"));
    QCOMPARE(top[2]->text(), QStringLiteral("バージョン情報"));
    QCOMPARE(top[2]->objectName(), QStringLiteral("mnuVersion"));
    // This entry has no submenu: it is an action in its own right, triggered directly.
    QVERIFY(!top[2]->menu());
    QCOMPARE(top[3]->text(), QStringLiteral("ヘルプ"));

    // Separators become "-", so their positions are compared along with the captions.
    auto captions = [](QMenu* menu) {
      QStringList list;
      for (QAction* a : menu->actions())
        list << (a->isSeparator() ? QStringLiteral("-") : a->text());
      return list;
    };
    auto* game = Find<QMenu>(form_, "mnuGame");
    auto* option = Find<QMenu>(form_, "mnuOption");
    QVERIFY(game && option);
    // 振り返り… is the game's own addition to the game menu.
    QCOMPARE(captions(game),
             (QStringList{"新規ゲーム", "保存ゲーム再開", "振り返り…", "-", "終了"}));
    // The parentheses keep the commas inside the braces from being read as further macro
    // arguments.
    QCOMPARE(captions(option),
             (QStringList{"ルール設定", "記録室", "-", "表示速度", "表示の大きさ",
                          "言語 / Language", "札の動きを見せる", "-", "取れる札を示す",
                          "手番を表示する", "山札の残りと取り札の一覧を示す", "名人の手を示す",
                          "直前の手を示す", "コンピュータの手を一手ずつ見る"}));
    QCOMPARE(captions(Find<QMenu>(form_, "mnuLanguage")),
             (QStringList{"デスクトップの設定に従う", "日本語", "English"}));
    QCOMPARE(captions(Find<QMenu>(form_, "mnuHelp")),
             (QStringList{"遊び方", "札の一覧", "-", "役の進み", "対局の記録", "対局の一覧"}));
    // No Progress file at start-up: nothing to resume, and an empty file made.
    QVERIFY(!game->actions()[1]->isEnabled());
    QVERIFY(game->actions()[0]->isEnabled());
    QVERIFY(dir_->Exists("Progress"));
    QCOMPARE(dir_->Read("Progress").size(), 0);
    // The cast gives both sides of QCOMPARE the same type.
    QCOMPARE(form_->TheGame().Table().GameState, std::int16_t{3});
  }

  // The option and version menus open their windows: the records, the version and the speed
  // modally, the rule settings beside the table.
  void optionAndVersionMenusOpenTheirWindows() {
    // Searches all the window's descendants and returns the first action with that caption, or
    // null if there is none.
    auto action = [this](const QString& caption) -> QAction* {
      for (QAction* a : form_->findChildren<QAction*>())
        if (a->text() == caption) return a;
      return nullptr;
    };
    ModalDriver driver;
    QStringList opened;
    // A modal window holds up trigger() until it closes, so this handler has to close it from
    // inside that window's event loop. It notes the name first, which gives the order of opening;
    // done(0) ends the dialog as rejected.
    driver.Add([&](QWidget* w) {
      opened << w->objectName();
      if (auto* dialog = qobject_cast<QDialog*>(w)) dialog->done(0);
      return true;
    });
    const double speedBefore = form_->TheGame().DisplaySpeed();
    for (const char* caption : {"記録室", "バージョン情報", "表示速度"}) {
      QAction* a = action(QString::fromUtf8(caption));
      QVERIFY2(a, caption);
      a->trigger();
    }
    QCOMPARE(opened, (QStringList{"RecordRoom", "VerInfo", "Sokudo"}));
    // The speed window was left by rejection, so the speed must be as before.
    QCOMPARE(form_->TheGame().DisplaySpeed(), speedBefore);
    // Looking at the records does not create the file.
    QVERIFY(!dir_->Exists("Record"));

    action(QStringLiteral("ルール設定"))->trigger();
    QWidget* rules = nullptr;
    // The rule window is not modal, so it is looked for among the visible top-level windows.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String("RuleEstablish") && w->isVisible()) rules = w;
    QVERIFY(rules);
    QVERIFY(!QApplication::activeModalWidget());
    // Still three: the driver did not meet the rule window as a modal one.
    QVERIFY(opened.size() == 3);
    if (auto* dialog = qobject_cast<QDialog*>(rules)) dialog->done(0);
  }

 private:
  // Declared before program_, and so destroyed after it even if cleanup did not run.
  std::unique_ptr<DataDir> dir_;
  std::unique_ptr<GameProgram> program_;
  // Borrowed from program_, which owns the window.
  MainWindow* form_ = nullptr;
};

QTEST_MAIN(Form1LayoutTest)
#include "form1_layout_test.moc"
