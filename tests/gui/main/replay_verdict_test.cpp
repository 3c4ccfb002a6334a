// 名人's verdict inside 振り返り: worked out as a kept game opens while the replay keeps
// answering, a choice clicked there showing the table before it, a step onto one of the human's
// choices selecting it there, the same game opened again read from its cache, and the window
// closed while the verdict is still being worked out going at once.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>
#include <set>

#include "support/gui_support.h"
#include "windows/main/main_window.h"
#include "windows/main/replay_window.h"
#include "windows/main/startup.h"
#include "windows/review/loss_chart.h"
#include "windows/review/review_cache.h"
#include "windows/review/verdict_panel.h"
#include "windows/shared/window_support.h"

using namespace yamagara;
using namespace yamagara::testing;

namespace {

void Key(ReplayWindow* r, int key) { QTest::keyClick(r->Lines(), static_cast<Qt::Key>(key)); }

// A seeded kept game copied into the data folder's games/, where its verdict is cached.
QString KeepExampleGame(DataDir& dir) {
  const QString file = dir.FilePath("games/20261220-101500.jsonl");
  QDir().mkpath(dir.FilePath("games"));
  QFile::remove(file);
  if (!QFile::copy(QStringLiteral(YAMAGARA_SOURCE_DIR "/docs/example-game.jsonl"), file)) return {};
  return file;
}

bool WaitVerdict(VerdictPanel* panel) {
  return RunUntil([&] { return !panel->Busy(); }, 120000) && panel->Verdict() != nullptr;
}

// The step shows the table before a half turn of the human's whose log line is `line`.
bool ShowsTableBefore(const ReplayWindow& r, std::int64_t line) {
  const auto& steps = r.Kept().Steps;
  const auto next = static_cast<std::size_t>(r.Step()) + 1;
  return next < steps.size() && steps[next].Kind == KeptStepKind::Half &&
         steps[next].Turn.Player == kHuman &&
         static_cast<std::int64_t>(steps[next].Line) + 1 == line;
}

int SelectedRow(QTableWidget* table) {
  const QModelIndexList rows = table->selectionModel()->selectedRows();
  return rows.size() == 1 ? rows.front().row() : -1;
}

}  // namespace

class ReplayVerdictTest : public QObject {
  Q_OBJECT

 public:
  // The pictures are taken on a screen of the size 200 % is for (3840 x 2160).
  static void initMain() {
    if (qEnvironmentVariableIsEmpty("YAMAGARA_SHOTS_DIR"))
      UseScreen(1600, 1200);
    else
      UseScreen(3840, 2160);
  }

 private slots:
  void initTestCase() { InstallFontSubstitutions(); }

  void theVerdictAndTheReplayFollowEachOther() {
    DataDir dir;
    std::unique_ptr<GameProgram> program = StartIn(dir, 17);
    MainWindow& form = program->Window();
    const QString file = KeepExampleGame(dir);
    QVERIFY(!file.isEmpty());
    QVERIFY(form.OpenReplay(file));
    ReplayWindow* r = form.ReplayWindowShown();
    VerdictPanel* panel = r->Verdict();
    // Opening the game set the verdict going; fewer deals a choice make this one quick.
    QVERIFY(panel->Busy());
    QVERIFY(panel->isAncestorOf(panel->Progress()));
    panel->SetSamples(24);
    panel->Open(file);
    r->SideTabs()->setCurrentWidget(r->VerdictArea());
    // The replay steps while the verdict is being worked out.
    QVERIFY(panel->Busy());
    Key(r, Qt::Key_Right);
    Key(r, Qt::Key_Right);
    QCOMPARE(r->Step(), 2);
    QVERIFY(WaitVerdict(panel));
    const ReviewedGame& verdict = *panel->Verdict();
    const int n = static_cast<int>(verdict.Choices.size());
    QVERIFY(n > 0);

    // A row clicked, or a bar of the chart: the table before that choice.
    QTableWidget* choices = panel->ChoiceTable();
    for (const int index : {0, n / 2, n - 1}) {
      Key(r, Qt::Key_Home);
      choices->scrollToItem(choices->item(index, 2));
      const QRect cell = choices->visualItemRect(choices->item(index, 2));
      QTest::mouseClick(choices->viewport(), Qt::LeftButton, {}, cell.center());
      QVERIFY2(ShowsTableBefore(*r, verdict.Choices[index].Line),
               qPrintable(QString::number(index)));
      QCOMPARE(r->Lines()->currentRow(), r->Step());
    }
    Key(r, Qt::Key_End);
    const QRect bar = panel->Chart()->BarRect(n / 3);
    QTest::mouseClick(panel->Chart(), Qt::LeftButton, {}, bar.center());
    QVERIFY(ShowsTableBefore(*r, verdict.Choices[n / 3].Line));

    // Stepped by the keys through the whole game: at every table a choice of the human's is made
    // from, the panel selects it; at no other table does the selection change.
    r->SideTabs()->setCurrentIndex(0);
    Key(r, Qt::Key_Home);
    int selectedAt = 0;
    for (int step = 0; step + 1 < static_cast<int>(r->Kept().Steps.size()); ++step) {
      QCOMPARE(r->Step(), step);
      const int before = SelectedRow(choices);
      bool choiceHere = false;
      for (const ReviewedChoice& c : verdict.Choices)
        choiceHere = choiceHere || ShowsTableBefore(*r, c.Line);
      if (choiceHere) {
        const int row = SelectedRow(choices);
        QVERIFY(row >= 0);
        QVERIFY(ShowsTableBefore(*r, verdict.Choices[row].Line));
        // The first of the turn's choices: the hand card before the field card it takes.
        QVERIFY(row == 0 || verdict.Choices[row - 1].Line != verdict.Choices[row].Line);
        ++selectedAt;
      } else {
        QCOMPARE(SelectedRow(choices), before);
      }
      Key(r, Qt::Key_Right);
    }
    std::set<std::int64_t> lines;
    for (const ReviewedChoice& c : verdict.Choices) lines.insert(c.Line);
    QCOMPARE(selectedAt, static_cast<int>(lines.size()));

    // Opened again, the verdict is there at once from the cache beside the game.
    QVERIFY(QFile::exists(ReviewCachePath(file)));
    QVERIFY(r->Open(file));
    QVERIFY(!panel->Busy());
    QVERIFY(panel->Verdict() != nullptr);
    QCOMPARE(static_cast<int>(panel->Verdict()->Choices.size()), n);
  }

  void closingTheReplayStopsAVerdictStillWorkedOut() {
    DataDir dir;
    std::unique_ptr<GameProgram> program = StartIn(dir, 17);
    MainWindow& form = program->Window();
    const QString file = KeepExampleGame(dir);
    QVERIFY(!file.isEmpty());
    QVERIFY(form.OpenReplay(file));
    QPointer<ReplayWindow> r = form.ReplayWindowShown();
    QVERIFY(r->Verdict()->Busy());
    QTest::qWait(200);
    QVERIFY(r->Verdict()->Busy());
    QElapsedTimer clock;
    clock.start();
    QVERIFY(r->close());
    QVERIFY(RunUntil(
        [&] {
          QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
          return r.isNull();
        },
        10000));
    QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
    // Nothing half worked out is kept.
    QVERIFY(!QFile::exists(ReviewCachePath(file)));
    // And the game opens again, its verdict set going anew.
    QVERIFY(form.OpenReplay(file));
    QVERIFY(form.ReplayWindowShown()->Verdict()->Busy());
  }

  void picturesOfTheVerdictInTheReplay() {
    const QString shots = qEnvironmentVariable("YAMAGARA_SHOTS_DIR");
    if (shots.isEmpty()) QSKIP("YAMAGARA_SHOTS_DIR not set");
    DataDir dir;
    std::unique_ptr<GameProgram> program = StartIn(dir, 17);
    MainWindow& form = program->Window();
    const QString file = KeepExampleGame(dir);
    QVERIFY(form.OpenReplay(file));
    ReplayWindow* r = form.ReplayWindowShown();
    r->Verdict()->SetSamples(256);
    r->Verdict()->Open(file);
    QVERIFY(WaitVerdict(r->Verdict()));
    r->SideTabs()->setCurrentWidget(r->VerdictArea());
    QTableWidget* choices = r->Verdict()->ChoiceTable();
    const QRect cell = choices->visualItemRect(choices->item(5, 2));
    QTest::mouseClick(choices->viewport(), Qt::LeftButton, {}, cell.center());
    for (int percent : {100, 200}) {
      form.SetDisplayScale(percent);
      QTest::qWait(300);
      QVERIFY(r->grab().save(shots + QStringLiteral("/replay-verdict-%1.png").arg(percent)));
    }
    form.SetDisplayScale(100);
  }
};

QTEST_MAIN(ReplayVerdictTest)
#include "replay_verdict_test.moc"
