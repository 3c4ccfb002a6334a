/*
 * Shows the verdict on one game and runs the work behind it, so that the window's thread is free
 * while a worker reads and values the log. Open clears the old verdict and either shows a cached
 * one or starts the worker, whose progress and result come back as queued calls. Worked stores and
 * caches a finished verdict, then hands it to Show, which fills the chart and the tables. run_
 * ties queued calls to the Open that caused them, and Stop has to raise it and join the worker
 * before another may start. The widgets and members are touched on the window's thread, so run_
 * needs no lock.
 */
#include "windows/review/verdict_panel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <fstream>

#include "model/card_names.h"
#include "windows/review/loss_chart.h"
#include "windows/shared/column_fit.h"

namespace yamagara {
namespace {

QString CardText(FudaNo f) { return QString::fromStdString(SaidFudaName(f)); }

// Values that would round to zero are made exactly zero first, since -0.04 would otherwise print
// as "-0.0". -0.06 still prints as "-0.1".
QString Points(double v) {
  if (std::abs(v) < 0.05) v = 0;
  return QString::number(v, 'f', 1);
}

// The flags leave out editing and dragging. The caller passes the item to setItem, and the table
// then owns it.
QTableWidgetItem* Cell(const QString& text, bool number) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  if (number) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return item;
}

// The titles above a table's columns, each with its whole words in a tooltip.
void SetHeaders(QTableWidget* table, const QStringList& headers, const QStringList& titles) {
  // This call creates the header items, so it has to come before the tooltips are set on them.
  table->setHorizontalHeaderLabels(headers);
  for (int c = 0; c < table->columnCount() && c < titles.size(); ++c)
    if (QTableWidgetItem* item = table->horizontalHeaderItem(c)) item->setToolTip(titles[c]);
}

QTableWidget* Table(int columns, QWidget* parent) {
  auto* t = new QTableWidget(0, columns, parent);
  // The table's own header is replaced because ColumnFit can break titles onto two lines only in a
  // ColumnHeader.
  t->setHorizontalHeader(new ColumnHeader(t));
  t->verticalHeader()->hide();
  t->setSelectionBehavior(QAbstractItemView::SelectRows);
  t->setSelectionMode(QAbstractItemView::SingleSelection);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  return t;
}

// The threads a verdict is worked out on: all but one of the machine's, at most eight.
int WorkerThreads() {
  // hardware_concurrency may return 0 when the count is unknown. The test on n keeps 0 - 1 from
  // wrapping round to a huge unsigned number, so 0 and 1 both give one thread. 4 gives 3, and 16
  // gives 15, cut to 8.
  const unsigned n = std::thread::hardware_concurrency();
  return static_cast<int>(std::clamp(n > 1 ? n - 1 : 1u, 1u, 8u));
}

}  // namespace

// A free function has no tr() of its own, so the context is named by hand and the words are looked
// up with the panel's others. A value outside the four marks gives an empty string.
QString MarkText(ChoiceMark mark) {
  switch (mark) {
    case ChoiceMark::Best:
      return QCoreApplication::translate("VerdictPanel", "最善");
    case ChoiceMark::Inexact:
      return QCoreApplication::translate("VerdictPanel", "緩手");
    case ChoiceMark::Dubious:
      return QCoreApplication::translate("VerdictPanel", "疑問手");
    case ChoiceMark::Blunder:
      return QCoreApplication::translate("VerdictPanel", "悪手");
  }
  return {};
}

VerdictPanel::VerdictPanel(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  status_ = new QLabel(this);
  // Beside the progress bar and the cancel button the line wraps rather than widening the panel.
  status_->setWordWrap(true);
  progress_ = new QProgressBar(this);
  progress_->hide();
  cancel_ = new QPushButton(this);
  cancel_->hide();
  // The button and outside callers share the Cancel slot, so both end a run in the same way.
  connect(cancel_, &QPushButton::clicked, this, &VerdictPanel::Cancel);
  top->addWidget(status_, 1);
  top->addWidget(progress_, 1);
  top->addWidget(cancel_);
  layout->addLayout(top);

  summary_ = new QLabel(this);
  summary_->setWordWrap(true);
  layout->addWidget(summary_);
  legend_ = new QLabel(this);
  legend_->setWordWrap(true);
  layout->addWidget(legend_);

  chart_ = new LossChart(this);
  connect(chart_, &LossChart::ChoiceClicked, this, &VerdictPanel::Activate);
  layout->addWidget(chart_);

  choices_ = Table(6, this);
  // Mouse clicks come through cellClicked and keyboard activation through cellActivated. Both
  // carry the row, which is also the index into the verdict's Choices.
  connect(choices_, &QTableWidget::cellClicked, this, [this](int row, int) { Activate(row); });
  connect(choices_, &QTableWidget::cellActivated, this, [this](int row, int) { Activate(row); });
  layout->addWidget(choices_, 3);

  months_ = Table(5, this);
  layout->addWidget(months_, 2);
  // The titles must be in place before the two ColumnFit objects are made, because their
  // constructor measures the columns at once.
  Retranslate();
  // Too narrow a panel takes room from the cards' columns first, their names wrapped.
  choicesFit_ = new ColumnFit(choices_, {{2, 3}, {5}}, true);
  // Both fits are children of their tables and go with them. In this table only column 3, the
  // points given away, yields room.
  monthsFit_ = new ColumnFit(months_, {{3}});
}

// Runs once from the constructor and again on a language change, so it sets words and leaves the
// tables' rows alone. The status line is said again from the stored kind.
void VerdictPanel::Retranslate() {
  setAccessibleName(tr("名人の評価"));
  progress_->setAccessibleName(tr("評価の進み具合"));
  cancel_->setText(tr("中止"));
  cancel_->setAccessibleName(tr("評価を中止"));
  // The two limits are read from a default ReviewThresholds, so the legend follows when those
  // defaults change.
  legend_->setText(
      tr("最善：最善の手との差が見積もりの誤差の範囲内　緩手：それを超える損失　"
         "疑問手：%1点以上の損失　悪手：%2点以上の損失　運：月の結果－期待＋手放した点")
          .arg(ReviewThresholds{}.Dubious)
          .arg(ReviewThresholds{}.Blunder));
  // The second argument of tr sets the short title apart from the same word used as a tooltip, so
  // a translation can shorten one and keep the other whole.
  SetHeaders(choices_,
             {tr("月", "short column title; the whole title is its tooltip"),
              tr("手", "short column title; the whole title is its tooltip"),
              tr("選んだ札", "short column title; the whole title is its tooltip"),
              tr("最善の札", "short column title; the whole title is its tooltip"),
              tr("損失", "short column title; the whole title is its tooltip"),
              tr("評価", "short column title; the whole title is its tooltip")},
             {tr("月"), tr("手"), tr("選んだ札"), tr("最善の札"), tr("損失"), tr("評価")});
  choices_->setAccessibleName(tr("選択ごとの評価"));
  SetHeaders(months_,
             {tr("月", "short column title; the whole title is its tooltip"),
              tr("結果", "short column title; the whole title is its tooltip"),
              tr("期待", "short column title; the whole title is its tooltip"),
              tr("手放した点", "short column title; the whole title is its tooltip"),
              tr("運", "short column title; the whole title is its tooltip")},
             {tr("月"), tr("結果"), tr("期待"), tr("手放した点"), tr("運")});
  months_->setAccessibleName(tr("月ごとの評価"));
  ShowStatus();
}

// The kind is stored rather than the finished sentence, so that the line can be said again in
// another language. The reason is replaced on each call, and is empty unless one is given.
void VerdictPanel::SetStatus(StatusKind kind, const QString& why) {
  statusKind_ = kind;
  refusedWhy_ = why;
  ShowStatus();
}

void VerdictPanel::ShowStatus() {
  switch (statusKind_) {
    case StatusKind::None:
      status_->clear();
      return;
    case StatusKind::Unreadable:
      status_->setText(tr("対局のファイルを読めません"));
      return;
    case StatusKind::Working:
      status_->setText(tr("名人が評価しています…"));
      return;
    case StatusKind::Cancelled:
      status_->setText(tr("評価を中止しました"));
      return;
    case StatusKind::Refused:
      status_->setText(tr("この対局は評価できません（%1）").arg(refusedWhy_));
      return;
    case StatusKind::Shown:
      status_->setText(tr("名人の評価：%1").arg(QFileInfo(path_).fileName()));
      return;
  }
}

VerdictPanel::~VerdictPanel() { Stop(); }

// Raising run_ first makes queued calls from the old run stale, even those posted just before the
// worker ended. The flag then asks the worker to give up, and join blocks the caller until it has.
// Before the first Open there is neither flag nor worker, and the call merely raises run_.
void VerdictPanel::Stop() {
  ++run_;
  if (cancelled_) *cancelled_ = true;
  if (worker_.joinable()) worker_.join();
}

// Busy stays true until the worker is joined, not just until it ends. A cancel that arrives while
// a finished result is still queued therefore wins: Stop makes the result stale, and it is neither
// shown nor cached.
void VerdictPanel::Cancel() {
  if (!Busy()) return;
  Stop();
  progress_->hide();
  cancel_->hide();
  SetStatus(StatusKind::Cancelled);
  emit Finished();
}

// For an unreadable file or a cached verdict, Finished is emitted before this returns; otherwise
// it comes later, from Worked or Cancel.
void VerdictPanel::Open(const QString& path) {
  Stop();
  path_ = path;
  verdict_.reset();
  // With verdict_ already reset, showing an empty game clears the chart, the tables and the
  // summary and blanks the status line.
  Show(ReviewedGame{});
  // Taken before the worker reads the game, and kept for Worked to write with the cache. If the
  // file changes afterwards, the cache carries the old fingerprint and does not match it.
  fingerprint_ = FingerprintOf(path);
  if (!fingerprint_) {
    SetStatus(StatusKind::Unreadable);
    emit Finished();
    return;
  }
  if (std::optional<ReviewedGame> cached =
          ReadReviewCache(ReviewCachePath(path), *fingerprint_, samples_)) {
    verdict_ = std::move(cached);
    Show(*verdict_);
    emit Finished();
    return;
  }
  SetStatus(StatusKind::Working);
  // A range of 0 to 0 makes the bar show plain activity until the first progress report brings a
  // total.
  progress_->setRange(0, 0);
  progress_->setValue(0);
  progress_->show();
  cancel_->show();
  const int run = ++run_;
  // A new flag for each run, shared with the worker. The worker's copy keeps alive the raw pointer
  // that ReviewControl gets.
  auto cancelled = std::make_shared<std::atomic<bool>>(false);
  cancelled_ = cancelled;
  ReviewSettings settings;
  settings.Values.Samples = samples_;
  settings.Jobs = WorkerThreads();
  const std::string file = QFile::encodeName(path).toStdString();
  // Settings, path and run number are copied in, so the worker reads no member of the panel. It
  // uses `this` merely as the target of queued calls, and Stop in the destructor joins it before
  // the panel goes.
  worker_ = std::thread([this, settings, file, cancelled, run] {
    auto game = std::make_shared<ReviewedGame>();
    bool got = false;
    std::string why;
    ReviewControl control;
    control.Cancel = cancelled.get();
    control.Progress = [this, run](int done, int total) {
      QMetaObject::invokeMethod(
          this,
          [this, done, total, run] {
            // Runs on the window's thread. If Open started run 2 and Cancel then raised run_ to 3,
            // a report still queued from run 2 ends here and cannot move the bar.
            if (run != run_ || !Busy()) return;
            progress_->setRange(0, total);
            progress_->setValue(done);
          },
          Qt::QueuedConnection);
    };
    std::ifstream in(file, std::ios::binary);
    ReviewOutcome outcome = ReviewOutcome::Refused;
    if (!in) {
      why = "the file cannot be read";
    } else {
      outcome = ReviewGameLog(
          in, settings,
          [&](const ReviewedGame& g) {
            // A kept game holds one game; of a longer log the first is shown.
            if (!got) *game = g;
            got = true;
          },
          why, control);
    }
    // A log that was read through but held no game counts as refused, so Worked does not store an
    // empty verdict.
    if (outcome == ReviewOutcome::Done && !got) outcome = ReviewOutcome::Refused;
    // Nothing is posted here, because whoever set the flag did so through Stop and deals with the
    // panel itself.
    if (outcome == ReviewOutcome::Cancelled) return;
    const QString text = QString::fromStdString(why);
    // The shared pointer in the queued call keeps the game alive after the thread has ended.
    QMetaObject::invokeMethod(
        this,
        [this, game, outcome, text, run] {
          if (run == run_) Worked(game, outcome, text);
        },
        Qt::QueuedConnection);
  });
}

// Runs on the window's thread. Posting this call was the worker's last act, so the join is short.
// It is what turns Busy false before Finished is emitted.
void VerdictPanel::Worked(const std::shared_ptr<ReviewedGame>& game, ReviewOutcome outcome,
                          const QString& why) {
  if (worker_.joinable()) worker_.join();
  progress_->hide();
  cancel_->hide();
  if (outcome != ReviewOutcome::Done) {
    SetStatus(StatusKind::Refused, why);
    emit Finished();
    return;
  }
  // Set before Show, which chooses the status line by verdict_ and not by its argument. A failed
  // cache write does not stop the verdict from being shown.
  verdict_ = *game;
  if (fingerprint_) WriteReviewCache(ReviewCachePath(path_), *fingerprint_, samples_, *verdict_);
  Show(*verdict_);
  emit Finished();
}

void VerdictPanel::Show(const ReviewedGame& game) {
  SetStatus(verdict_.has_value() ? StatusKind::Shown : StatusKind::None);
  chart_->SetChoices(game.Choices);
  ShowWords(game);
}

// Kept apart from Show so that a language change can redo the words without touching the chart.
void VerdictPanel::ShowWords(const ReviewedGame& game) {
  const bool any = verdict_.has_value();
  std::array<int, 4> marks{};
  // The mark's value is used as an index, so ChoiceMark has to run from 0 to 3 in the order best,
  // inexact, dubious, blunder, which the summary below also relies on.
  for (const ReviewedChoice& c : game.Choices) ++marks[static_cast<int>(c.Mark)];
  // Each arg fills the lowest number still open, so the arguments follow the numbers and not the
  // sentence. Luck is %8 and comes last here, though it is read third.
  summary_->setText(any ? tr("選択 %1回　手放した点 %2　運 %8　最善 %3　緩手 %4　疑問手 %5　悪手 "
                             "%6　最終得点 %7点")
                              .arg(game.Choices.size())
                              .arg(Points(game.GivenAway))
                              .arg(marks[0])
                              .arg(marks[1])
                              .arg(marks[2])
                              .arg(marks[3])
                              .arg(game.Final)
                              .arg(Points(game.Luck))
                        : QString());
  choices_->setRowCount(static_cast<int>(game.Choices.size()));
  for (int row = 0; row < static_cast<int>(game.Choices.size()); ++row) {
    const ReviewedChoice& c = game.Choices[row];
    // One line for each option valued, with its expected points and error. The same text becomes
    // the tooltip of the whole row.
    QString options;
    for (int i = 0; i < c.Values.Count; ++i)
      options +=
          (i > 0 ? QStringLiteral("\n") : QString()) + tr("%1：期待 %2点（±%3）")
                                                           .arg(CardText(c.Values.Options[i].Card))
                                                           .arg(Points(c.Values.Options[i].Points))
                                                           .arg(Points(c.Values.Options[i].Error));
    const QString chosen = c.FieldChoice ? tr("%1を取る").arg(CardText(c.ChosenOption().Card))
                                         : CardText(c.ChosenOption().Card);
    const QString best = c.FieldChoice ? tr("%1を取る").arg(CardText(c.BestOption().Card))
                                       : CardText(c.BestOption().Card);
    const QString cells[] = {QString::number(c.Month),      QString::number(c.Half), chosen, best,
                             Points(c.ChosenOption().Loss), MarkText(c.Mark)};
    for (int col = 0; col < 6; ++col) {
      // The month, the hand and the loss are aligned right as numbers. setItem deletes the item
      // that was there before, so a refill needs no clearing.
      QTableWidgetItem* item = Cell(cells[col], col < 2 || col == 4);
      item->setToolTip(options);
      choices_->setItem(row, col, item);
    }
  }
  // New texts have new widths, so the columns are fitted again after each filling.
  if (choicesFit_) choicesFit_->Fit();
  months_->setRowCount(static_cast<int>(game.Months.size()));
  for (int row = 0; row < static_cast<int>(game.Months.size()); ++row) {
    const ReviewedMonth& m = game.Months[row];
    const QString cells[] = {QString::number(m.Month), QString::number(m.Result),
                             Points(m.Expected), Points(m.GivenAway), Points(m.Luck)};
    for (int col = 0; col < 5; ++col) months_->setItem(row, col, Cell(cells[col], true));
  }
  if (monthsFit_) monthsFit_->Fit();
}

// In another font (the display scale changed) the columns are measured again.
void VerdictPanel::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange && months_) {
    // The verdict worked out stays: only its words are said again, the choice selected kept.
    Retranslate();
    if (verdict_) {
      // Read before the refill and put back with selectRow, which does not go through Activate, so
      // no ChoiceActivated is emitted.
      const int selected = choices_->currentRow();
      ShowWords(*verdict_);
      if (selected >= 0) choices_->selectRow(selected);
    } else {
      // Without a verdict there are no rows to refill, but the new titles still have to be
      // measured.
      for (ColumnFit* fit : {choicesFit_, monthsFit_}) fit->Fit();
    }
    return;
  }
  if (event->type() != QEvent::FontChange) return;
  for (QTableWidget* table : {choices_, months_}) {
    table->horizontalHeader()->setFont(font());
    // Rows are one and a half times the font's height, multiplied first so that little is lost: 17
    // pixels give 51 / 2 = 25.
    table->verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() * 3 / 2);
  }
  if (choicesFit_) {
    choicesFit_->Fit();
    monthsFit_->Fit();
  }
}

// For callers that already know the choice: the row is selected and scrolled into view, and no
// signal goes back to them. An index outside the verdict is ignored.
void VerdictPanel::SelectChoice(int index) {
  if (!verdict_ || index < 0 || index >= static_cast<int>(verdict_->Choices.size())) return;
  choices_->selectRow(index);
  choices_->scrollToItem(choices_->item(index, 0));
}

// Clicks in the list and on the chart meet here, so a click on the chart also selects the row.
// What is emitted is the choice's line in the log, not its index.
void VerdictPanel::Activate(int index) {
  if (!verdict_ || index < 0 || index >= static_cast<int>(verdict_->Choices.size())) return;
  choices_->selectRow(index);
  emit ChoiceActivated(verdict_->Choices[index].Line);
}

}  // namespace yamagara
