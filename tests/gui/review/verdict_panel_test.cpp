// 名人's verdict on a kept game through the panel: worked out on threads while the window keeps
// answering, every choice listed with its mark, the chart's bars and the list's rows naming their
// lines, a second opening read from the cache beside the game, a cache that does not match
// worked out again, a cancelled verdict leaving no cache, and a log that does not replay refused.
#include "windows/review/verdict_panel.h"

#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>
#include <sstream>

#include "files/game_log.h"
#include "flow/game.h"
#include "flow/silent_view.h"
#include "support/gui_support.h"
#include "windows/review/loss_chart.h"
#include "windows/review/review_cache.h"

using namespace yamagara;
using namespace yamagara::testing;

namespace {

// A kept game: seat 0 plays its first held card, and of two field cards the more valuable.
std::string KeptGame(std::uint64_t seed) {
  // All calls run on this thread: the view and the game are joined by Attach, and the log is
  // gathered in memory, so the caller decides where it is written.
  SilentView view;
  SeededRandom random(seed);
  Game game(view, random, ".", 0.0);
  game.SetKeepRecords(false);
  view.Attach(game);
  std::ostringstream out;
  GameLogWriter writer(game.Table(), "human", out);
  // Set before NewGame, so that the log holds the game from its first event.
  game.SetEvents(&writer);
  game.NewGame(DefaultRuleSet());
  // Each double-click has to bring the game back to seat 0's turn or to its end before it returns;
  // any other state ends the loop.
  while (game.Table().GameState == kStateHumanToPlay) {
    // The search has no upper bound: it relies on seat 0 holding a card whenever the state is
    // kStateHumanToPlay.
    int slot = 0;
    while (game.Table().Players[0].Tefuda[slot] == kNoFuda) ++slot;
    game.OnTefudaDoubleClick(slot);
  }
  return out.str();
}

// Busy is asked first because a verdict read from the cache finishes inside Open, and wait only
// notices signals sent after it is called. False means 120 seconds passed without one.
bool WaitFinished(VerdictPanel& panel, QSignalSpy& finished) {
  return !panel.Busy() || finished.wait(120000);
}

}  // namespace

// The tests share one kept game and the cache beside it, which outlives each panel. A test that
// depends on the cache being absent or made with a certain number of deals therefore sets that up
// itself.
class VerdictPanelTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  QString game_;

  // Inside this class the name Game means this path and hides the type that KeptGame uses.
  QString Game() const { return game_; }
  QString Cache() const { return ReviewCachePath(game_); }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    game_ = dir_.filePath("20261220-101500.jsonl");
    // The unnamed stream closes at the end of the statement, so the whole log is on disk before a
    // panel opens it.
    std::ofstream(game_.toStdString(), std::ios::binary) << KeptGame(5);
  }

  void aVerdictIsWorkedOutWhileTheWindowKeepsAnswering() {
    // With a matching cache, Open would finish at once and the check for Busy below would fail.
    QFile::remove(Cache());
    VerdictPanel panel;
    // Deals enough that the work outlasts several of the timer's ticks on a busy machine too.
    panel.SetSamples(96);
    panel.show();
    QSignalSpy finished(&panel, &VerdictPanel::Finished);
    int ticks = 0, progressShown = 0;
    QTimer timer;
    // The ticks arrive only while the event loop turns inside WaitFinished, so counting them shows
    // that the work does not hold up the window's thread.
    connect(&timer, &QTimer::timeout, [&] {
      ++ticks;
      if (panel.Busy() && panel.Progress()->isVisible() && panel.Progress()->value() > 0)
        ++progressShown;
    });
    timer.start(5);
    panel.Open(Game());
    QVERIFY(panel.Busy());
    QVERIFY(panel.CancelButton()->isVisible());
    QVERIFY(WaitFinished(panel, finished));
    timer.stop();
    QVERIFY2(ticks > 3, "the window did not answer while the verdict was worked out");
    QVERIFY2(progressShown > 0, "no progress was shown");
    QVERIFY(!panel.Progress()->isVisible());
    QVERIFY(!panel.CancelButton()->isVisible());
    const ReviewedGame* v = panel.Verdict();
    QVERIFY(v != nullptr);
    QVERIFY(v->Choices.size() >= 72);
    QCOMPARE(panel.ChoiceTable()->rowCount(), static_cast<int>(v->Choices.size()));
    QCOMPARE(panel.MonthTable()->rowCount(), 12);
    const QStringList marks{"最善", "緩手", "疑問手", "悪手"};
    for (int row = 0; row < panel.ChoiceTable()->rowCount(); ++row) {
      const ReviewedChoice& c = v->Choices[row];
      QCOMPARE(panel.ChoiceTable()->item(row, 5)->text(), MarkText(c.Mark));
      // Checked against the fixed words too, since comparing with MarkText alone would pass
      // whatever wording it gave.
      QVERIFY(marks.contains(panel.ChoiceTable()->item(row, 5)->text()));
      QCOMPARE(panel.ChoiceTable()->item(row, 0)->text().toInt(), c.Month);
      // The cell shows the loss to one decimal: 1.26 becomes 12.6, rounds to 13 and is compared as
      // 1.3.
      QCOMPARE(panel.ChoiceTable()->item(row, 4)->text().toDouble(),
               std::round(c.ChosenOption().Loss * 10) / 10);
    }
    QVERIFY(QFile::exists(Cache()));
    // With YAMAGARA_SHOTS set to a folder, the panel is saved there as a picture for the guide.
    if (const QByteArray shots = qgetenv("YAMAGARA_SHOTS"); !shots.isEmpty()) {
      // A different number of deals from the 96 above, so the cache just written does not serve
      // and the verdict is worked out afresh.
      panel.SetSamples(256);
      panel.Open(Game());
      QVERIFY(WaitFinished(panel, finished));
      panel.resize(900, 760);
      QApplication::processEvents();
      panel.grab().save(QString::fromUtf8(shots) + QStringLiteral("/verdict-panel.png"));
    }
  }

  void aBarOrARowClickedNamesTheLineOfItsChoice() {
    VerdictPanel panel;
    panel.SetSamples(24);
    panel.resize(900, 700);
    panel.show();
    QSignalSpy finished(&panel, &VerdictPanel::Finished);
    panel.Open(Game());
    QVERIFY(WaitFinished(panel, finished));
    const ReviewedGame* v = panel.Verdict();
    QVERIFY(v != nullptr);
    QSignalSpy activated(&panel, &VerdictPanel::ChoiceActivated);
    const int n = static_cast<int>(v->Choices.size());
    // The first, a middle and the last bar: with 100 choices, 0, 50 and 99.
    for (const int index : {0, n / 2, n - 1}) {
      const QRect bar = panel.Chart()->BarRect(index);
      QVERIFY(!bar.isEmpty());
      QTest::mouseClick(panel.Chart(), Qt::LeftButton, {}, bar.center());
      QCOMPARE(activated.size(), 1);
      // takeFirst also empties the spy, so the next click is again expected to give a count of 1.
      QCOMPARE(activated.takeFirst().at(0).toLongLong(), v->Choices[index].Line);
    }
    // By keys on the chart: Right moves to the next bar, Enter names it.
    panel.Chart()->setFocus();
    // The last click left the chart on bar n - 1, which has no next bar, so Right must stay there
    // and Enter names that same choice.
    QTest::keyClick(panel.Chart(), Qt::Key_Right);
    QTest::keyClick(panel.Chart(), Qt::Key_Return);
    QCOMPARE(activated.size(), 1);
    QCOMPARE(activated.takeFirst().at(0).toLongLong(), v->Choices[n - 1].Line);
    QTableWidget* table = panel.ChoiceTable();
    // The rectangle is in the viewport's coordinates, so the click goes to the viewport and not to
    // the table.
    const QRect cell = table->visualItemRect(table->item(1, 2));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(activated.size(), 1);
    QCOMPARE(activated.takeFirst().at(0).toLongLong(), v->Choices[1].Line);
  }

  void aSecondOpeningIsReadFromTheCache() {
    VerdictPanel first;
    first.SetSamples(24);
    QSignalSpy done(&first, &VerdictPanel::Finished);
    first.Open(Game());
    QVERIFY(WaitFinished(first, done));
    QVERIFY(first.Verdict() != nullptr);
    const QByteArray cache = [&] {
      QFile f(Cache());
      return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QVERIFY(!cache.isEmpty());

    VerdictPanel second;
    second.SetSamples(24);
    QSignalSpy finished(&second, &VerdictPanel::Finished);
    QElapsedTimer clock;
    clock.start();
    second.Open(Game());
    // No event loop has run since Open, so the cached verdict must be in place, and Finished sent,
    // before Open returns.
    QVERIFY(!second.Busy());
    QCOMPARE(finished.size(), 1);
    QVERIFY2(clock.elapsed() < 500, "the cached verdict was not immediate");
    const ReviewedGame* a = first.Verdict();
    const ReviewedGame* b = second.Verdict();
    QVERIFY(b != nullptr);
    QCOMPARE(b->Choices.size(), a->Choices.size());
    for (std::size_t i = 0; i < a->Choices.size(); ++i) {
      QCOMPARE(b->Choices[i].Line, a->Choices[i].Line);
      QCOMPARE(b->Choices[i].Mark, a->Choices[i].Mark);
      // Compared as stored, not as the table rounds it, so the cache has to keep more than one
      // decimal.
      QCOMPARE(b->Choices[i].ChosenOption().Loss, a->Choices[i].ChosenOption().Loss);
      QCOMPARE(b->Choices[i].Values.Count, a->Choices[i].Values.Count);
    }
    QCOMPARE(b->Months.size(), a->Months.size());
    for (std::size_t i = 0; i < a->Months.size(); ++i)
      QCOMPARE(b->Months[i].Luck, a->Months[i].Luck);
    QCOMPARE(second.ChoiceTable()->rowCount(), first.ChoiceTable()->rowCount());
  }

  // Each row swaps the first match of "from" for "to" in a cache made with 24 deals, then opens
  // the game with "samples" deals. An empty "from" leaves the file alone.
  void aCacheThatDoesNotMatchIsWorkedOutAgain_data() {
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<int>("samples");
    QTest::newRow("another game's hash")
        << QByteArray("\"sha256\":\"") << QByteArray("\"sha256\":\"0") << 24;
    // The digit goes in front of the number: a size of 5000 would read 15000, still valid JSON.
    QTest::newRow("another size") << QByteArray("\"size\":") << QByteArray("\"size\":1") << 24;
    QTest::newRow("other deals") << QByteArray() << QByteArray() << 48;
    QTest::newRow("a mark beyond the four")
        << QByteArray("\"mark\":0") << QByteArray("\"mark\":7") << 24;
    QTest::newRow("a month 13") << QByteArray("\"month\":12") << QByteArray("\"month\":13") << 24;
    // A loss of 0.5 becomes -1.5, and a plain 0 becomes -1.
    QTest::newRow("a loss below zero")
        << QByteArray("\"loss\":0") << QByteArray("\"loss\":-1") << 24;
    // The added bracket is never closed, so the text no longer parses.
    QTest::newRow("not JSON") << QByteArray("{") << QByteArray("[{") << 24;
  }

  void aCacheThatDoesNotMatchIsWorkedOutAgain() {
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(int, samples);
    {
      // Makes a matching cache for 24 deals whatever the row before left, such as one for 48.
      VerdictPanel panel;
      panel.SetSamples(24);
      QSignalSpy finished(&panel, &VerdictPanel::Finished);
      panel.Open(Game());
      QVERIFY(WaitFinished(panel, finished));
    }
    if (!from.isEmpty()) {
      QFile f(Cache());
      QVERIFY(f.open(QIODevice::ReadWrite));
      QByteArray text = f.readAll();
      // Without a match indexOf would give -1, and the row would no longer test the change it
      // names.
      QVERIFY(text.contains(from));
      text.replace(text.indexOf(from), from.size(), to);
      // Reading left the position at the end. Emptying the file and going back to the start keeps
      // old text from staying behind the new; the file closes with this block, before the panel
      // reads it.
      f.resize(0);
      f.seek(0);
      f.write(text);
    }
    VerdictPanel panel;
    panel.SetSamples(samples);
    QSignalSpy finished(&panel, &VerdictPanel::Finished);
    panel.Open(Game());
    QVERIFY2(panel.Busy(), "a cache that does not match was taken");
    QVERIFY(WaitFinished(panel, finished));
    QVERIFY(panel.Verdict() != nullptr);
    // Written again, it matches.
    const auto fingerprint = FingerprintOf(Game());
    QVERIFY(fingerprint.has_value());
    // Read with the row's own number of deals, so "other deals" needs a cache rewritten for 48.
    QVERIFY(ReadReviewCache(Cache(), *fingerprint, samples).has_value());
  }

  void aCancelledVerdictLeavesNoCache() {
    QFile::remove(Cache());
    VerdictPanel panel;
    // Far more deals than can be worked out in the 50 ms before the click, so the cancel meets
    // work still going on.
    panel.SetSamples(100000);
    panel.show();
    QSignalSpy finished(&panel, &VerdictPanel::Finished);
    panel.Open(Game());
    QVERIFY(panel.Busy());
    QTest::qWait(50);
    QTest::mouseClick(panel.CancelButton(), Qt::LeftButton);
    QVERIFY(!panel.Busy());
    // The click itself must end the work and send Finished once, with no further wait.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(panel.Status()->text(), QString("評価を中止しました"));
    QVERIFY(panel.Verdict() == nullptr);
    // Time for a late result to arrive, which must not write the cache either.
    QTest::qWait(20);
    QVERIFY(!QFile::exists(Cache()));
    // And the panel works again.
    panel.SetSamples(16);
    panel.Open(Game());
    QVERIFY(WaitFinished(panel, finished));
    QVERIFY(panel.Verdict() != nullptr);
  }

  void aLogThatDoesNotReplayIsRefusedWithItsLine() {
    const QString bad = dir_.filePath("bad.jsonl");
    std::string log = KeptGame(6);
    // The fifth line's card made another.
    std::size_t at = 0;
    for (int i = 0; i < 4; ++i) at = log.find('\n', at) + 1;
    const std::size_t card = log.find("\"card\":", at);
    // Eight characters are the key, its colon and the number's first digit: 12 becomes 92 and 5
    // becomes 9, and the line keeps its length.
    log.replace(card, 8, "\"card\":9");
    std::ofstream(bad.toStdString(), std::ios::binary) << log;
    VerdictPanel panel;
    panel.SetSamples(16);
    QSignalSpy finished(&panel, &VerdictPanel::Finished);
    panel.Open(bad);
    // A refusal also has to end in Finished, or leave the panel not busy, or this wait runs out.
    QVERIFY(WaitFinished(panel, finished));
    QVERIFY(panel.Verdict() == nullptr);
    QVERIFY2(panel.Status()->text().contains("line 5"), qPrintable(panel.Status()->text()));
    QCOMPARE(panel.ChoiceTable()->rowCount(), 0);
    QVERIFY(!QFile::exists(ReviewCachePath(bad)));
  }
};

QTEST_MAIN(VerdictPanelTest)
#include "verdict_panel_test.moc"
