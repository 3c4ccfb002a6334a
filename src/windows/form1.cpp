/*
 * Builds the main window and turns clicks, menu choices and close requests into calls on the game.
 * The constructor makes the controls, then the view over them, then the game that is given that
 * view; LayoutForm1 comes later because it reads the game's table and the guide. New game, resume,
 * exit and close look at GameState first, and close also asks whether the table takes input. Once
 * ending_ is set, a further close request passes without a question.
 */
#include "windows/form1.h"

#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>

#include "windows/game_guide.h"
#include "windows/record_room_window.h"
#include "windows/settings_windows.h"
#include "windows/table_view_qt.h"
#include "windows/window_layout.h"
#include "windows/window_support.h"

namespace yamagara {

// Three rows, 61 pixels apart, in a panel of 495 x 198. The first two piles share the top row, the
// second starting at 190: its slot 2 lies at 190 + 60 = 250.
PanelPlace HikariPlace(int k) { return {30 * k, 0}; }
PanelPlace TanePlace(int k) { return {190 + 30 * k, 0}; }
PanelPlace TanzakuPlace(int k) { return {40 * k, 61}; }
PanelPlace KasuPlace(int k) { return {24 * k, 122}; }

namespace {

// The field grid: slot -> (left, top).
constexpr int kBafudaLeft[kBafudaSlots] = {35,  108, 181, 35,  108, 181,
                                           181, 254, 254, 327, 254, 327};
// Slots 0-2, 8 and 9 form the top row, 3-5, 10 and 11 the bottom one. The middle row has just
// slots 6 and 7, from 181 on, because Yamafuda takes 55 to 120 there.
constexpr int kBafudaTop[kBafudaSlots] = {10, 10, 10, 210, 210, 210, 110, 110, 10, 10, 210, 210};

// Indexed by player, like the names below: 0 at the lower left, 1 at the upper right, 2 at the
// lower right.
constexpr int kOyaMarkLeft[3] = {10, 500, 500};
constexpr int kOyaMarkTop[3] = {320, 3, 326};

struct NamePlace {
  const char* caption;
  int left;
  int top;
  int width;
};
constexpr NamePlace kPlayerNames[3] = {
    {"人間", 60, 325, 65}, {"弥次朗兵衛", 540, 10, 129}, {"喜多八", 540, 333, 81}};

// A missing file and one that fails to load both leave the pixmap null, so either way the drawn
// glyph stands in.
void PaintOyaMark(PictureBox* mark) {
  QPixmap glyph;
  if (QFile::exists(QStringLiteral(":/oyamark.png"))) glyph.load(QStringLiteral(":/oyamark.png"));
  if (glyph.isNull()) {
    // No artwork: the glyph written in the table's own face, black on white.
    glyph = QPixmap(31, 33);
    // A new QPixmap has undefined content, so it is filled before the text is drawn. The painter
    // ends with this block, before the pixmap is used as a source.
    glyph.fill(Qt::white);
    QPainter p(&glyph);
    p.setPen(Qt::black);
    p.setFont(GameFont(kMsPMincho, 16, true));
    p.drawText(QRect(0, 0, 31, 33), Qt::AlignCenter, QStringLiteral("親"));
  }
  // 31 x 33, shown clipped to the 30 x 32 picture.
  mark->Cls();
  mark->PaintImage(glyph, QRect(0, 0, 31, 33));
}

}  // namespace

// Without a given random source a ClockRandom is made, so random_ is set before the game takes a
// reference to it. The click handlers connected in BuildControls use game_ and view_ only when a
// click arrives, which is why they may be connected while both are still null.
Form1::Form1(std::filesystem::path appPath, double displaySpeed, bool savedGamePresent,
             std::unique_ptr<Random> random)
    : appPath_(std::move(appPath)),
      displaySpeed_(displaySpeed),
      random_(random ? std::move(random) : std::make_unique<ClockRandom>()) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("ヤマガラ"));
  setWindowIcon(GameIcon());
  BuildControls();
  BuildMenus();
  mnuGameItem_[1]->setEnabled(savedGamePresent);
  view_ = std::make_unique<QtTableView>(*this);
  game_ = std::make_unique<Game>(*view_, *random_, appPath_, displaySpeed_);
  guide_ = new GameGuide(*this);
  game_->SetEvents(&guide_->Events());
}

// Defined here because deleting view_ needs the full QtTableView type, which the header only
// declares. Members go in reverse order: the game first, then the view and the random source it
// refers to.
Form1::~Form1() = default;

// Creates the controls without placing them; LayoutForm1 does that. Each is a child of table_, so
// Qt deletes it with the table and the stored pointers own nothing.
void Form1::BuildControls() {
  table_ = new QWidget(this);
  table_->setObjectName(QStringLiteral("Table"));
  SetBackColor(table_, kTableColor);
  setCentralWidget(table_);
  const QColor back = VbColor(kTableColor);

  for (int i = 0; i < kTefudaSlots; ++i) {
    myTefudas_[i] = new PictureBox(table_, ControlName("myTefudas", i), back);
    com1Tefudas_[i] = new PictureBox(table_, ControlName("com1Tefudas", i), Qt::black);
    com2Tefudas_[i] = new PictureBox(table_, ControlName("com2Tefudas", i), Qt::black);
    // Disabled one by one, these stay disabled when EnableInput switches the whole table on again;
    // the dealer marks below rely on the same Qt rule.
    com1Tefudas_[i]->setEnabled(false);
    com2Tefudas_[i]->setEnabled(false);
    connect(myTefudas_[i], &PictureBox::DoubleClicked, this,
            [this, i] { game_->OnTefudaDoubleClick(i); });
  }
  for (int i = 0; i < kBafudaSlots; ++i) {
    bafuda_[i] = new PictureBox(table_, ControlName("Bafuda", i), back);
    connect(bafuda_[i], &PictureBox::Clicked, this, [this, i] {
      // The game handles the click first, and the view is told afterwards.
      game_->OnBafudaClick(i);
      view_->BafudaClicked();
    });
  }
  yamafuda_ = new PictureBox(table_, QStringLiteral("Yamafuda"), back);
  for (int p = 0; p < kPlayerCount; ++p) {
    toriFudas_[p] = new PictureBox(table_, ControlName("ToriFudas", p), back);
    oyaMark_[p] = new PictureBox(table_, ControlName("OyaMark", p), back);
    oyaMark_[p]->setEnabled(false);
    playerName_[p] =
        NewLabel(table_, ControlName("PlayerName", p), QString::fromUtf8(kPlayerNames[p].caption),
                 kMsPMincho, 16, true, Qt::AlignLeft | Qt::AlignTop);
  }
  tukiHyouzi_ = NewLabel(table_, QStringLiteral("TukiHyouzi"), QString(), kMsPMincho, 14, true,
                         Qt::AlignLeft | Qt::AlignTop);
  progressResult_ = NewLabel(table_, QStringLiteral("ProgressResult"), QString(), kMsPMincho, 14,
                             true, Qt::AlignLeft | Qt::AlignTop);
}

// The array positions matter: item 1 is the resume entry that the constructor and ResumeItem()
// use, and the separators take a place too, so the object names keep their numbers.
void Form1::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MenuBar"));
  mnuGame_ = bar->addMenu(QStringLiteral("ゲーム"));
  mnuGame_->setObjectName(QStringLiteral("mnuGame"));
  mnuGameItem_[0] = mnuGame_->addAction(QStringLiteral("新規ゲーム"), this, &Form1::NewGameCommand);
  mnuGameItem_[1] =
      mnuGame_->addAction(QStringLiteral("保存ゲーム再開"), this, &Form1::ResumeGameCommand);
  mnuGameItem_[2] = mnuGame_->addSeparator();
  mnuGameItem_[3] = mnuGame_->addAction(QStringLiteral("終了"), this, &Form1::ExitCommand);

  mnuOption_ = bar->addMenu(QStringLiteral("オプション"));
  mnuOption_->setObjectName(QStringLiteral("mnuOption"));
  mnuOptionItem_[0] =
      mnuOption_->addAction(QStringLiteral("ルール設定"), this, &Form1::RuleSettingsCommand);
  mnuOptionItem_[1] =
      mnuOption_->addAction(QStringLiteral("記録室"), this, &Form1::RecordRoomCommand);
  mnuOptionItem_[2] = mnuOption_->addSeparator();
  mnuOptionItem_[3] =
      mnuOption_->addAction(QStringLiteral("表示速度"), this, &Form1::DisplaySpeedCommand);

  mnuVersion_ = bar->addAction(QStringLiteral("バージョン情報"), this, &Form1::VersionCommand);
  mnuVersion_->setObjectName(QStringLiteral("mnuVersion"));
  for (int i = 0; i < 4; ++i) {
    mnuGameItem_[i]->setObjectName(ControlName("mnuGameItem", i));
    mnuOptionItem_[i]->setObjectName(ControlName("mnuOptionItem", i));
  }
}

void Form1::LayoutForm1() {
  // The table is exactly 1000 x 680 pixels below the menu bar, whatever the bar and the frame
  // take; the window keeps that size.
  table_->setFixedSize(1000, 680);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  adjustSize();

  // Sizes come before positions in PlaceControl. The player's cards are 60 wide at a step of 65,
  // the others 57 at a step of 62, which leaves 5 pixels between neighbours in each row.
  for (int i = 0; i < kTefudaSlots; ++i) {
    PlaceControl(myTefudas_[i], 60, 80, 20 + 65 * i, 355);
    PlaceControl(com1Tefudas_[i], 57, 76, 520 + 62 * i, 38);
    PlaceControl(com2Tefudas_[i], 57, 76, 520 + 62 * i, 361);
  }
  PlaceControl(toriFudas_[0], 495, 198, 5, 445);
  PlaceControl(toriFudas_[1], 495, 198, 500, 120);
  PlaceControl(toriFudas_[2], 495, 198, 500, 445);
  for (int i = 0; i < kBafudaSlots; ++i)
    PlaceControl(bafuda_[i], 70, 95, kBafudaLeft[i], kBafudaTop[i]);
  PlaceControl(yamafuda_, 65, 90, 55, 110);
  for (int p = 0; p < kPlayerCount; ++p) {
    PlaceControl(oyaMark_[p], 30, 32, kOyaMarkLeft[p], kOyaMarkTop[p]);
    oyaMark_[p]->hide();
    PaintOyaMark(oyaMark_[p]);
  }
  for (int p = 0; p < kPlayerCount; ++p) {
    PlaceControl(playerName_[p], kPlayerNames[p].width, 25, kPlayerNames[p].left,
                 kPlayerNames[p].top);
    playerName_[p]->setFont(GameFont(kMsPMincho, 16, true));
  }
  PlaceControl(tukiHyouzi_, 41, 25, 70, 650);
  tukiHyouzi_->setFont(GameFont(kMsPMincho, 14, true));
  tukiHyouzi_->setText(QString::fromStdString(TukiText(game_->Table().TukiNo)));
  PlaceControl(progressResult_, 673, 25, 130, 650);
  progressResult_->setFont(GameFont(kMsPMincho, 14, true));
  progressResult_->setText(QString::fromStdString(ScoreLineText(game_->Table())));
  guide_->Layout();

  // Centred across the screen, ten pixels below its top.
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a primary screen the table's own size stands in for the screen, so the arithmetic
  // still works.
  const QRect area = screen ? screen->geometry() : QRect(0, 0, 1000, 680);
  move(area.x() + (area.width() - width()) / 2, area.y() + 10);
  show();
  // The frame's size is reliable only once the window is shown, and move() places the frame, not
  // the client area. On a screen 1920 wide a client width of 1000 gives x = 460; with a frame of
  // 1016 it is corrected to 452.
  const QRect frame = frameGeometry();
  if (frame.width() != width()) move(area.x() + (area.width() - frame.width()) / 2, area.y() + 10);
}

void Form1::EnableInput(bool enabled) {
  table_->setEnabled(enabled);
  menuBar()->setEnabled(enabled);
}

// Both must be enabled; closeEvent takes a false here as a deal or a computer turn under way.
bool Form1::InputEnabled() const { return table_->isEnabled() && menuBar()->isEnabled(); }

// ---- the game menu ----

void Form1::NewGameCommand() {
  const Game& game = *game_;
  bool saved = false;
  game_->ProbeSavedGame(saved);
  // At most one question is asked, the one about saved data coming first. Cancel is the preset
  // answer in both, and anything but OK leaves everything as it is.
  if (saved) {
    const MessageAnswer answer = AskMessage(
        this, QStringLiteral("注意"),
        QStringLiteral("保存されたゲームのデータがあります。\n"
                       "OKを選択すると、保存されたデータを破棄して、新しいゲームを行います。\n"
                       "よろしいですか？"),
        MessageButtons::OkCancel, MessageAnswer::Cancel, true);
    if (answer != MessageAnswer::Ok) return;
  } else if (game.Table().GameState != kStateNoGame) {
    const MessageAnswer answer = AskMessage(
        this, QStringLiteral("注意"),
        QStringLiteral(
            "現在ゲームが進行中です。\n"
            "OKを選択すると、このゲームに関するデータをすべて破棄して、新しいゲームを行います。\n"
            "よろしいですか？"),
        MessageButtons::OkCancel, MessageAnswer::Cancel, true);
    if (answer != MessageAnswer::Ok) return;
  }
  game_->NewGame(saved);
}

void Form1::ResumeGameCommand() {
  // Resuming is allowed with no game or on the human's turn; in any other state the command does
  // nothing.
  if (game_->Table().GameState != kStateNoGame && game_->Table().GameState != kStateHumanToPlay)
    return;
  game_->ResumeGame();
}

void Form1::ExitCommand() {
  const std::int16_t state = game_->Table().GameState;
  if (state == kStateNoGame) {
    EndProgram();
    return;
  }
  // In the middle of a turn the command is dropped without a message, as closeEvent refuses a
  // close then.
  if (state != kStateHumanToPlay) return;
  if (AskToLeaveGame()) EndProgram();
}

bool Form1::AskToLeaveGame() {
  const MessageAnswer answer =
      AskMessage(this, QStringLiteral("注意"),
                 QStringLiteral("現在ゲームが進行中です。\n"
                                "はいを選択すると、このゲームを保存して終了します。\n"
                                "いいえを選択すると、保存せずに終了します。"),
                 MessageButtons::YesNoCancel, MessageAnswer::Yes, true);
  // No ends without saving, and any answer other than Yes or No keeps the program running.
  if (answer == MessageAnswer::No) return true;
  if (answer != MessageAnswer::Yes) return false;
  const FileStatus saved = game_->SaveGame();
  if (saved) return true;
  // Leaving now would lose the game: the player is told and the table stays as it was.
  AskMessage(
      this, QStringLiteral("エラー"),
      QStringLiteral("ゲームを保存できませんでした。\n") + QString::fromStdString(saved.message),
      MessageButtons::Ok, MessageAnswer::Ok, true);
  return false;
}

void Form1::EndProgram() {
  // Set before hiding and signalling, so that a close request that follows is accepted at once
  // instead of asking again.
  ending_ = true;
  hide();
  emit ProgramEnded();
}

void Form1::closeEvent(QCloseEvent* event) {
  if (ending_) {
    event->accept();
    return;
  }
  // While the table takes no input a game is being dealt or played by the computer players,
  // whatever GameState still says: a new game keeps the old state until its first month is
  // dealt, and saving then would keep half a deal.
  if (!InputEnabled()) {
    event->ignore();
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
      // A turn is being played or a field card chosen: the close is refused.
      event->ignore();
      return;
  }
  // EndProgram is not used here, since accepting the event already hides the window.
  ending_ = true;
  event->accept();
  emit ProgramEnded();
}

// ---- the option and version menus ----

void Form1::RuleSettingsCommand() { OpenRuleEstablish(this, appPath_, displaySpeed_); }

void Form1::RecordRoomCommand() { ShowRecordRoom(this, appPath_); }

void Form1::DisplaySpeedCommand() {
  OpenSokudo(this, appPath_, displaySpeed_);
  // The window is modal and writes displaySpeed_ through its reference, so the result is known
  // here and passed on to the game. After a cancel the same value is simply set again.
  game_->SetDisplaySpeed(displaySpeed_);
}

void Form1::VersionCommand() { OpenVerInfo(this); }

}  // namespace yamagara
