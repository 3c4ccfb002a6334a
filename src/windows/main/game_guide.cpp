/*
 * Ties the helps around the table to the running game. Events go through one fan-out to the game
 * record, the play log, this object, the master hint and the last-play marks; the handlers here
 * keep whose turn it is and which cards are to choose from, and the status line is rebuilt from
 * that. The two hint helpers hand back their text by callback, and ShowStatus joins it to the
 * turn's own words in one label. The menu commands create their windows on first use and hold them
 * by QPointer, so a destroyed window is made anew.
 */
#include "windows/main/game_guide.h"

#include <QCoreApplication>
#include <QMenuBar>
#include <algorithm>
#include <string_view>

#include "flow/turn_status.h"
#include "model/card_names.h"
#include "windows/help/help_text.h"
#include "windows/help/help_window.h"
#include "windows/help/play_log_window.h"
#include "windows/help/yaku_progress_window.h"
#include "windows/library/library_window.h"
#include "windows/main/last_play_marks.h"
#include "windows/main/main_window.h"
#include "windows/main/master_hint.h"
#include "windows/main/play_hint_frames.h"
#include "windows/shared/file_messages.h"
#include "windows/shared/game_language.h"
#include "windows/shared/game_settings.h"
#include "windows/shared/text_fit.h"
#include "windows/shared/window_layout.h"
#include "windows/shared/window_support.h"
#include "windows/table/picture_box.h"
#include "windows/table/table_panels.h"

namespace yamagara {

namespace {
// The guide the pictures tell of the keyboard's use: the table's of the moment.
const GameGuide* keyboardListener = nullptr;
}  // namespace

// The order of the steps matters: the label must exist before the hint helpers, whose callbacks
// write to it through ShowStatus, and both helpers must exist before BuildMenus, which reads their
// Enabled().
GameGuide::GameGuide(MainWindow& form)
    : QObject(&form),
      form_(form),
      record_(form.Folder().KeepGames(
          form.TheGame().Table(), form.TheGame().Rules(),
          [this](std::string_view what, const FileStatus& status) {
            AskMessage(&form_, QCoreApplication::translate("GameGuide", "エラー"),
                       QString::fromUtf8(what.data(), static_cast<qsizetype>(what.size())) +
                           QStringLiteral("\n") + FileStatusText(status),
                       MessageButtons::Ok, MessageAnswer::Ok, true);
          })) {
  // The record is added ahead of this object because OnGameEnd reloads the list of kept games and
  // counts on the finished game being in the folder by then.
  fanOut_.Add(*record_);
  fanOut_.Add(log_);
  fanOut_.Add(*this);
  // A hidden log window is left stale here; PlayLogCommand updates it after showing it.
  log_.SetChanged([this] {
    if (logWindow_ && logWindow_->isVisible()) logWindow_->Update();
  });
  status_ = NewLabel(form.Table(), QStringLiteral("TurnStatus"), QString(), kMsPMincho, 10, true,
                     Qt::AlignLeft | Qt::AlignVCenter);
  status_->setWordWrap(true);
  // Its text is what is read; this says what the line is for.
  statusOn_ = ShowTurnStatus();
  status_->setVisible(statusOn_);
  hints_ = std::make_unique<PlayHintFrames>(form, [this](const std::string& text) {
    hintText_ = text;
    ShowStatus();
  });
  hints_->SetEnabled(ShowPlayHints());
  // The master's text is kept apart from the other hint's, so that either can change or go without
  // wiping the other. The second callback marks the game being kept as assisted.
  master_ = std::make_unique<MasterHint>(
      form,
      [this](const std::string& text) {
        masterText_ = text;
        ShowStatus();
      },
      [this] { record_->MarkAssisted(); });
  fanOut_.Add(*master_);
  master_->SetEnabled(ShowMasterHint());
  BuildMenus();
  lastPlay_ = std::make_unique<LastPlayMarks>(form);
  fanOut_.Add(*lastPlay_);
  ShowStatus();
  // The line follows the player's turn from the mouse to the keys and back; back at the mouse,
  // the hint of the focused card goes with the focus frame. (The keys show their own.)
  PictureBox::OnKeyboardUseChanged([this] {
    if (!PictureBox::KeyboardInUse()) hints_->Refresh();
    ShowStatus();
  });
  // The callback set above captures this guide, so the destructor must know whether it is still
  // the one in place before it clears it.
  keyboardListener = this;
}

GameGuide::~GameGuide() {
  // A newer table's guide may have taken the listener over already.
  if (keyboardListener == this) {
    PictureBox::OnKeyboardUseChanged({});
    keyboardListener = nullptr;
  }
}

HelpWindow* GameGuide::HelpWindowShown() const { return help_; }
PlayLogWindow* GameGuide::PlayLogWindowShown() const { return logWindow_; }
YakuProgressWindow* GameGuide::YakuProgressWindowShown() const { return progress_; }
LibraryWindow* GameGuide::LibraryWindowShown() const { return library_; }

void GameGuide::BuildMenus() {
  if (auto* options = form_.findChild<QMenu*>(QStringLiteral("mnuOption"))) {
    options->addSeparator();
    hintItem_ = options->addAction(QString());
    hintItem_->setObjectName(QStringLiteral("mnuPlayHints"));
    hintItem_->setCheckable(true);
    // The tick is set before toggled is connected, here and for the items below, so building the
    // menu does not run the setter and store the setting again.
    hintItem_->setChecked(hints_->Enabled());
    connect(hintItem_, &QAction::toggled, this, &GameGuide::SetPlayHints);
    statusItem_ = options->addAction(QString());
    statusItem_->setObjectName(QStringLiteral("mnuTurnStatus"));
    statusItem_->setCheckable(true);
    statusItem_->setChecked(statusOn_);
    connect(statusItem_, &QAction::toggled, this, &GameGuide::SetTurnStatus);
    AddTablePanelsItem(options, form_.Table()->Panels());
    masterItem_ = options->addAction(QString());
    SetTranslatedText(masterItem_, "GameGuide", QT_TRANSLATE_NOOP("GameGuide", "名人の手を示す"));
    masterItem_->setObjectName(QStringLiteral("mnuMasterHint"));
    masterItem_->setCheckable(true);
    masterItem_->setToolTip(
        tr("あなたの番に、名人ならどの手札を出すかを紫の枠で示し、ほかの札より何点多く見込める"
           "かを手番の行に出します。示した対局は「名人の手を表示」の印つきで残ります"));
    masterItem_->setChecked(master_->Enabled());
    connect(masterItem_, &QAction::toggled, this, &GameGuide::SetMasterHint);
  }
  mnuHelp_ = form_.menuBar()->addMenu(QString());
  mnuHelp_->setObjectName(QStringLiteral("mnuHelp"));
  helpItems_[0] = mnuHelp_->addAction(QString(), this, &GameGuide::HowToPlayCommand);
  helpItems_[0]->setObjectName(QStringLiteral("mnuHowToPlay"));
  helpItems_[0]->setShortcut(QKeySequence(Qt::Key_F1));
  helpItems_[1] = mnuHelp_->addAction(QString(), this, &GameGuide::FudaChartCommand);
  helpItems_[1]->setObjectName(QStringLiteral("mnuFudaChart"));
  mnuHelp_->addSeparator();
  helpItems_[2] = mnuHelp_->addAction(QString(), this, &GameGuide::YakuProgressCommand);
  helpItems_[2]->setObjectName(QStringLiteral("mnuYakuProgress"));
  helpItems_[3] = mnuHelp_->addAction(QString(), this, &GameGuide::PlayLogCommand);
  helpItems_[3]->setObjectName(QStringLiteral("mnuPlayLog"));
  helpItems_[4] = mnuHelp_->addAction(QString(), this, &GameGuide::LibraryCommand);
  helpItems_[4]->setObjectName(QStringLiteral("mnuLibrary"));
  // Gives the items added above without a text their words. lastPlay_ is still null at this point,
  // hence the test for it in Retranslate.
  Retranslate();
}

void GameGuide::Retranslate() {
  // Its text is what is read; this says what the line is for.
  status_->setAccessibleDescription(
      QCoreApplication::translate("GameGuide", "手番と取れる札の案内"));
  // These items stay null when the form has no mnuOption menu.
  if (hintItem_) hintItem_->setText(QCoreApplication::translate("GameGuide", "取れる札を示す"));
  if (statusItem_) statusItem_->setText(QCoreApplication::translate("GameGuide", "手番を表示する"));
  mnuHelp_->setTitle(QCoreApplication::translate("GameGuide", "ヘルプ"));
  // In the order of the helpItems_ indices given in BuildMenus; a new item needs its place in
  // both.
  static constexpr const char* kHelpItems[5] = {
      QT_TRANSLATE_NOOP("GameGuide", "遊び方"), QT_TRANSLATE_NOOP("GameGuide", "札の一覧"),
      QT_TRANSLATE_NOOP("GameGuide", "役の進み"), QT_TRANSLATE_NOOP("GameGuide", "対局の記録"),
      QT_TRANSLATE_NOOP("GameGuide", "対局の一覧")};
  for (int i = 0; i < 5; ++i)
    helpItems_[i]->setText(QCoreApplication::translate("GameGuide", kHelpItems[i]));
  // A hint on show is worded again, and the line with it.
  hints_->Refresh();
  ShowStatus();
  log_.Reword();
  if (logWindow_) logWindow_->Retranslate();
  if (progress_) progress_->Retranslate();
  UpdateProgress();
  if (help_) help_->Retranslate();
  if (lastPlay_) lastPlay_->Retranslate();
}

void GameGuide::Layout() {
  // The strip between the field's lower row and the hand, which no card uses.
  PlaceControl(status_, 368, 44, 130, 307);
  FitText(status_, GameFont(kMsPMincho, 10, true));
  if (lastPlay_) lastPlay_->Layout();
}

// The rules the help explains: those of the game on the table, else the ones saved in the folder,
// else the defaults when the saved ones can't be loaded.
RuleSet GameGuide::CurrentRules() const {
  const Game& game = form_.TheGame();
  if (game.Table().GameState != kStateNoGame) return game.Rules();
  RuleSet rules;
  if (!form_.Folder().LoadRuleSet(rules)) rules = DefaultRuleSet();
  return rules;
}

// ---- the menu commands ----

void GameGuide::HowToPlayCommand() {
  if (!help_) help_ = new HelpWindow(&form_);
  help_->ShowAt(CurrentRules(), QString());
}

void GameGuide::FudaChartCommand() {
  if (!help_) help_ = new HelpWindow(&form_);
  help_->ShowAt(CurrentRules(), QLatin1String(kHelpFudaAnchor));
}

void GameGuide::YakuProgressCommand() {
  if (!progress_) progress_ = new YakuProgressWindow(&form_);
  progress_->show();
  progress_->raise();
  // Comes after show(), since UpdateProgress passes over a window that is not visible.
  UpdateProgress();
}

void GameGuide::PlayLogCommand() {
  if (!logWindow_) logWindow_ = new PlayLogWindow(&form_, log_);
  logWindow_->show();
  logWindow_->raise();
  logWindow_->Update();
}

void GameGuide::LibraryCommand() {
  // A new window reads the folder in its constructor, so only an existing one is reloaded. The
  // signal is connected just once per window; connecting at each command would open a chosen game
  // several times.
  if (!library_) {
    library_ = new LibraryWindow(&form_, form_.Folder());
    connect(library_, &LibraryWindow::GameOpened, this, &GameGuide::KeptGameOpened);
  } else {
    library_->Reload();
  }
  library_->show();
  library_->raise();
  library_->activateWindow();
}

void GameGuide::SetPlayHints(bool on) {
  SetShowPlayHints(on);
  hints_->SetEnabled(on);
  // Keeps the menu in step when the call comes from elsewhere. setChecked then emits toggled,
  // which enters this method once more with the same value; the tick now matches, so it ends
  // there. SetTurnStatus and SetMasterHint work the same way.
  if (hintItem_ && hintItem_->isChecked() != on) hintItem_->setChecked(on);
}

void GameGuide::SetTurnStatus(bool on) {
  SetShowTurnStatus(on);
  statusOn_ = on;
  status_->setVisible(on);
  if (statusItem_ && statusItem_->isChecked() != on) statusItem_->setChecked(on);
}

void GameGuide::BeginPractice(std::string_view logSoFar, const TableState& table) {
  record_->BeginPractice(logSoFar);
  // The log takes over the scores reached so far, so that its totals go on from the practice
  // position and not from zero.
  PlayLog::Totals totals{};
  for (int p = 0; p < kPlayerCount; ++p) totals[p] = table.Players[p].GameScore;
  log_.PracticeFrom(table.TukiNo, totals);
  mover_ = -1;
  hints_->Hide();
  UpdateProgress();
}

void GameGuide::SetMasterHint(bool on) {
  SetShowMasterHint(on);
  master_->SetEnabled(on);
  if (masterItem_ && masterItem_->isChecked() != on) masterItem_->setChecked(on);
}

// ---- following the game ----

namespace {

// The turn line for a player who uses the keys: what to press where the mouse player is told
// what to click.
std::string KeyedTurnStatusText(const TableState& t, std::string text) {
  if (t.GameState == kStateHumanToPlay)
    return QCoreApplication::translate(
               "GameGuide", "あなたの番です。矢印キーで手札を選び、Enter で出してください")
        .toStdString();
  // The sentence must open with the very words NamedChoice looks for, in each translation too, or
  // the two cards will not be named.
  if (t.GameState == kStateChooseBafuda)
    return QCoreApplication::translate(
               "GameGuide", "取る札を選んでください（矢印キーで枠で囲んだ場札を選び、Enter）")
        .toStdString();
  return text;
}

// The two field cards of a choice named in its line, so that the player knows what each frame
// holds before choosing (the line says 取る札を選んでください：松に鶴か松のカスか…).
std::string NamedChoice(std::string text, const std::array<FudaNo, 2>& cards) {
  const std::string ask =
      QCoreApplication::translate("GameGuide", "取る札を選んでください").toStdString();
  // With a card unknown or another opening the line is returned as it came. Otherwise
  // "取る札を選んでください（…）" becomes "取る札を選んでください：AかBか（…）", A and B being the card names; the rest is cut
  // off by the byte length of the opening, both strings being UTF-8.
  if (cards[0] == kNoFuda || cards[1] == kNoFuda || text.rfind(ask, 0) != 0) return text;
  // %1 asks, %2 and %3 are the two cards, %4 is the rest of the line (how to choose).
  return QCoreApplication::translate("GameGuide", "%1：%2か%3か%4")
      .arg(QString::fromStdString(ask), QString::fromStdString(SaidFudaName(cards[0])),
           QString::fromStdString(SaidFudaName(cards[1])),
           QString::fromStdString(text.substr(ask.size())))
      .toStdString();
}

}  // namespace

void GameGuide::ShowStatus() {
  const TableState& t = form_.TheGame().Table();
  std::string text = TurnStatusText(t, mover_);
  if (PictureBox::KeyboardInUse()) text = KeyedTurnStatusText(t, std::move(text));
  // Has to follow the keyboard wording, which replaces the whole line and would drop the card
  // names.
  if (t.GameState == kStateChooseBafuda) text = NamedChoice(std::move(text), choiceCards_);
  if (!hintText_.empty()) text += "\n" + hintText_;
  if (!masterText_.empty()) text += "\n" + masterText_;
  status_->setText(QString::fromStdString(text));
  // Fitted again at each change, as hint lines make the text longer or shorter within the same
  // label.
  FitText(status_, GameFont(kMsPMincho, 10, true));
}

void GameGuide::UpdateProgress() {
  if (progress_ && progress_->isVisible())
    progress_->Update(form_.TheGame().Table(), form_.TheGame().Rules());
}

void GameGuide::OnGameStart(const RuleSet&) {
  mover_ = -1;
  hints_->Hide();
}

void GameGuide::OnResume() {
  const TableState& t = form_.TheGame().Table();
  PlayLog::Totals totals{};
  for (int p = 0; p < kPlayerCount; ++p) totals[p] = t.Players[p].GameScore;
  log_.Resumed(t.TukiNo, totals);
  // A game that is not recorded whole gets the reason written into its log, where the player can
  // read it.
  if (!record_->Whole()) log_.Note(record_->WhyNotKept());
  UpdateProgress();
}

void GameGuide::OnDeal(int, int, const std::array<FudaNo, kFudaCount>&) { UpdateProgress(); }

void GameGuide::OnTurnBegin(int player) {
  mover_ = player;
  hints_->Hide();
  ShowStatus();
}

void GameGuide::OnBafudaChoice(int first, int second) {
  const TableState& t = form_.TheGame().Table();
  // The choice may come in either order; slots 5 and 2 are stored as the cards of 2 and 5, so the
  // line names them in slot order.
  const auto [low, high] = std::minmax(first, second);
  choiceCards_ = {t.BafudaCards[low], t.BafudaCards[high]};
  ShowStatus();
}

void GameGuide::OnHumanToPlay() {
  mover_ = -1;
  // Forgets the last choice, so that its cards can't be named in a later one before OnBafudaChoice
  // has set the new pair.
  choiceCards_ = {kNoFuda, kNoFuda};
  ShowStatus();
  hints_->Refresh();
}

void GameGuide::OnHalfTurn(const HalfTurn&) {
  ShowStatus();
  UpdateProgress();
}

void GameGuide::OnSettle(const MonthSettlement&, int) {
  mover_ = -1;
  ShowStatus();
  UpdateProgress();
}

// Clears the mover and the hints before the line is worded for the finished game. A hidden library
// window is not reloaded here, since LibraryCommand does that when it is next asked for.
void GameGuide::OnGameEnd(const std::array<std::int16_t, kPlayerCount>&,
                          const std::array<int, kPlayerCount>&) {
  mover_ = -1;
  hints_->Hide();
  ShowStatus();
  // The game just kept joins the list.
  if (library_ && library_->isVisible()) library_->Reload();
}

}  // namespace yamagara
