// 対局の一覧 through the real window: the games of games/ with their facts, the statistics and
// the chart over the games listed, sorting by a column's title and by the keyboard, the filter
// by the opponents' strengths, a game opened by Enter and by a double click, what a screen
// reader is told, the window from the ヘルプ menu, and a folder where the index cannot be
// written. With YAMAGARA_SHOTS set to a folder, the window is saved there at 100 % and 200 %.
#include "windows/library/library_window.h"

#include <QAccessible>
#include <QAction>
#include <QHeaderView>
#include <QMessageBox>
#include <QSignalSpy>
#include <QtTest>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>

#include "files/game_library.h"
#include "files/game_record.h"
#include "model/dekiyaku_table.h"
#include "support/gui_support.h"
#include "support/kept_game_text.h"
#include "windows/main/game_guide.h"
#include "windows/main/main_window.h"
#include "windows/main/startup.h"
#include "windows/shared/window_support.h"

using namespace yamagara;
using namespace yamagara::testing;
namespace fs = std::filesystem;

namespace {

void Write(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
}

// Five files: four games and a damaged one.
//   20261201-100000  人並み 人並み  standard       120  -20 -100  1位
//   20261202-100000  名人   お子様  七短なし、くさ 55点  -80  100  -20  3位  練習
//   20261203-100000  名人   人並み  雨シマ流し      300 -150 -150  1位  助言あり
//   20261204-100000  入門   お子様  standard       -40   80  -40  2位
//   20261205-100000  cut short
void KeepGames(const fs::path& games) {
  fs::create_directories(games);
  GameText a;
  a.finals = {120, -20, -100};
  a.made[0] = {kAkaTan};
  a.made[3] = {kAkaTan, kKusa};
  Write(games / "20261201-100000.jsonl", a.Text());
  GameText b;
  b.finals = {-80, 100, -20};
  b.com1 = 1;
  b.com2 = 0;
  b.rules.YakuRule[kNanaTan].Enabled = 0;
  b.rules.YakuRule[kKusa].Points = 55;
  b.made[2] = {kKusa};
  b.gameExtra = R"(,"practice":true)";
  Write(games / "20261202-100000.jsonl", b.Text());
  GameText c;
  c.finals = {300, -150, -150};
  c.com1 = 1;
  c.rules.AmeSimaNagashi = -1;
  c.made[5] = {kAkaTan};
  c.gameExtra = R"(,"assisted":true)";
  Write(games / "20261203-100000.jsonl", c.Text());
  GameText d;
  d.finals = {-40, 80, -40};
  d.com1 = 2;
  d.com2 = 0;
  Write(games / "20261204-100000.jsonl", d.Text());
  const std::string cut = d.Text();
  Write(games / "20261205-100000.jsonl", cut.substr(0, cut.size() / 2));
}

QString Cell(LibraryWindow& w, int row, LibraryColumn column) {
  return w.Model()->index(row, static_cast<int>(column)).data().toString();
}

QStringList Column(LibraryWindow& w, LibraryColumn column) {
  QStringList cells;
  for (int row = 0; row < w.Model()->rowCount(); ++row) cells << Cell(w, row, column);
  return cells;
}

QString Name(QObject* o) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
  return a ? a->text(QAccessible::Name) : QString();
}

// The names of the labels a control is labelled by: how a screen reader on this desktop names a
// combo box, whose own name is the choice it shows.
QStringList LabelledBy(QObject* o) {
  QStringList names;
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
  for (const auto& [label, relation] : a->relations(QAccessible::Label))
    names << label->text(QAccessible::Name);
  return names;
}

void Shot(QWidget* w, const char* name) {
  const QByteArray dir = qgetenv("YAMAGARA_SHOTS");
  if (dir.isEmpty()) return;
  QApplication::processEvents();
  w->grab().save(QString::fromUtf8(dir) + QLatin1Char('/') + QLatin1String(name) +
                 QStringLiteral(".png"));
}

// Many games with finals spread as a season of play spreads them, for a chart worth looking at.
void KeepManyGames(const fs::path& games, int count) {
  fs::create_directories(games);
  std::mt19937 random(88);
  std::normal_distribution<double> human(25, 190), other(0, 160);
  for (int n = 0; n < count; ++n) {
    GameText t;
    const auto f0 = static_cast<std::int16_t>(std::lround(human(random)) / 2 * 2);
    const auto f1 = static_cast<std::int16_t>(std::lround(other(random)) / 2 * 2);
    t.finals = {f0, f1, static_cast<std::int16_t>(-f0 - f1)};
    t.com1 = n % 4 == 0 ? 1 : -1;
    t.com2 = n % 5 == 0 ? 0 : -1;
    if (n % 9 == 0) t.rules.AmeSimaNagashi = -1;
    if (n % 13 == 0) t.gameExtra = R"(,"practice":true)";
    for (int m = 0; m < 12; ++m)
      if (random() % 5 == 0) t.made[m] = {static_cast<int>(random() % kDekiyakuKinds)};
    char name[32];
    std::snprintf(name, sizeof name, "202611%02d-%02d%02d00.jsonl", 1 + n / 5, 9 + n % 5 * 2,
                  n * 7 % 60);
    Write(games / name, t.Text());
  }
}

}  // namespace

class LibraryWindowTest : public QObject {
  Q_OBJECT

 public:
  // The pictures are taken on a screen large enough for the window at 200 %.
  static void initMain() {
    if (qEnvironmentVariableIsEmpty("YAMAGARA_SHOTS"))
      UseScreen(1280, 1024);
    else
      UseScreen(2560, 1600);
  }

 private slots:
  void initTestCase() { InstallFontSubstitutions(); }

  void listsEveryGameWithItsFactsAndTheStatisticsOverThem() {
    QTemporaryDir dir;
    const fs::path root = dir.path().toStdString(), games = GamesFolder(root);
    KeepGames(games);
    LibraryWindow w(nullptr, root);
    w.show();
    QCOMPARE(w.windowTitle(), QStringLiteral("対局の一覧"));
    QCOMPARE(w.Model()->rowCount(), 5);
    // Newest first; the cut file last, saying why.
    QCOMPARE(Column(w, LibraryColumn::Ended),
             (QStringList{"2026-12-04 10:00:00", "2026-12-03 10:00:00", "2026-12-02 10:00:00",
                          "2026-12-01 10:00:00", "2026-12-05 10:00:00"}));
    QCOMPARE(Column(w, LibraryColumn::Strength1),
             (QStringList{"入門", "名人", "名人", "人並み", ""}));
    QCOMPARE(Column(w, LibraryColumn::Strength2),
             (QStringList{"お子様", "人並み", "お子様", "人並み", ""}));
    QCOMPARE(Column(w, LibraryColumn::Rules),
             (QStringList{"標準", "雨シマ流し", "七短なし、くさ 55点", "標準",
                          "終わりまで記録されていない対局です"}));
    QCOMPARE(Column(w, LibraryColumn::Final0), (QStringList{"-40", "300", "-80", "120", ""}));
    QCOMPARE(Column(w, LibraryColumn::Final1), (QStringList{"80", "-150", "100", "-20", ""}));
    QCOMPARE(Column(w, LibraryColumn::Final2), (QStringList{"-40", "-150", "-20", "-100", ""}));
    QCOMPARE(Column(w, LibraryColumn::Place), (QStringList{"2位", "1位", "3位", "1位", ""}));
    QCOMPARE(Column(w, LibraryColumn::Marks),
             (QStringList{"", "助言あり", "練習", "", "読めません"}));

    // The practice game is listed but not counted: finals 120, 300, -40, mean 380 / 3, squares
    // about it 44.4 + 30044.4 + 27777.8 = 57866.7 over 2; two first places in three.
    QVERIFY(!w.PracticeIncluded()->isChecked());
    QCOMPARE(w.StatisticValue(0)->text(),
             QStringLiteral("3局（読めないファイル 1）（練習 1局を除く）"));
    QCOMPARE(w.StatisticValue(1)->text(), QStringLiteral("126.7点（標準偏差 170.1点）"));
    QCOMPARE(w.StatisticValue(2)->text(), QStringLiteral("66.7%"));
    QCOMPARE(w.StatisticValue(3)->text(), QStringLiteral("300点"));
    QCOMPARE(w.StatisticValue(4)->text(), QStringLiteral("-40点"));
    QCOMPARE(w.Chart()->Means(), (std::vector<double>{120, 210, 380.0 / 3}));

    // Counted with it when asked: finals 120, -80, 300, -40: mean 75, squares about it 2025 +
    // 24025 + 50625 + 13225 = 89900 over 3; two first places; 赤短 in three months.
    w.PracticeIncluded()->click();
    QCOMPARE(w.StatisticValue(0)->text(), QStringLiteral("4局（読めないファイル 1）"));
    QCOMPARE(w.StatisticValue(1)->text(), QStringLiteral("75.0点（標準偏差 173.1点）"));
    QCOMPARE(w.StatisticValue(2)->text(), QStringLiteral("50.0%"));
    QCOMPARE(w.StatisticValue(3)->text(), QStringLiteral("300点"));
    QCOMPARE(w.StatisticValue(4)->text(), QStringLiteral("-80点"));
    QCOMPARE(w.StatisticValue(5)->text(),
             QString::fromUtf8(DekiyakuCaption(kAkaTan).data()) + QStringLiteral("（3か月）"));
    // The chart: the finals in the order the games ended, with their running mean.
    QCOMPARE(w.Chart()->Means(), (std::vector<double>{120, 20, 340.0 / 3, 75}));
    QVERIFY(w.Chart()->accessibleDescription().contains(QStringLiteral("4局")));
    QVERIFY(w.Chart()->accessibleDescription().contains(QStringLiteral("75.0点")));
    // The index was written beside the games, and nothing says otherwise.
    QVERIFY(fs::exists(LibraryIndexPath(games)));
    QVERIFY(w.Note()->isHidden());
  }

  void sortsByAColumnsTitleAndFromTheKeyboard() {
    QTemporaryDir dir;
    const fs::path root = dir.path().toStdString(), games = GamesFolder(root);
    KeepGames(games);
    LibraryWindow w(nullptr, root);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QHeaderView* header = w.List()->horizontalHeader();
    const int finalColumn = static_cast<int>(LibraryColumn::Final0);
    const QPoint title(
        header->sectionViewportPosition(finalColumn) + header->sectionSize(finalColumn) / 2,
        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, title);
    const bool down = header->sortIndicatorOrder() == Qt::DescendingOrder;
    const QStringList highFirst = {"300", "120", "-40", "-80", ""};
    const QStringList lowFirst = {"-80", "-40", "120", "300", ""};
    QCOMPARE(header->sortIndicatorSection(), finalColumn);
    QCOMPARE(Column(w, LibraryColumn::Final0), down ? highFirst : lowFirst);
    // The keyboard's choices show the order chosen by the mouse.
    QCOMPARE(w.SortColumn()->currentIndex(), finalColumn);
    QCOMPARE(w.SortDescending()->isChecked(), down);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, title);
    QCOMPARE(w.SortDescending()->isChecked(), !down);
    QCOMPARE(Column(w, LibraryColumn::Final0), down ? lowFirst : highFirst);

    // From the keyboard: the column to sort by, then the order, each taken at once.
    w.SortColumn()->setFocus();
    QTest::keyClick(w.SortColumn(), Qt::Key_End);  // 印, the last column
    QTest::keyClick(w.SortColumn(), Qt::Key_Up);   // 順位
    QCOMPARE(header->sortIndicatorSection(), static_cast<int>(LibraryColumn::Place));
    w.SortDescending()->setChecked(true);
    QTest::keyClick(w.SortDescending(), Qt::Key_Space);
    QVERIFY(!w.SortDescending()->isChecked());
    QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
    QCOMPARE(Column(w, LibraryColumn::Place), (QStringList{"1位", "1位", "2位", "3位", ""}));
    // Equal places keep the order of their end.
    QCOMPARE(Cell(w, 0, LibraryColumn::Final0), QStringLiteral("120"));
  }

  void theOpponentsStrengthsFilterTheListTheStatisticsAndTheChart() {
    QTemporaryDir dir;
    const fs::path root = dir.path().toStdString(), games = GamesFolder(root);
    KeepGames(games);
    LibraryWindow w(nullptr, root);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QComboBox* first = w.StrengthFilter(1);
    QCOMPARE(first->currentText(), QStringLiteral("すべて"));
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Down);  // 名人
    QCOMPARE(first->currentText(), QStringLiteral("名人"));
    QCOMPARE(Column(w, LibraryColumn::Final0), (QStringList{"300", "-80"}));
    // Of the two the practice one is listed, and counted only when asked.
    QCOMPARE(w.StatisticValue(0)->text(), QStringLiteral("1局（練習 1局を除く）"));
    QCOMPARE(w.Chart()->Means(), (std::vector<double>{300}));
    w.PracticeIncluded()->setChecked(true);
    QCOMPARE(w.StatisticValue(0)->text(), QStringLiteral("2局"));
    QCOMPARE(w.StatisticValue(1)->text(), QStringLiteral("110.0点（標準偏差 268.7点）"));
    QCOMPARE(w.StatisticValue(2)->text(), QStringLiteral("50.0%"));
    QCOMPARE(w.Chart()->Means(), (std::vector<double>{-80, 110}));

    QComboBox* second = w.StrengthFilter(2);
    second->setCurrentIndex(second->findText(QStringLiteral("お子様")));
    QCOMPARE(Column(w, LibraryColumn::Final0), (QStringList{"-80"}));
    QCOMPARE(w.StatisticValue(5)->text(),
             QString::fromUtf8(DekiyakuCaption(kKusa).data()) + QStringLiteral("（1か月）"));
    QTest::keyClick(first, Qt::Key_Down);  // 人並み, against お子様: none
    QCOMPARE(w.Model()->rowCount(), 0);
    QCOMPARE(w.StatisticValue(0)->text(), QStringLiteral("0局"));
    QCOMPARE(w.StatisticValue(1)->text(), QStringLiteral("なし"));
    QCOMPARE(w.StatisticValue(5)->text(), QStringLiteral("なし"));
    QVERIFY(w.Chart()->Means().empty());

    // Back to every game: the damaged file is listed again.
    first->setCurrentIndex(0);
    second->setCurrentIndex(0);
    QCOMPARE(w.Model()->rowCount(), 5);
  }

  void aGameIsOpenedByEnterAndByADoubleClick() {
    QTemporaryDir dir;
    const fs::path root = dir.path().toStdString(), games = GamesFolder(root);
    KeepGames(games);
    LibraryWindow w(nullptr, root);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QSignalSpy opened(&w, &LibraryWindow::GameOpened);
    QTableView* list = w.List();
    QCOMPARE(QApplication::focusWidget(), list);
    // The newest game is current when the window opens; Down goes to the next.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.at(0).at(0).toString(),
             QString::fromStdString((games / "20261203-100000.jsonl").string()));
    const QRect cell = list->visualRect(w.Model()->index(3, 0));
    // A double click as the widget gets it: a click, then the second press.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(opened.count(), 1);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(opened.count(), 2);
    QCOMPARE(opened.at(1).at(0).toString(),
             QString::fromStdString((games / "20261201-100000.jsonl").string()));
  }

  void aScreenReaderHearsTheListItsColumnsAndEveryControl() {
    QTemporaryDir dir;
    const fs::path root = dir.path().toStdString(), games = GamesFolder(root);
    KeepGames(games);
    LibraryWindow w(nullptr, root);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(Name(w.List()), QStringLiteral("対局の一覧"));
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(w.List());
    QAccessibleTableInterface* table = list->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 5);
    QCOMPARE(table->columnCount(), kLibraryColumns);
    const QStringList titles = {"終了日時",   "弥次郎兵衛の強さ", "喜多八の強さ", "ルールの違い",
                                "人間の得点", "弥次郎兵衛の得点", "喜多八の得点", "順位",
                                "印"};
    for (int c = 0; c < kLibraryColumns; ++c) {
      QAccessibleInterface* title =
          table->cellAt(0, c)->tableCellInterface()->columnHeaderCells().value(0);
      QVERIFY(title);
      QCOMPARE(title->text(QAccessible::Name), titles[c]);
    }
    QCOMPARE(table->cellAt(1, static_cast<int>(LibraryColumn::Rules))->text(QAccessible::Name),
             QStringLiteral("雨シマ流し"));
    // An empty cell says so rather than nothing.
    QCOMPARE(table->cellAt(0, static_cast<int>(LibraryColumn::Marks))->text(QAccessible::Name),
             QStringLiteral("なし"));
    QCOMPARE(w.StrengthFilter(1)->accessibleName(), QStringLiteral("弥次郎兵衛の強さで絞り込む"));
    QCOMPARE(w.StrengthFilter(2)->accessibleName(), QStringLiteral("喜多八の強さで絞り込む"));
    QCOMPARE(LabelledBy(w.StrengthFilter(1)), QStringList{"弥次郎兵衛の強さ："});
    QCOMPARE(LabelledBy(w.StrengthFilter(2)), QStringList{"喜多八の強さ："});
    QCOMPARE(w.SortColumn()->accessibleName(), QStringLiteral("並べ替える列"));
    QCOMPARE(LabelledBy(w.SortColumn()), QStringList{"並べ替え："});
    QVERIFY(!Name(w.SortDescending()).isEmpty());
    QCOMPARE(Name(w.PracticeIncluded()), QStringLiteral("練習の対局も統計に含める"));
    QCOMPARE(Name(w.Chart()), QStringLiteral("対局ごとの得点と平均"));
    const QStringList statistics = {"対局数",   "平均得点", "一位の割合",
                                    "最高得点", "最低得点", "最も多く作った役"};
    for (int row = 0; row < 6; ++row) {
      QCOMPARE(Name(w.StatisticValue(row)), statistics[row]);
      QCOMPARE(QAccessible::queryAccessibleInterface(w.StatisticValue(row))
                   ->text(QAccessible::Description),
               w.StatisticValue(row)->text());
    }
    // Tab goes round the filter, the order and the list.
    w.StrengthFilter(1)->setFocus();
    const QList<QWidget*> order = {w.StrengthFilter(2), w.PracticeIncluded(), w.SortColumn(),
                                   w.SortDescending(), w.List()};
    for (QWidget* next : order) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), next);
    }
  }

  void theHelpMenuOpensItAndItFollowsTheFolder() {
    DataDir dir;
    const fs::path games = GamesFolder(dir.Path());
    KeepGames(games);
    auto program = StartIn(dir);
    MainWindow& form = program->Window();
    auto* item = form.findChild<QAction*>(QStringLiteral("mnuLibrary"));
    QVERIFY(item);
    QCOMPARE(item->text(), QStringLiteral("対局の一覧"));
    item->trigger();
    LibraryWindow* w = form.Guide().LibraryWindowShown();
    QVERIFY(w && w->isVisible());
    QVERIFY(!w->isModal());
    QCOMPARE(w->Model()->rowCount(), 5);
    // What is opened from the list reaches whatever shows a game through the guide.
    QSignalSpy opened(&form.Guide(), &GameGuide::KeptGameOpened);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // The main window looks it back on in 振り返り; these hand-written games do not replay by
    // the rules, so it is refused with a message, which is answered here.
    QString refusal;
    QTimer answer;
    connect(&answer, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        refusal = box->text();
        box->accept();
      }
    });
    answer.start(10);
    QTest::keyClick(w->List(), Qt::Key_Return);
    answer.stop();
    QCOMPARE(opened.count(), 1);
    QVERIFY2(refusal.contains(QStringLiteral("20261204-100000.jsonl")), qPrintable(refusal));
    QVERIFY(form.ReplayWindowShown() == nullptr);
    QCOMPARE(opened.at(0).at(0).toString(),
             QString::fromStdString((games / "20261204-100000.jsonl").string()));
    // A game kept since, and one removed, are seen at the next opening.
    GameText t;
    t.finals = {10, -5, -5};
    Write(games / "20261206-100000.jsonl", t.Text());
    fs::remove(games / "20261201-100000.jsonl");
    item->trigger();
    QCOMPARE(form.Guide().LibraryWindowShown(), w);
    QCOMPARE(w->Model()->rowCount(), 5);
    QCOMPARE(Cell(*w, 0, LibraryColumn::Final0), QStringLiteral("10"));
    QVERIFY(!Column(*w, LibraryColumn::Final0).contains(QStringLiteral("120")));

    // While it is open, the end of a game brings the game just kept into the list.
    t.finals = {-30, 60, -30};
    Write(games / "20261207-100000.jsonl", t.Text());
    form.Guide().Events().OnGameEnd({-30, 60, -30}, {2, 1, 2});
    QCOMPARE(w->Model()->rowCount(), 6);
    QCOMPARE(Cell(*w, 0, LibraryColumn::Final0), QStringLiteral("-30"));
  }

  void aFolderWhereTheIndexCannotBeWrittenStillShowsTheList() {
    QTemporaryDir dir;
    const fs::path root = dir.path().toStdString(), games = GamesFolder(root);
    KeepGames(games);
    fs::permissions(games,
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    {
      LibraryWindow w(nullptr, root);
      w.show();
      QCOMPARE(w.Model()->rowCount(), 5);
      QCOMPARE(w.StatisticValue(0)->text(),
               QStringLiteral("3局（読めないファイル 1）（練習 1局を除く）"));
      QVERIFY(!w.Note()->isHidden());
    }
    fs::permissions(games, fs::perms::owner_all, fs::perm_options::add);
    QVERIFY(!fs::exists(LibraryIndexPath(games)));
  }

  void shots() {
    if (qEnvironmentVariableIsEmpty("YAMAGARA_SHOTS")) QSKIP("no YAMAGARA_SHOTS");
    QTemporaryDir dir;
    const fs::path root = dir.path().toStdString(), games = GamesFolder(root);
    KeepGames(games);
    KeepManyGames(games, 120);
    for (const int percent : {100, 200}) {
      SetDisplayScale(percent / 100.0);
      LibraryWindow w(nullptr, root);
      w.show();
      QVERIFY(QTest::qWaitForWindowExposed(&w));
      Shot(&w, percent == 100 ? "library" : "library-200");
    }
    SetDisplayScale(1.0);
  }
};

QTEST_MAIN(LibraryWindowTest)
#include "library_window_test.moc"
