// Every column of 対局の一覧 and of 名人's verdict in 振り返り in view without scrolling sideways,
// each title whole, in Japanese and in English at 100 % and 200 %, and the windows inside the
// screen's free area. The screen is 1280 x 1024 unless YAMAGARA_COLUMNS_SCREEN names another
// ("2560x1600"). With YAMAGARA_SHOTS set to a folder, both windows are saved there as shown.
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "model/dekiyaku_table.h"
#include "support/gui_support.h"
#include "support/kept_game_text.h"
#include "windows/library/library_window.h"
#include "windows/main/main_window.h"
#include "windows/main/replay_window.h"
#include "windows/main/startup.h"
#include "windows/review/verdict_panel.h"
#include "windows/shared/column_fit.h"
#include "windows/shared/game_language.h"
#include "windows/shared/window_support.h"

using namespace yamagara;
using namespace yamagara::testing;
namespace fs = std::filesystem;

namespace {

void Write(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
}

// Games whose cells are the widest the list shows: both strengths named, several rules changed,
// both marks, a tie for first, the widest finals, and a file cut short.
void KeepWideGames(const fs::path& games) {
  fs::create_directories(games);
  GameText a;
  a.finals = {-32768, 32767, 1};
  a.com1 = 1;
  a.com2 = 2;
  a.rules.YakuRule[kNanaTan].Enabled = 0;
  a.rules.YakuRule[kKusa].Points = 55;
  a.rules.AmeSimaNagashi = -1;
  a.gameExtra = R"(,"practice":true,"assisted":true)";
  Write(games / "20261201-100000.jsonl", a.Text());
  GameText b;
  b.finals = {0, 0, 0};
  b.com1 = 0;
  b.com2 = 3;
  Write(games / "20261202-100000.jsonl", b.Text());
  const std::string cut = b.Text();
  Write(games / "20261203-100000.jsonl", cut.substr(0, cut.size() / 2));
}

// What of a table is not in view or cut: a section reaching past the viewport, a scroll bar
// needed sideways, a title wider than its section in the header's font, the table's viewport
// reaching past the area it is scrolled in.
QStringList ColumnsNotFitting(const QString& where, QTableView* table, QWidget* area) {
  QStringList found;
  QHeaderView* header = table->horizontalHeader();
  const int width = table->viewport()->width();
  if (table->horizontalScrollBar()->maximum() > 0)
    found << QStringLiteral("%1: scrolls sideways by %2 px")
                 .arg(where)
                 .arg(table->horizontalScrollBar()->maximum());
  const QFontMetrics fm(header->font());
  const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
  for (int section = 0; section < header->count(); ++section) {
    if (header->isSectionHidden(section)) continue;
    const QString title =
        table->model()->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
    const int left = header->sectionViewportPosition(section);
    const int size = header->sectionSize(section);
    if (left < 0 || left + size > width)
      found << QStringLiteral("%1: \"%2\" at %3..%4, the viewport %5 wide")
                   .arg(where, title)
                   .arg(left)
                   .arg(left + size)
                   .arg(width);
    // The title as the header shows it, on one line or on two.
    const auto* titles = qobject_cast<ColumnHeader*>(header);
    const QStringList lines = (titles ? titles->ShownTitle(section) : title).split('\n');
    int text = 0;
    for (const QString& line : lines)
      text = std::max(text, fm.horizontalAdvance(line) + 2 * margin);
    if (header->height() < static_cast<int>(lines.size()) * fm.height())
      found << QStringLiteral("%1: \"%2\" on %3 lines in a header %4 high")
                   .arg(where, title)
                   .arg(lines.size())
                   .arg(header->height());
    if (text > size || header->sectionSizeHint(section) > size)
      found << QStringLiteral("%1: \"%2\" needs %3 px, its section is %4")
                   .arg(where, title)
                   .arg(std::max(text, header->sectionSizeHint(section)))
                   .arg(size);
  }
  if (area) {
    // Sideways only: the verdict's area scrolls up and down.
    const QRect shown(table->viewport()->mapTo(area, QPoint(0, 0)), table->viewport()->size());
    if (shown.left() < 0 || shown.right() >= area->width())
      found << QStringLiteral("%1: the list at %2..%3, its area %4 wide")
                   .arg(where)
                   .arg(shown.left())
                   .arg(shown.right() + 1)
                   .arg(area->width());
  }
  return found;
}

QString OutsideScreen(const QString& where, QWidget* window) {
  const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
  if (window->width() <= room.width() && window->height() <= room.height()) return {};
  return QStringLiteral("%1: %2 x %3 on a screen of %4 x %5")
      .arg(where)
      .arg(window->width())
      .arg(window->height())
      .arg(room.width())
      .arg(room.height());
}

// A seeded kept game in the data folder's games/, whose verdict is cached beside it.
QString KeepExampleGame(DataDir& dir) {
  const QString file = dir.FilePath("games/20261220-101500.jsonl");
  QDir().mkpath(dir.FilePath("games"));
  QFile::remove(file);
  if (!QFile::copy(QStringLiteral(YAMAGARA_SOURCE_DIR "/docs/example-game.jsonl"), file)) return {};
  return file;
}

// The window as shown, into YAMAGARA_SHOTS when that is set.
void Shot(QWidget* window, const QString& name) {
  const QString folder = qEnvironmentVariable("YAMAGARA_SHOTS");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  window->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

}  // namespace

class ColumnsFitTest : public QObject {
  Q_OBJECT

 public:
  static void initMain() {
    const QByteArray screen = qgetenv("YAMAGARA_COLUMNS_SCREEN");
    const QList<QByteArray> size = screen.split('x');
    if (size.size() == 2 && size[0].toInt() > 0 && size[1].toInt() > 0)
      UseScreen(size[0].toInt(), size[1].toInt());
    else
      UseScreen(1280, 1024);
  }

 private slots:
  void initTestCase() { InstallFontSubstitutions(); }
  void cleanup() {
    UseLanguage(QStringLiteral("ja"));
    SetDisplayScale(1.0);
  }

  void everyColumnIsInViewAndEveryTitleWhole_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("percent");
    for (const QString& language : {QStringLiteral("ja"), QStringLiteral("en")})
      for (int percent : {100, 200})
        QTest::newRow(qPrintable(QStringLiteral("%1 %2%").arg(language).arg(percent)))
            << language << percent;
  }
  void everyColumnIsInViewAndEveryTitleWhole() {
    QFETCH(QString, language);
    QFETCH(int, percent);
    UseLanguage(language);
    QStringList failures;

    DataDir dir;
    KeepWideGames(dir.Path() / "games");
    const QString file = KeepExampleGame(dir);
    QVERIFY(!file.isEmpty());
    std::unique_ptr<GameProgram> program = StartIn(dir);
    QVERIFY(program);
    MainWindow& form = program->Window();
    form.SetDisplayScale(percent);

    {
      LibraryWindow library(nullptr, dir.Path());
      library.show();
      QVERIFY(QTest::qWaitForWindowExposed(&library));
      QCOMPARE(library.Model()->rowCount(), 4);
      QApplication::processEvents();
      failures << ColumnsNotFitting(QStringLiteral("library"), library.List(), &library);
      failures << OutsideScreen(QStringLiteral("library"), &library);
      Shot(&library, QStringLiteral("library-%1-%2").arg(language).arg(percent));
    }

    QVERIFY(form.OpenReplay(file));
    ReplayWindow* replay = form.ReplayWindowShown();
    QVERIFY(replay);
    VerdictPanel* panel = replay->Verdict();
    panel->SetSamples(16);
    panel->Open(file);
    replay->SideTabs()->setCurrentWidget(replay->VerdictArea());
    QVERIFY(RunUntil([&] { return !panel->Busy(); }, 120000));
    QVERIFY(panel->Verdict());
    QVERIFY(QTest::qWaitForWindowExposed(replay));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QApplication::processEvents();
    auto* scroll = qobject_cast<QScrollArea*>(panel->parentWidget()->parentWidget());
    QVERIFY(scroll);
    failures << ColumnsNotFitting(QStringLiteral("verdict's choices"), panel->ChoiceTable(),
                                  scroll->viewport());
    failures << ColumnsNotFitting(QStringLiteral("verdict's months"), panel->MonthTable(),
                                  scroll->viewport());
    if (scroll->horizontalScrollBar()->maximum() > 0)
      failures << QStringLiteral("verdict: scrolls sideways by %1 px")
                      .arg(scroll->horizontalScrollBar()->maximum());
    Shot(replay, QStringLiteral("replay-%1-%2").arg(language).arg(percent));
    failures.removeAll(QString());
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
  }
};

QTEST_MAIN(ColumnsFitTest)
#include "columns_fit_test.moc"
