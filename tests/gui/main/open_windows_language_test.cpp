// The library and the replay left open while 言語 / Language switches: every text they show or a
// screen reader hears follows at once, in English with nothing Japanese left and back in Japanese
// exactly as before, while the row chosen, the order, the step shown, the tab open and the verdict
// already worked out stay as they were. With YAMAGARA_SHOTS set to a folder, both windows are
// saved there in each language.
#include <QAbstractItemModel>
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextBrowser>
#include <QtTest>

#include "support/gui_support.h"
#include "windows/help/help_window.h"
#include "windows/help/play_log_window.h"
#include "windows/help/yaku_progress_window.h"
#include "windows/library/library_window.h"
#include "windows/main/game_guide.h"
#include "windows/main/main_window.h"
#include "windows/main/replay_window.h"
#include "windows/main/startup.h"
#include "windows/review/verdict_panel.h"
#include "windows/shared/game_language.h"
#include "windows/shared/game_settings.h"
#include "windows/shared/window_support.h"

using namespace yamagara;
using namespace yamagara::testing;

namespace {

// Kana, kanji and the full-width forms: what a reader of English only cannot read.
bool HasJapanese(const QString& text) {
  static const QRegularExpression japanese(
      QStringLiteral("[\\x{3000}-\\x{30ff}\\x{3400}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
  return text.contains(japanese);
}

void AddModelTexts(const QAbstractItemModel* model, const QString& name, QStringList& texts) {
  if (!model) return;
  for (int c = 0; c < model->columnCount(); ++c)
    texts << name + QStringLiteral(" header: ") +
                 model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
  for (int r = 0; r < model->rowCount(); ++r)
    for (int c = 0; c < model->columnCount(); ++c)
      for (const int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)})
        texts << name + QStringLiteral(" cell: ") + model->index(r, c).data(role).toString();
}

// Every text a window shows or says, named by its control: titles, captions, tooltips, what a
// screen reader hears, the items of lists, tables, choices and tabs.
QStringList TextsOf(const QWidget* root) {
  QStringList texts;
  QList<const QWidget*> widgets{root};
  for (const QWidget* w : root->findChildren<QWidget*>()) widgets << w;
  for (const QWidget* w : widgets) {
    const QString name = w->objectName() + QLatin1Char('(') +
                         QString::fromUtf8(w->metaObject()->className()) + QStringLiteral("): ");
    QStringList own{w->windowTitle(), w->toolTip(), w->accessibleName(),
                    w->accessibleDescription()};
    if (auto* label = qobject_cast<const QLabel*>(w)) own << label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) own << button->text();
    if (auto* box = qobject_cast<const QComboBox*>(w))
      for (int i = 0; i < box->count(); ++i) own << box->itemText(i);
    if (auto* tabs = qobject_cast<const QTabBar*>(w))
      for (int i = 0; i < tabs->count(); ++i) own << tabs->tabText(i);
    if (auto* list = qobject_cast<const QListWidget*>(w))
      for (int i = 0; i < list->count(); ++i) own << list->item(i)->text();
    if (auto* view = qobject_cast<const QTableView*>(w)) AddModelTexts(view->model(), name, texts);
    if (auto* page = qobject_cast<const QTextEdit*>(w)) own << page->toPlainText();
    for (const QString& t : own) texts << name + t;
  }
  return texts;
}

QStringList JapaneseIn(const QStringList& texts) {
  QStringList found;
  for (const QString& t : texts)
    if (HasJapanese(t)) found << t;
  return found;
}

// Three kept games of one seeded game, under three ends.
QStringList KeepGames(DataDir& dir) {
  QDir().mkpath(dir.FilePath("games"));
  QStringList files;
  for (const char* name : {"games/20261218-090000.jsonl", "games/20261219-100000.jsonl",
                           "games/20261220-101500.jsonl"}) {
    const QString file = dir.FilePath(name);
    if (!QFile::copy(QStringLiteral(YAMAGARA_SOURCE_DIR "/docs/example-game.jsonl"), file))
      return {};
    files << file;
  }
  return files;
}

void Shot(QWidget* w, const QString& name) {
  const QByteArray dir = qgetenv("YAMAGARA_SHOTS");
  if (dir.isEmpty()) return;
  QApplication::processEvents();
  w->grab().save(QString::fromUtf8(dir) + QLatin1Char('/') + name + QStringLiteral(".png"));
}

QList<int> SectionSizes(const QHeaderView* header) {
  QList<int> sizes;
  for (int c = 0; c < header->count(); ++c) sizes << header->sectionSize(c);
  return sizes;
}

int SelectedRow(QTableWidget* table) {
  const QModelIndexList rows = table->selectionModel()->selectedRows();
  return rows.size() == 1 ? rows.front().row() : -1;
}

}  // namespace

class OpenWindowsLanguageTest : public QObject {
  Q_OBJECT

 public:
  static void initMain() { UseScreen(1600, 1200); }

 private slots:
  void initTestCase() { InstallFontSubstitutions(); }
  void cleanup() {
    KeepLanguage(QString());
    UseLanguage(QStringLiteral("ja"));
  }

  void theLibraryAndTheReplayFollowTheLanguage() {
    DataDir dir;
    std::unique_ptr<GameProgram> program = StartIn(dir, 17);
    QVERIFY(program);
    MainWindow& form = program->Window();
    const QStringList files = KeepGames(dir);
    QVERIFY(!files.isEmpty());

    // The library sorted by its players' final, the second row chosen.
    form.Guide().LibraryCommand();
    LibraryWindow* library = form.Guide().LibraryWindowShown();
    QVERIFY(library);
    QCOMPARE(library->Model()->rowCount(), 3);
    library->SortColumn()->setCurrentIndex(static_cast<int>(LibraryColumn::Final0));
    library->SortDescending()->setChecked(false);
    library->List()->setCurrentIndex(library->Model()->index(1, 2));
    const KeptGame* chosen = library->Model()->GameAt(1);

    // The replay of one, a few steps in, on the verdict's tab with a choice selected there.
    QVERIFY(form.OpenReplay(files[1]));
    ReplayWindow* replay = form.ReplayWindowShown();
    QVERIFY(replay);
    VerdictPanel* verdict = replay->Verdict();
    verdict->SetSamples(24);
    verdict->Open(files[1]);
    QVERIFY(RunUntil([&] { return !verdict->Busy(); }, 120000));
    QVERIFY(verdict->Verdict());
    const ReviewedGame worked = *verdict->Verdict();
    QVERIFY(worked.Choices.size() > 3);
    replay->ShowStep(7);
    replay->SideTabs()->setCurrentWidget(replay->VerdictArea());
    verdict->SelectChoice(3);
    const int step = replay->Step();
    const int shownRow = replay->Lines()->currentRow();
    const QString shownLine = replay->Lines()->item(step)->text();
    QCOMPARE(shownRow, step);
    QCOMPARE(SelectedRow(verdict->ChoiceTable()), 3);

    Shot(library, QStringLiteral("library-ja"));
    Shot(replay, QStringLiteral("replay-ja"));
    const QStringList libraryJapanese = TextsOf(library);
    const QList<int> columns = SectionSizes(library->List()->horizontalHeader());
    const QStringList replayJapanese = TextsOf(replay);
    QCOMPARE(library->windowTitle(), QStringLiteral("対局の一覧"));
    QCOMPARE(replay->windowTitle(), QStringLiteral("振り返り - 20261219-100000.jsonl"));

    // In English: every text of both windows, nothing of the state.
    ChooseLanguage(LanguageChoice::English);
    QTRY_COMPARE(library->windowTitle(), QStringLiteral("Game library"));
    QTRY_COMPARE(replay->windowTitle(), QStringLiteral("Look back - 20261219-100000.jsonl"));
    const QHeaderView* header = library->List()->horizontalHeader();
    QCOMPARE(library->Model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("Ended"));
    // The human's column titled short, its whole title in the tooltip.
    QCOMPARE(
        library->Model()
            ->headerData(static_cast<int>(LibraryColumn::Final0), Qt::Horizontal, Qt::DisplayRole)
            .toString(),
        QStringLiteral("You"));
    QCOMPARE(
        library->Model()
            ->headerData(static_cast<int>(LibraryColumn::Final0), Qt::Horizontal, Qt::ToolTipRole)
            .toString(),
        QStringLiteral("Your final"));
    QCOMPARE(library->PracticeIncluded()->text(), QStringLiteral("Include practice games"));
    QCOMPARE(replay->PlayOnButton()->text(), QStringLiteral("Play on from here"));
    QCOMPARE(replay->FaceUpSwitch()->text(), QStringLiteral("Show every hand face up"));
    QCOMPARE(replay->SideTabs()->tabText(0), QStringLiteral("Course of the game"));
    QCOMPARE(replay->SideTabs()->tabText(1), QStringLiteral("Master's verdict"));
    QCOMPARE(replay->Lines()->item(0)->text(), QStringLiteral("New game started"));
    QCOMPARE(verdict->ChoiceTable()->horizontalHeaderItem(2)->text(), QStringLiteral("Chosen"));
    QCOMPARE(verdict->ChoiceTable()->horizontalHeaderItem(2)->toolTip(),
             QStringLiteral("Card chosen"));
    QCOMPARE(verdict->Status()->text(), QStringLiteral("Master's verdict: 20261219-100000.jsonl"));
    Shot(library, QStringLiteral("library-en"));
    Shot(replay, QStringLiteral("replay-en"));
    QVERIFY2(JapaneseIn(TextsOf(library)).isEmpty(),
             qPrintable(JapaneseIn(TextsOf(library)).join('\n')));
    QVERIFY2(JapaneseIn(TextsOf(replay)).isEmpty(),
             qPrintable(JapaneseIn(TextsOf(replay)).join('\n')));

    QCOMPARE(library->Model()->rowCount(), 3);
    QCOMPARE(library->List()->currentIndex(), library->Model()->index(1, 2));
    QCOMPARE(library->Model()->GameAt(1), chosen);
    QCOMPARE(header->sortIndicatorSection(), static_cast<int>(LibraryColumn::Final0));
    QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
    QCOMPARE(library->SortColumn()->currentIndex(), static_cast<int>(LibraryColumn::Final0));
    QVERIFY(!library->SortDescending()->isChecked());
    QCOMPARE(replay->Step(), step);
    QCOMPARE(replay->Lines()->currentRow(), shownRow);
    QVERIFY(replay->Lines()->item(step)->text() != shownLine);
    QCOMPARE(replay->SideTabs()->currentWidget(), replay->VerdictArea());
    // The verdict is the one worked out before, not worked out again.
    QVERIFY(!verdict->Busy());
    QVERIFY(verdict->Verdict());
    QCOMPARE(verdict->Verdict()->Choices.size(), worked.Choices.size());
    QCOMPARE(SelectedRow(verdict->ChoiceTable()), 3);

    // Back in Japanese: every text as it was, character for character, the state still kept.
    ChooseLanguage(LanguageChoice::Japanese);
    QTRY_COMPARE(library->windowTitle(), QStringLiteral("対局の一覧"));
    QTRY_COMPARE(replay->Lines()->item(0)->text(), QStringLiteral("新しいゲームを始めました"));
    Shot(library, QStringLiteral("library-ja-again"));
    Shot(replay, QStringLiteral("replay-ja-again"));
    QCOMPARE(TextsOf(library), libraryJapanese);
    // The columns as wide as before, the last one reaching the list's edge again.
    QCOMPARE(SectionSizes(library->List()->horizontalHeader()), columns);
    QCOMPARE(TextsOf(replay), replayJapanese);
    QCOMPARE(library->List()->currentIndex(), library->Model()->index(1, 2));
    QCOMPARE(replay->Step(), step);
    QCOMPARE(replay->Lines()->item(step)->text(), shownLine);
    QCOMPARE(replay->SideTabs()->currentWidget(), replay->VerdictArea());
    QCOMPARE(SelectedRow(verdict->ChoiceTable()), 3);
    QVERIFY(!verdict->Busy());
  }

  // The help's windows beside the table, left open in the middle of a game, follow as well.
  void theSideWindowsFollowTheLanguage() {
    DataDir dir;
    std::unique_ptr<GameProgram> program = StartIn(dir, 7);
    QVERIFY(program);
    MainWindow& form = program->Window();
    AutoPlayer player(form);
    QVERIFY(PlayHumanCards(form, player, 2));
    GameGuide& guide = form.Guide();
    guide.HowToPlayCommand();
    guide.YakuProgressCommand();
    guide.PlayLogCommand();
    const QList<QWidget*> windows{guide.HelpWindowShown(), guide.YakuProgressWindowShown(),
                                  guide.PlayLogWindowShown()};
    std::vector<QStringList> japanese;
    for (QWidget* w : windows) {
      QVERIFY(w);
      japanese.push_back(TextsOf(w));
    }

    ChooseLanguage(LanguageChoice::English);
    QTRY_COMPARE(guide.PlayLogWindowShown()->windowTitle(), QStringLiteral("Play log"));
    for (QWidget* w : windows)
      QVERIFY2(JapaneseIn(TextsOf(w)).isEmpty(), qPrintable(JapaneseIn(TextsOf(w)).join('\n')));

    ChooseLanguage(LanguageChoice::Japanese);
    QTRY_COMPARE(guide.PlayLogWindowShown()->windowTitle(), QStringLiteral("対局の記録"));
    for (std::size_t i = 0; i < japanese.size(); ++i)
      QCOMPARE(TextsOf(windows[static_cast<int>(i)]), japanese[i]);
  }
};

QTEST_MAIN(OpenWindowsLanguageTest)
#include "open_windows_language_test.moc"
