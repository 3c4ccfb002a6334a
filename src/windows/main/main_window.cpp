#include "windows/main/main_window.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "windows/dialogs/record_room_window.h"
#include "windows/dialogs/settings_windows.h"
#include "windows/main/game_guide.h"
#include "windows/main/play_hint_frames.h"
#include "windows/main/replay_window.h"
#include "windows/main/table_view_qt.h"
#include "windows/shared/file_messages.h"
#include "windows/shared/game_language.h"
#include "windows/shared/game_settings.h"
#include "windows/shared/window_layout.h"
#include "windows/shared/window_support.h"
#include "windows/table/card_flight.h"
#include "windows/table/card_sheet.h"

namespace yamagara {

MainWindow::MainWindow(DataFolder folder, double displaySpeed, bool savedGamePresent,
                       std::unique_ptr<Random> random)
    : folder_(std::move(folder)),
      random_(random ? std::move(random) : std::make_unique<ClockRandom>()) {
  // Its object name is still Form1: the tests find the main window by it.
  setObjectName(QStringLiteral("Form1"));
  setWindowIcon(GameIcon());
  BuildControls();
  BuildMenus();
  mnuGameItem_[1]->setEnabled(savedGamePresent);
  view_ = std::make_unique<QtTableView>(*this, *table_, folder_);
  game_ = std::make_unique<Game>(*view_, *random_, folder_.Path(), displaySpeed);
  view_->Attach(*game_);
  AddCardMovesItem(mnuOption_, view_->Flight());
  connect(table_, &TableWidget::TefudaPlayed, this,
          [this](int slot) { game_->OnTefudaDoubleClick(slot); });
  connect(table_, &TableWidget::BafudaClicked, this,
          [this](int slot) { game_->OnBafudaClick(slot); });
  guide_ = new GameGuide(*this);
  game_->SetEvents(&guide_->Events());
  // A game opened from 対局の一覧 is looked back on in 振り返り.
  connect(guide_, &GameGuide::KeptGameOpened, this,
          [this](const QString& path) { OpenReplay(path); });
  BuildKeys();
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildControls() {
  table_ = new TableWidget(this);
  setCentralWidget(table_);
}

void MainWindow::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MenuBar"));
  mnuGame_ = bar->addMenu(QString());
  mnuGame_->setObjectName(QStringLiteral("mnuGame"));
  mnuGameItem_[0] = mnuGame_->addAction(QString(), this, &MainWindow::NewGameCommand);
  mnuGameItem_[1] = mnuGame_->addAction(QString(), this, &MainWindow::ResumeGameCommand);
  mnuReplay_ = mnuGame_->addAction(QString(), this, &MainWindow::ReplayCommand);
  SetTranslatedText(mnuReplay_, "MainWindow", QT_TRANSLATE_NOOP("MainWindow", "振り返り…"));
  mnuReplay_->setObjectName(QStringLiteral("mnuReplay"));
  mnuGameItem_[2] = mnuGame_->addSeparator();
  mnuGameItem_[3] = mnuGame_->addAction(QString(), this, &MainWindow::ExitCommand);

  mnuOption_ = bar->addMenu(QString());
  mnuOption_->setObjectName(QStringLiteral("mnuOption"));
  mnuOptionItem_[0] = mnuOption_->addAction(QString(), this, &MainWindow::RuleSettingsCommand);
  mnuOptionItem_[1] = mnuOption_->addAction(QString(), this, &MainWindow::RecordRoomCommand);
  mnuOptionItem_[2] = mnuOption_->addSeparator();
  mnuOptionItem_[3] = mnuOption_->addAction(QString(), this, &MainWindow::DisplaySpeedCommand);
  BuildScaleMenu();
  BuildLanguageMenu();

  mnuVersion_ = bar->addAction(QString(), this, &MainWindow::VersionCommand);
  mnuVersion_->setObjectName(QStringLiteral("mnuVersion"));
  for (int i = 0; i < 4; ++i) {
    mnuGameItem_[i]->setObjectName(ControlName("mnuGameItem", i));
    mnuOptionItem_[i]->setObjectName(ControlName("mnuOptionItem", i));
  }
  RetranslateMenus();
}

void MainWindow::RetranslateMenus() {
  setWindowTitle(tr("ヤマガラ"));
  mnuGame_->setTitle(tr("ゲーム"));
  mnuGameItem_[0]->setText(tr("新規ゲーム"));
  mnuGameItem_[1]->setText(tr("保存ゲーム再開"));
  mnuGameItem_[3]->setText(tr("終了"));
  mnuOption_->setTitle(tr("オプション"));
  mnuOptionItem_[0]->setText(tr("ルール設定"));
  mnuOptionItem_[1]->setText(tr("記録室"));
  mnuOptionItem_[3]->setText(tr("表示速度"));
  mnuScale_->setTitle(tr("表示の大きさ"));
  // Named in both languages in Japanese, so that a player who cannot read it still finds it.
  mnuLanguage_->setTitle(tr("言語 / Language"));
  mnuLanguageItem_[0]->setText(tr("デスクトップの設定に従う"));
  mnuVersion_->setText(tr("バージョン情報"));
}

// 言語 / Language: Japanese, English or the desktop's choice, kept in the settings and applied
// at once, a game in progress going on as it was. The two languages are named in their own
// words, so that a player who reads only one of them finds it.
void MainWindow::BuildLanguageMenu() {
  mnuLanguage_ = mnuOption_->addMenu(QString());
  mnuLanguage_->setObjectName(QStringLiteral("mnuLanguage"));
  auto* group = new QActionGroup(mnuLanguage_);
  group->setExclusive(true);
  const std::pair<LanguageChoice, QString> items[3] = {
      {LanguageChoice::Desktop, QStringLiteral("mnuLanguageDesktop")},
      {LanguageChoice::Japanese, QStringLiteral("mnuLanguageJapanese")},
      {LanguageChoice::English, QStringLiteral("mnuLanguageEnglish")}};
  for (int i = 0; i < 3; ++i) {
    const LanguageChoice choice = items[i].first;
    QAction* item = mnuLanguage_->addAction(QString());
    item->setObjectName(items[i].second);
    item->setCheckable(true);
    item->setActionGroup(group);
    connect(item, &QAction::triggered, this, [choice] { ChooseLanguage(choice); });
    mnuLanguageItem_[i] = item;
  }
  mnuLanguageItem_[1]->setText(QStringLiteral("日本語"));
  mnuLanguageItem_[2]->setText(QStringLiteral("English"));
  connect(mnuLanguage_, &QMenu::aboutToShow, this, [this] {
    const LanguageChoice chosen = ChosenLanguage();
    mnuLanguageItem_[0]->setChecked(chosen == LanguageChoice::Desktop);
    mnuLanguageItem_[1]->setChecked(chosen == LanguageChoice::Japanese);
    mnuLanguageItem_[2]->setChecked(chosen == LanguageChoice::English);
  });
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::LanguageChange || !view_) return;
  RetranslateMenus();
  RetranslateItems(this);
  view_->Retranslate();
  if (guide_) guide_->Retranslate();
}

// The keyboard's way into the menus. The captions stay as they are, without the usual "(&G)":
// Alt with a letter opens a menu, F10 the first one, and the two commands a player needs most
// have their usual keys. None of them works while the menus take no input.
void MainWindow::BuildKeys() {
  auto add = [this](const QKeySequence& keys, std::function<void()> command) {
    auto* shortcut = new QShortcut(keys, this);
    connect(shortcut, &QShortcut::activated, this, [this, command = std::move(command)] {
      if (menuBar()->isEnabled()) command();
    });
  };
  auto openMenu = [this](const char* name) {
    return [this, name] {
      auto* menu = menuBar()->findChild<QMenu*>(QString::fromUtf8(name));
      if (menu && menu->isEnabled()) menuBar()->setActiveAction(menu->menuAction());
    };
  };
  add(QKeySequence(Qt::ALT | Qt::Key_G), openMenu("mnuGame"));
  add(QKeySequence(Qt::ALT | Qt::Key_O), openMenu("mnuOption"));
  add(QKeySequence(Qt::ALT | Qt::Key_H), openMenu("mnuHelp"));
  add(QKeySequence(Qt::Key_F10), openMenu("mnuGame"));
  add(QKeySequence(Qt::ALT | Qt::Key_V), [this] { mnuVersion_->trigger(); });
  add(QKeySequence(Qt::CTRL | Qt::Key_N), [this] {
    if (mnuGame_->isEnabled()) mnuGameItem_[0]->trigger();
  });
  add(QKeySequence(Qt::CTRL | Qt::Key_Q), [this] {
    if (mnuGame_->isEnabled()) mnuGameItem_[3]->trigger();
  });
  // The size changes whenever the window has the keyboard, the computer's turns included: it
  // touches nothing of the game.
  // One shortcut for each way, with every key that means it. Under X11 one press of Ctrl with
  // Shift and = is offered as Ctrl+Plus and as Ctrl+Shift+= at once; two keys that both match
  // are "ambiguous", and Qt then sends activatedAmbiguously instead of activated, so the size
  // listens to both.
  auto addAlways = [this](const QList<QKeySequence>& keys, const std::function<void()>& command) {
    auto* shortcut = new QShortcut(this);
    shortcut->setKeys(keys);
    connect(shortcut, &QShortcut::activated, this, command);
    connect(shortcut, &QShortcut::activatedAmbiguously, this, command);
  };
  addAlways({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Equal),
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Plus),
             QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus)},
            [this] { StepDisplayScale(1); });
  addAlways({QKeySequence(Qt::CTRL | Qt::Key_Minus),
             QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus)},
            [this] { StepDisplayScale(-1); });
}

// ---- 表示の大きさ ----

void MainWindow::BuildScaleMenu() {
  barFont_ = menuBar()->font();
  menuFont_ = mnuGame_->font();
  mnuScale_ = mnuOption_->addMenu(QString());
  mnuScale_->setObjectName(QStringLiteral("mnuDisplayScale"));
  auto* group = new QActionGroup(mnuScale_);
  group->setExclusive(true);
  for (std::size_t i = 0; i < kDisplayScaleSteps.size(); ++i) {
    const int percent = kDisplayScaleSteps[i];
    QAction* item = mnuScale_->addAction(QStringLiteral("%1%").arg(percent));
    item->setObjectName(QStringLiteral("mnuDisplayScale%1").arg(percent));
    item->setCheckable(true);
    item->setActionGroup(group);
    connect(item, &QAction::triggered, this, [this, percent] { ChooseDisplayScale(percent); });
    mnuScaleItem_[i] = item;
  }
  connect(mnuScale_, &QMenu::aboutToShow, this, &MainWindow::OfferFittingScales);
}

void MainWindow::CheckScaleItem() {
  for (std::size_t i = 0; i < kDisplayScaleSteps.size(); ++i)
    mnuScaleItem_[i]->setChecked(kDisplayScaleSteps[i] == scalePercent_);
}

// Only the steps that fit the screen on offer, measured as the menu opens.
void MainWindow::OfferFittingScales() {
  for (std::size_t i = 0; i < kDisplayScaleSteps.size(); ++i) {
    const int percent = kDisplayScaleSteps[i];
    mnuScaleItem_[i]->setEnabled(percent <= scalePercent_ || FitsScreenAt(percent));
  }
}

bool MainWindow::FitsScreenAt(int percent) const {
  const QSize frame = isVisible() ? frameGeometry().size() - geometry().size() : QSize();
  const QSize room = ScreenRoom();
  const QSize outer = (percent == scalePercent_ ? size() : MainWindowSizeAt(percent)) + frame;
  return outer.width() <= room.width() && outer.height() <= room.height();
}

void MainWindow::StepDisplayScale(int direction) {
  const int next = NextDisplayScaleStep(scalePercent_, direction);
  if (next == scalePercent_ || (direction > 0 && !FitsScreenAt(next))) return;
  ChooseDisplayScale(next);
}

void MainWindow::ChooseDisplayScale(int percent) {
  if (!IsDisplayScaleStep(percent)) return;
  fittingFrame_ = false;
  RememberDisplayScale(percent);
  SetDisplayScale(percent);
}

void MainWindow::SetDisplayScale(int percent) {
  scalePercent_ = percent;
  yamagara::SetDisplayScale(percent / 100.0);
  ForgetRenderedCards();
  ScaleMenuFonts();
  table_->LayoutTable();
  guide_->Layout();
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  adjustSize();
  CheckScaleItem();
  emit DisplayScaleChanged(percent);
  if (!isVisible()) return;
  // A hint on show is laid round the field cards' new places.
  guide_->Hints().Refresh();
  KeepOnScreen();
}

// The menu bar and its menus in the application's menu fonts at the display scale.
void MainWindow::ScaleMenuFonts() {
  const double scale = scalePercent_ / 100.0;
  QFont bar = barFont_;
  bar.setPointSizeF(barFont_.pointSizeF() * scale);
  QFont menu = menuFont_;
  menu.setPointSizeF(menuFont_.pointSizeF() * scale);
  menuBar()->setFont(bar);
  for (QMenu* m : menuBar()->findChildren<QMenu*>()) m->setFont(menu);
}

// The whole frame inside the screen's free area, moved as little as it takes.
void MainWindow::KeepOnScreen() {
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QRect frame = frameGeometry();
  int x = std::min(frame.x(), area.x() + area.width() - frame.width());
  int y = std::min(frame.y(), area.y() + area.height() - frame.height());
  x = std::max(x, area.x());
  y = std::max(y, area.y());
  if (x != frame.x() || y != frame.y()) move(pos() + QPoint(x - frame.x(), y - frame.y()));
}

void MainWindow::LayoutMainWindow() {
  // The table is exactly 1000 x 680 pixels below the menu bar at 100 %, whatever the bar and
  // the frame take; the window keeps that size.
  const int remembered = RememberedDisplayScale();
  const int upTo = IsDisplayScaleStep(remembered) ? remembered : kLargestScale;
  const int fitting = LargestFittingStep(MainWindowSizeAt, ScreenRoom(), upTo);
  SetDisplayScale(fitting != 0 ? fitting : kSmallestScale);
  table_->TukiHyouzi()->setText(QString::fromStdString(TukiText(game_->Table().TukiNo)));
  table_->ProgressResult()->setText(
      QString::fromStdString(ScoreLineText(GameScoresOf(game_->Table()))));

  // Centred across the screen, ten pixels below its top.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->geometry() : QRect(0, 0, 1000, 680);
  move(area.x() + (area.width() - width()) / 2, area.y() + 10);
  show();
  const QRect frame = frameGeometry();
  if (frame.width() != width()) move(area.x() + (area.width() - frame.width()) / 2, area.y() + 10);
  FitFrameToScreen();
  // A window manager puts its frame round the window a little later: until the player takes a
  // size of their own, the first seconds' moves fit the window again.
  fittingFrame_ = true;
  QTimer::singleShot(3000, this, [this] { fittingFrame_ = false; });
}

// Only once shown is the frame known: a window that does not fit after all is made a step
// smaller.
void MainWindow::FitFrameToScreen() {
  const int before = scalePercent_;
  while (scalePercent_ > kSmallestScale && !FitsScreenAt(scalePercent_))
    SetDisplayScale(NextDisplayScaleStep(scalePercent_, -1));
  if (scalePercent_ != before) {
    // Made smaller, it is centred across the screen again.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect();
    move(pos() +
         QPoint(area.x() + (area.width() - frameGeometry().width()) / 2 - frameGeometry().x(), 0));
  }
  KeepOnScreen();
}

void MainWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  if (!fittingFrame_) return;
  QTimer::singleShot(0, this, [this] {
    // Once per new frame: a window manager that keeps the window where it is ends the round.
    if (!fittingFrame_ || frameGeometry() == fittedFrame_) return;
    fittedFrame_ = frameGeometry();
    FitFrameToScreen();
  });
}

void MainWindow::EnableInput(bool enabled) {
  table_->setEnabled(enabled);
  menuBar()->setEnabled(enabled);
}

bool MainWindow::InputEnabled() const { return table_->isEnabled() && menuBar()->isEnabled(); }

void MainWindow::EnableGameMenu(bool enabled) {
  // The menu itself rather than only its title: a menu bar that is enabled again (the table
  // handed back during a month's start) enables the title of every menu not disabled on its own.
  mnuGame_->setEnabled(enabled);
}

void MainWindow::EnableResumeItem(bool enabled) { mnuGameItem_[1]->setEnabled(enabled); }

// ---- the game menu ----

void MainWindow::NewGameCommand() {
  const Game& game = *game_;
  bool saved = false;
  game_->ProbeSavedGame(saved);
  if (saved) {
    const MessageAnswer answer =
        AskMessage(this, tr("注意"),
                   tr("保存されたゲームのデータがあります。\n"
                      "OKを選択すると、保存されたデータを破棄して、新しいゲームを行います。\n"
                      "よろしいですか？"),
                   MessageButtons::OkCancel, MessageAnswer::Cancel, true);
    if (answer != MessageAnswer::Ok) return;
  } else if (game.Table().GameState != kStateNoGame) {
    const MessageAnswer answer = AskMessage(
        this, tr("注意"),
        tr("現在ゲームが進行中です。\n"
           "OKを選択すると、このゲームに関するデータをすべて破棄して、新しいゲームを行います。\n"
           "よろしいですか？"),
        MessageButtons::OkCancel, MessageAnswer::Cancel, true);
    if (answer != MessageAnswer::Ok) return;
  }
  // The game tells the player what it could not read or discard; a saved game that cannot be
  // discarded stays in its file and the new game starts all the same.
  game_->NewGame(saved);
}

void MainWindow::ResumeGameCommand() {
  if (game_->Table().GameState != kStateNoGame && game_->Table().GameState != kStateHumanToPlay)
    return;
  // The game tells the player of a saved game it cannot read, and of one it resumed but could
  // not clear (which the next start offers again).
  game_->ResumeGame();
  // The keyboard goes to the hand, as after every turn, so that the arrows and Enter play.
  if (game_->Table().GameState == kStateHumanToPlay) table_->FocusHand();
}

void MainWindow::ExitCommand() {
  const std::int16_t state = game_->Table().GameState;
  if (state == kStateNoGame) {
    EndProgram();
    return;
  }
  if (state != kStateHumanToPlay) return;
  if (AskToLeaveGame()) EndProgram();
}

bool MainWindow::AskToLeavePractice() {
  return AskMessage(this, tr("注意"),
                    tr("練習のゲームが進行中です。\n練習のゲームは保存できません。"
                       "OKを選択すると、保存せずに終了します。"),
                    MessageButtons::OkCancel, MessageAnswer::Cancel, true) == MessageAnswer::Ok;
}

bool MainWindow::AskToLeaveGame() {
  if (game_->Practice()) return AskToLeavePractice();
  const MessageAnswer answer = AskMessage(this, tr("注意"),
                                          tr("現在ゲームが進行中です。\n"
                                             "はいを選択すると、このゲームを保存して終了します。\n"
                                             "いいえを選択すると、保存せずに終了します。"),
                                          MessageButtons::YesNoCancel, MessageAnswer::Yes, true);
  if (answer == MessageAnswer::No) return true;
  if (answer != MessageAnswer::Yes) return false;
  const GameFileResult saved = game_->SaveGame();
  if (saved) return true;
  // Leaving now would lose the game: the player is told and the table stays as it was.
  const QString why = saved.refused ? tr("保存できるのは、人間が札を出す番のときだけです。")
                                    : FileStatusText(saved.status);
  AskMessage(this, tr("エラー"), tr("ゲームを保存できませんでした。\n") + why, MessageButtons::Ok,
             MessageAnswer::Ok, true);
  return false;
}

void MainWindow::EndProgram() {
  ending_ = true;
  hide();
  emit ProgramEnded();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (ending_) {
    event->accept();
    return;
  }
  switch (game_->Table().GameState) {
    case kStateHumanToPlay:
      if (!AskToLeaveGame()) {
        event->ignore();
        return;
      }
      break;
    case kStateNoGame:
      break;
    default:
      // A game being dealt, a turn being played or a field card chosen: the close is refused
      // and the game goes on.
      event->ignore();
      return;
  }
  ending_ = true;
  event->accept();
  emit ProgramEnded();
}

// ---- the option and version menus ----

void MainWindow::RuleSettingsCommand() { OpenRuleEstablish(this, folder_, game_->DisplaySpeed()); }

void MainWindow::RecordRoomCommand() { ShowRecordRoom(this, folder_); }

void MainWindow::DisplaySpeedCommand() {
  double speed = game_->DisplaySpeed();
  OpenSokudo(this, folder_, speed);
  game_->SetDisplaySpeed(speed);
}

void MainWindow::VersionCommand() { OpenVerInfo(this); }

// ---- 振り返り ----

void MainWindow::ReplayCommand() {
  const QString file = QFileDialog::getOpenFileName(
      this, tr("振り返り"), QString::fromStdString(GamesFolder(folder_.Path()).string()),
      tr("対局の記録 (*.jsonl)"));
  if (!file.isEmpty()) OpenReplay(file);
}

ReplayWindow* MainWindow::ReplayWindowShown() const { return replay_; }

bool MainWindow::OpenReplay(const QString& file) {
  const bool wasOpen = replay_ && replay_->isVisible();
  if (!replay_) {
    replay_ = new ReplayWindow(*this);
    replay_->setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &MainWindow::DisplayScaleChanged, replay_, &ReplayWindow::Layout);
  }
  if (!replay_->Open(file)) {
    // Refused, a window that showed nothing yet goes again, at once: the next file may come
    // before the events are looked at.
    if (!wasOpen) delete replay_.data();
    return false;
  }
  replay_->show();
  replay_->raise();
  replay_->activateWindow();
  replay_->Lines()->setFocus(Qt::OtherFocusReason);
  return true;
}

}  // namespace yamagara
