/*
 * Shows a kept game step by step on a table of its own, with the list of steps and the verdict in
 * tabs. Open reads the file into kept_ and fills the list; list rows, keys and the verdict's
 * choices then all lead to ShowStep, which draws the table and selects the matching choice. step_
 * is an index into both kept_.Steps and the list's rows, so the two must keep the same order and
 * length. From a step that allows it, PlayOnFromHere hands the position to the main window's game
 * as practice.
 */
#include "windows/main/replay_window.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "flow/game.h"
#include "windows/main/game_guide.h"
#include "windows/main/main_window.h"
#include "windows/main/table_view_qt.h"
#include "windows/review/verdict_panel.h"
#include "windows/shared/game_language.h"
#include "windows/shared/window_layout.h"
#include "windows/shared/window_support.h"
#include "windows/table/card_sheet.h"
#include "windows/table/table_widget.h"

namespace yamagara {

namespace {

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// The computer players' hand pictures are 57 x 76.
constexpr int kComFudaWidth = 57;
constexpr int kComFudaHeight = 76;

// The verdict scrolled within whatever room the list leaves it: it asks for none of its own.
class VerdictScroll final : public QScrollArea {
 public:
  using QScrollArea::QScrollArea;
  // A larger hint would count in the layout's size, and the window, fixed to that size, would grow
  // with it.
  QSize sizeHint() const override { return {1, 1}; }
  QSize minimumSizeHint() const override { return {1, 1}; }
};

}  // namespace

// The order matters: Retranslate needs the labels, buttons and tabs to exist, the key filter goes
// on the children made so far, and Layout comes last because it measures them all.
ReplayWindow::ReplayWindow(MainWindow& form) : QWidget(&form, Qt::Window), form_(form) {
  setObjectName(QStringLiteral("ReplayWindow"));
  setWindowIcon(GameIcon());
  table_ = new TableWidget(this);
  table_->setObjectName(QStringLiteral("ReplayTable"));
  view_ = std::make_unique<QtTableView>(form, *table_, form.Folder());
  // The view is given shown_ once; Draw later assigns each step's table to this same member.
  view_->Watch(shown_);
  title_ = new QLabel(this);
  title_->setObjectName(QStringLiteral("ReplayTitle"));
  lines_ = new QListWidget(this);
  lines_->setObjectName(QStringLiteral("ReplayLines"));
  lines_->setWordWrap(true);
  lines_->setSelectionMode(QAbstractItemView::SingleSelection);
  faceUp_ = new QCheckBox(this);
  faceUp_->setObjectName(QStringLiteral("ReplayFaceUp"));
  playOn_ = new QPushButton(this);
  playOn_->setObjectName(QStringLiteral("ReplayPlayOn"));
  verdictArea_ = new QWidget(this);
  verdictArea_->setObjectName(QStringLiteral("ReplayVerdictArea"));
  auto* verdictLayout = new QVBoxLayout(verdictArea_);
  verdictLayout->setContentsMargins(0, 0, 0, 0);
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("ReplaySideTabs"));
  // The tabs start without titles. Retranslate finds each by its widget and writes its title.
  tabs_->addTab(lines_, QString());
  tabs_->addTab(verdictArea_, QString());
  Retranslate();

  // The title and the controls above the table; the list and the verdict beside it, or below it
  // where the screen has no room beside it.
  auto* top = new QHBoxLayout;
  top->addWidget(title_);
  top->addStretch(1);
  top->addWidget(faceUp_);
  top->addSpacing(12);
  top->addWidget(playOn_);
  side_ = new QWidget(this);
  sideLayout_ = new QBoxLayout(QBoxLayout::TopToBottom, side_);
  sideLayout_->setContentsMargins(0, 0, 0, 0);
  sideLayout_->addWidget(tabs_, 1);
  grid_ = new QGridLayout(this);
  grid_->addLayout(top, 0, 0, 1, 2);
  grid_->addWidget(table_, 1, 0, Qt::AlignLeft | Qt::AlignTop);
  grid_->addWidget(side_, 1, 1);

  // Clearing the list can report row -1, which is no step. A row equal to step_ is on show
  // already.
  connect(lines_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0 && row != step_) ShowStep(row);
  });
  connect(faceUp_, &QCheckBox::toggled, this, [this] { Draw(); });
  connect(playOn_, &QPushButton::clicked, this, &ReplayWindow::PlayOnFromHere);
  // The stepping keys work wherever the focus is in the window.
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);

  // The verdict's own lists and chart keep their keys.
  auto* scroll = new VerdictScroll(verdictArea_);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  verdict_ = new VerdictPanel(scroll);
  verdict_->setObjectName(QStringLiteral("ReplayVerdict"));
  scroll->setWidget(verdict_);
  verdictLayout->addWidget(scroll);
  // A choice that no step matches gives -1 and leaves the table as it is.
  connect(verdict_, &VerdictPanel::ChoiceActivated, this, [this](qint64 line) {
    if (const int step = StepOfChoiceLine(line); step >= 0) ShowStep(step);
  });
  // Steps shown while the verdict was still being worked out had no choice to select, so the
  // current one is looked up again at the end.
  connect(verdict_, &VerdictPanel::Finished, this, &ReplayWindow::SelectChoiceShown);
  Layout();
}

ReplayWindow::~ReplayWindow() = default;

// Called by the constructor and usable again at another display scale. The table is laid out
// first, because its width decides where the list goes and its height how much room is left below.
void ReplayWindow::Layout() {
  table_->LayoutTable();
  const QFont listFont = GameFont(kMsPGothic, 10, false);
  lines_->setFont(listFont);
  title_->setFont(GameFont(kMsPGothic, 10, true));
  faceUp_->setFont(listFont);
  playOn_->setFont(listFont);
  tabs_->setFont(listFont);
  // The table as large as the main window's; the list beside it when the screen has room for
  // both, else below it, with as many lines as the screen leaves room for.
  const QScreen* screen = form_.screen() ? form_.screen() : QGuiApplication::primaryScreen();
  // With no screen known, a room of 16384 x 16384 stands in for it.
  const QSize room = screen ? screen->availableGeometry().size() : QSize(1 << 14, 1 << 14);
  // Before the window is shown its frame can't be measured, so 16 x 40 is assumed.
  const QSize frame = isVisible() ? frameGeometry().size() - geometry().size() : QSize(16, 40);
  const int spacing = grid_->spacing();
  const QMargins margins = grid_->contentsMargins();
  const int edges = margins.left() + margins.right() + frame.width();
  const int listWidth = Scaled(400);
  // For example, a table 640 wide, spacing 6, list 400 and edges 40 need 1086: the list goes
  // beside the table in a room 1280 wide, below it in one 1024 wide.
  const bool beside = table_->width() + spacing + listWidth + edges <= room.width();
  grid_->removeWidget(side_);
  if (beside) {
    sideLayout_->setDirection(QBoxLayout::TopToBottom);
    grid_->addWidget(side_, 1, 1);
    // Setting both limits also undoes the fixed size that an earlier layout below the table may
    // have left.
    tabs_->setMinimumSize(listWidth, 0);
    tabs_->setMaximumSize(listWidth, QWIDGETSIZE_MAX);
  } else {
    sideLayout_->setDirection(QBoxLayout::LeftToRight);
    grid_->addWidget(side_, 2, 0, 1, 2);
    const int topRow = std::max(
        {title_->sizeHint().height(), faceUp_->sizeHint().height(), playOn_->sizeHint().height()});
    // The tabs' row and their frame about the list.
    const int tabRow =
        tabs_->tabBar()->sizeHint().height() +
        2 * tabs_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tabs_);
    // What remains for the list itself after three grid rows with two gaps. A room 900 high, less
    // 40 for the frame, 18 for margins, 24 for the top row, 600 for the table, 12 for gaps and 30
    // for the tab row, leaves 176.
    const int left = room.height() - frame.height() - margins.top() - margins.bottom() - topRow -
                     table_->height() - 2 * spacing - tabRow;
    // The tab row is added back, so 176 becomes 206. The floor of four text lines holds even when
    // the room left is negative.
    tabs_->setFixedSize(table_->width(),
                        std::max(left + tabRow, 4 * QFontMetrics(listFont).height()));
  }
  // The window follows its layout's size and can't be resized by hand.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  if (!kept_.Steps.empty()) Draw();
  adjustSize();
  // The lines are of another height now: the step shown is brought into sight again.
  if (QListWidgetItem* item = lines_->item(step_)) lines_->scrollToItem(item);
}

// The file is read into a local game first, so a failed load leaves the game on show, its list and
// its verdict untouched. The message belongs to the main window while this one is hidden.
bool ReplayWindow::Open(const QString& file) {
  ReplayedGame read;
  std::string why;
  if (!LoadKeptGame(file.toStdString(), read, why)) {
    AskMessage(isVisible() ? static_cast<QWidget*>(this) : &form_, tr("振り返り"),
               tr("この対局の記録は振り返れません。\n%1\n%2")
                   .arg(QFileInfo(file).fileName(), CutOutsideText(FromUtf8(why))),
               MessageButtons::Ok, MessageAnswer::Ok, true);
    return false;
  }
  kept_ = std::move(read);
  file_ = file;
  // Kept with the words so that Retranslate can tell whether they need rewording.
  wordsLanguage_ = CurrentLanguage();
  ShowTitle();
  // Blocked until the method returns: emptying and filling the list moves its current row, which
  // would otherwise call ShowStep with the list half built.
  const QSignalBlocker quiet(lines_);
  lines_->clear();
  for (const KeptStep& s : kept_.Steps) lines_->addItem(FromUtf8(s.Words));
  // The old index means nothing in the new game; ShowStep sets it again below.
  step_ = -1;
  // The same game opened again while its verdict is being worked out goes on with that.
  if (file != verdictFile_ || !verdict_->Busy()) verdict_->Open(file);
  verdictFile_ = file;
  ShowStep(0);
  return true;
}

void ReplayWindow::ShowTitle() {
  if (file_.isEmpty()) {
    title_->clear();
    setWindowTitle(tr("振り返り"));
    return;
  }
  // Only the last suffix is dropped here, so "a.b.txt" gives "a.b"; the window's title keeps the
  // full file name.
  QString title = tr("%1 の対局").arg(QFileInfo(file_).completeBaseName());
  if (kept_.Marks.Practice) title += tr("（練習）");
  if (kept_.Marks.Assisted) title += tr("（名人の手を表示）");
  title_->setText(title);
  setWindowTitle(tr("振り返り") + QStringLiteral(" - ") + QFileInfo(file_).fileName());
}

void ReplayWindow::Retranslate() {
  ShowTitle();
  lines_->setAccessibleName(tr("対局の流れ"));
  faceUp_->setText(tr("すべての手札を表にする"));
  playOn_->setText(tr("ここから打ち直す"));
  playOn_->setToolTip(
      tr("この場面から（人間の手番ではその手番の初めから）、同じ手札・場札・山札で練習のゲームを"
         "始めます（記録室の記録には残りません）"));
  tabs_->setTabText(tabs_->indexOf(lines_), tr("対局の流れ"));
  tabs_->setTabText(tabs_->indexOf(verdictArea_), tr("名人の評価"));
  // Rewording is skipped when the language is the one the words were made in. The rows are changed
  // in place and not rebuilt, which keeps the current row and sends no row change.
  if (!kept_.Steps.empty() && wordsLanguage_ != CurrentLanguage()) {
    RewordKeptGame(kept_);
    wordsLanguage_ = CurrentLanguage();
    for (int row = 0; row < lines_->count() && row < static_cast<int>(kept_.Steps.size()); ++row)
      lines_->item(row)->setText(FromUtf8(kept_.Steps[static_cast<std::size_t>(row)].Words));
  }
}

// The step shown, the tab open and the verdict worked out stay; only their words change.
void ReplayWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // view_ is null until the constructor has made it, and the work below needs it.
  if (event->type() != QEvent::LanguageChange || !view_) return;
  Retranslate();
  view_->Retranslate();
  Draw();
  if (QListWidgetItem* item = lines_->item(step_)) lines_->scrollToItem(item);
}

int ReplayWindow::StepOfChoiceLine(std::int64_t line) const {
  for (std::size_t i = 1; i < kept_.Steps.size(); ++i) {
    const KeptStep& s = kept_.Steps[i];
    if (s.Kind == KeptStepKind::Half && static_cast<std::int64_t>(s.Line) + 1 == line)
      return static_cast<int>(i) - 1;
  }
  return -1;
}

int ReplayWindow::ChoiceAtStep(int step) const {
  const ReviewedGame* verdict = verdict_->Verdict();
  if (!verdict || step < 0 || step + 1 >= static_cast<int>(kept_.Steps.size())) return -1;
  const KeptStep& next = kept_.Steps[static_cast<std::size_t>(step) + 1];
  if (next.Kind != KeptStepKind::Half) return -1;
  const auto line = static_cast<std::int64_t>(next.Line) + 1;
  for (std::size_t c = 0; c < verdict->Choices.size(); ++c)
    if (verdict->Choices[c].Line == line) return static_cast<int>(c);
  return -1;
}

// Where no choice belongs to the step, the panel keeps the selection it had.
void ReplayWindow::SelectChoiceShown() {
  const int choice = ChoiceAtStep(step_);
  if (choice >= 0) verdict_->SelectChoice(choice);
}

void ReplayWindow::closeEvent(QCloseEvent* event) {
  verdict_->Cancel();
  QWidget::closeEvent(event);
}

// Takes any number and clamps it, so callers may step past either end. step_ is set before the
// list and the table, which both follow it, and the signal goes out last, when everything shows
// the new step.
void ReplayWindow::ShowStep(int step) {
  if (kept_.Steps.empty()) return;
  step_ = std::clamp(step, 0, static_cast<int>(kept_.Steps.size()) - 1);
  {
    const QSignalBlocker quiet(lines_);
    lines_->setCurrentRow(step_);
  }
  lines_->scrollToItem(lines_->item(step_));
  Draw();
  SelectChoiceShown();
  emit StepShown(step_);
}

// The step's table as the game draws its own table at that moment.
void ReplayWindow::Draw() {
  if (step_ < 0 || step_ >= static_cast<int>(kept_.Steps.size())) return;
  const KeptStep& s = kept_.Steps[static_cast<std::size_t>(step_)];
  // A copy, so the kept step itself stays unchanged.
  shown_ = s.Table;
  if (s.Kind == KeptStepKind::Start) {
    view_->ClearTable();
  } else {
    // Steps can be reached in any order, so marks and month pictures left by the step drawn before
    // are removed first.
    view_->EmptyMonthPictures();
    for (int p = 0; p < kPlayerCount; ++p) view_->HideOyaMark(p);
    view_->ShowOyaMark(shown_.OyaNo);
    view_->ShowMonth(s.Month, s.Month == 1);
    view_->ShowScores(GameScoresOf(shown_));
    if (s.Kind == KeptStepKind::Settle)
      view_->DrawYamafudaGone();
    else
      view_->DrawYamafudaFaceDown();
    view_->DrawBafuda(shown_);
    view_->DrawTefuda(shown_);
    for (int p = 0; p < kPlayerCount; ++p) view_->DrawToriFuda(shown_, p);
    view_->CoverEmptyComTefuda(shown_);
    // This must follow DrawTefuda and CoverEmptyComTefuda, since it paints over the hands they
    // drew. When the box is unticked, the redraw without this part restores the usual view.
    if (faceUp_->isChecked()) {
      for (int p = 1; p < kPlayerCount; ++p)
        for (int slot = 0; slot < kTefudaSlots; ++slot) {
          const FudaNo card = shown_.Players[p].Tefuda[slot];
          if (card == kNoFuda) continue;
          PictureBox* picture = table_->ComTefudas(p, slot);
          picture->Clear();
          picture->PaintFuda(TheCardSheet(), card, 0, 0, kComFudaWidth, kComFudaHeight);
          picture->setAccessibleName(CardSpokenName(card));
        }
    }
  }
  // PlayOnPoint gives an index past the last step when play can't go on from here.
  playOn_->setEnabled(kept_.PlayOnPoint(static_cast<std::size_t>(step_)) < kept_.Steps.size());
}

// True means the key was used, even when the step stays the same at either end; other keys give
// false and go on to their usual handling.
bool ReplayWindow::StepByKey(int key) {
  if (kept_.Steps.empty()) return false;
  const auto here = static_cast<std::size_t>(step_);
  const int last = static_cast<int>(kept_.Steps.size()) - 1;
  int to = step_;
  switch (key) {
    case Qt::Key_Right:
      to = step_ + 1;
      break;
    case Qt::Key_Left:
      to = step_ - 1;
      break;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
      // Past the last month the result may lie beyond the steps, so it is held to the last one.
      to = std::min(static_cast<int>(kept_.NextMonthStart(here)), last);
      break;
    case Qt::Key_Up:
    case Qt::Key_PageUp: {
      // Back to the month's deal, or from there to the month before's.
      const std::size_t start = kept_.MonthStart(here);
      // If months start at steps 1 and 20, step 25 goes to 20, and step 20 goes to MonthStart(19),
      // which is 1. The test for 0 keeps start - 1 from wrapping round, as the index is unsigned.
      to = static_cast<int>(start < here || start == 0 ? start : kept_.MonthStart(start - 1));
      break;
    }
    case Qt::Key_Home:
      to = 0;
      break;
    case Qt::Key_End:
      to = last;
      break;
    default:
      return false;
  }
  ShowStep(to);
  return true;
}

// Sees a key before the child that has the focus, so the arrows step through the game instead of
// moving within the list or the tabs. Arrow keys on the keypad carry KeypadModifier and count as
// plain; combinations with Shift or Ctrl are left to the child.
bool ReplayWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier)
      if (StepByKey(key->key())) return true;
  }
  return QWidget::eventFilter(watched, event);
}

void ReplayWindow::keyPressEvent(QKeyEvent* event) {
  if (StepByKey(event->key())) {
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

void ReplayWindow::PlayOnFromHere() {
  if (step_ < 0 || step_ >= static_cast<int>(kept_.Steps.size())) return;
  // This can be a step other than the one shown, so everything handed over below is taken at `at`,
  // not at step_.
  const std::size_t at = kept_.PlayOnPoint(static_cast<std::size_t>(step_));
  if (at >= kept_.Steps.size()) return;
  const KeptStep& s = kept_.Steps[at];
  Game& game = form_.TheGame();
  const std::int16_t state = game.Table().GameState;
  // The game can be replaced only when none is running or it waits for the human; in the other
  // states its own moves are still under way.
  if (state != kStateNoGame && state != kStateHumanToPlay) {
    AskMessage(this, tr("注意"), tr("札が動いている間は打ち直せません。"), MessageButtons::Ok,
               MessageAnswer::Ok, true);
    return;
  }
  // A running game is given up only on an explicit OK; Cancel is the default answer.
  if (state == kStateHumanToPlay) {
    const MessageAnswer answer =
        AskMessage(this, tr("注意"),
                   tr("現在ゲームが進行中です。\n"
                      "OKを選択すると、このゲームに関するデータをすべて破棄して、"
                      "練習のゲームを行います。\nよろしいですか？"),
                   MessageButtons::OkCancel, MessageAnswer::Cancel, true);
    if (answer != MessageAnswer::Ok) return;
  }
  // The log, the table and the seen plays must all end at the same step, or the practice game
  // would start with a history that doesn't fit its cards. The guide is told before the game
  // starts.
  form_.Guide().BeginPractice(kept_.LogUpTo(at), s.Table);
  game.PlayOnFrom(s.Table, kept_.Rules, kept_.SeenUpTo(at));
  // The main window comes to the front with the focus on the hand, so the player can go on with
  // the keys at once.
  form_.raise();
  form_.activateWindow();
  form_.Table()->FocusHand();
}

}  // namespace yamagara
