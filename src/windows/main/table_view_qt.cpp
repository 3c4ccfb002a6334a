#include "windows/main/table_view_qt.h"

#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <string>

#include "model/players.h"
#include "windows/dialogs/game_result_window.h"
#include "windows/dialogs/month_result_window.h"
#include "windows/dialogs/oya_kime_window.h"
#include "windows/dialogs/record_room_window.h"
#include "windows/main/game_guide.h"
#include "windows/main/main_window.h"
#include "windows/shared/file_messages.h"
#include "windows/shared/text_fit.h"
#include "windows/shared/window_support.h"
#include "windows/table/card_flight.h"
#include "windows/table/card_sheet.h"
#include "windows/table/table_widget.h"

namespace yamagara {

namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Three one-pixel outlines, (x + i, y + i) to (x + 60 - i, y + 80 - i): on and just outside the
// edge of a card lying at (x, y).
void FrameFuda(PictureBox* picture, int x, int y, int player) {
  const QColor c = ColorFromBgr(PlayerColor(player));
  for (int i = 0; i < 3; ++i)
    picture->DrawBox(x + i, y + i, x + kFudaWidth - i, y + kFudaHeight - i, c);
}

constexpr int kShrunkWidth = 57;
constexpr int kShrunkHeight = 76;

}  // namespace

QtTableView::QtTableView(MainWindow& form, TableWidget& table, DataFolder folder)
    : form_(form),
      table_(table),
      folder_(std::move(folder)),
      flight_(std::make_unique<CardFlight>(table)) {}

QtTableView::~QtTableView() = default;

void QtTableView::Describe() {
  if (watched_) table_.Describe(*watched_);
}

// The table goes on living while the step lasts: painting, clicks, menu commands and size
// changes are handled as they come, and the timer ends the step.
void QtTableView::Pace(double seconds) {
  // A new step drops what is left of the one before.
  const int step = ++paceStep_;
  // The cards moved just before travel within the step.
  flight_->BeginStep(seconds);
  if (!(seconds > 0)) {
    paceUnderWay_ = false;
    flight_->EndStep();
    if (game_) game_->OnPaceDone();
    return;
  }
  const double ms = std::ceil(seconds * 1000.0);
  paceUnderWay_ = true;
  // A timer of its own for each step, tied to the table: the end of a step starts the next one
  // from inside its handler.
  QTimer::singleShot(std::chrono::milliseconds(static_cast<long long>(ms)), Qt::PreciseTimer,
                     &table_, [this, step] {
                       if (step != paceStep_) return;
                       paceUnderWay_ = false;
                       flight_->EndStep();
                       if (game_) game_->OnPaceDone();
                     });
}

void QtTableView::DrawBafuda(const TableState& t) {
  for (int slot = 0; slot < kBafudaSlots; ++slot) {
    PictureBox* picture = table_.Bafuda(slot);
    picture->Clear();
    if (t.BafudaCards[slot] != kNoFuda)
      picture->PaintFuda(TheCardSheet(), t.BafudaCards[slot], 0, 0);
  }
  Describe();
}

void QtTableView::DrawTefuda(const TableState& t) {
  for (int slot = 0; slot < kTefudaSlots; ++slot) {
    PictureBox* picture = table_.MyTefudas(slot);
    const FudaNo card = t.Players[kHuman].Tefuda[slot];
    if (card == kNoFuda)
      picture->Clear();
    else
      picture->PaintFuda(TheCardSheet(), card, 0, 0);
  }
  Describe();
}

void QtTableView::DrawToriFuda(const TableState& t, int player) {
  PictureBox* panel = table_.ToriFudas(player);
  panel->Clear();
  const PlayerRecord& r = t.Players[player];
  auto paint = [&](FudaNo card, PanelPlace place) {
    if (card != kNoFuda)
      panel->PaintFuda(TheCardSheet(), card, place.x, place.y, kShrunkWidth, kShrunkHeight);
  };
  // Row by row, left to right, so that each later card covers the right part of the one
  // before and the lower rows cover the upper.
  for (int k = 0; k < kHikariSlots; ++k) paint(r.Hikari[k], HikariPlace(k));
  for (int k = 0; k < kTaneSlots; ++k) paint(r.Tane[k], TanePlace(k));
  for (int k = 0; k < kTanzakuSlots; ++k) paint(r.Tanzaku[k], TanzakuPlace(k));
  for (int k = 0; k < kKasuSlots; ++k) paint(r.Kasu[k], KasuPlace(k));
  Describe();
}

void QtTableView::CoverEmptyComTefuda(const TableState& t) {
  // A table laid out anew from a saved game: nothing is on its way.
  flight_->Land();
  const QColor back = ColorFromBgr(kTableColor);
  for (int player = 1; player <= 2; ++player)
    for (int slot = 0; slot < kTefudaSlots; ++slot)
      if (t.Players[player].Tefuda[slot] == kNoFuda)
        table_.ComTefudas(player, slot)->FillBox(0, 0, kFudaWidth, kFudaHeight, back);
  Describe();
}

void QtTableView::DrawBafudaFrame(int slot, int player) {
  FrameFuda(table_.Bafuda(slot), 0, 0, player);
}

void QtTableView::DrawTefudaFrame(int slot, int player) {
  FrameFuda(table_.MyTefudas(slot), 0, 0, player);
}

void QtTableView::MoveFuda(FudaNo card, Place from, Place to, int framedFor) {
  if (watched_) flight_->Note(card, from, to, framedFor, *watched_);
  // Where the card was shows without it.
  switch (from.kind) {
    case Place::Kind::Hand:
      if (from.player == kHuman)
        table_.MyTefudas(from.slot)->Clear();
      else
        table_.ComTefudas(from.player, from.slot)
            ->FillBox(0, 0, kFudaWidth, kFudaHeight, ColorFromBgr(kTableColor));
      Describe();
      break;
    case Place::Kind::Stock:
      // Turned up, the card lies on the stock; gone from it, the stock lies face down again.
      if (to.kind != Place::Kind::Stock) DrawYamafudaFaceDown();
      break;
    case Place::Kind::Field:
    case Place::Kind::OverFieldCard:
      table_.Bafuda(from.slot)->Clear();
      Describe();
      break;
    case Place::Kind::Pile:
      break;
  }
  switch (to.kind) {
    case Place::Kind::Stock: {
      // Over the face-down stock at (5, 10).
      PictureBox* stock = table_.Yamafuda();
      stock->PaintFuda(TheCardSheet(), card, 5, 10);
      if (framedFor != kNoFrame) FrameFuda(stock, 5, 10, framedFor);
      Describe();
      stock->setAccessibleName(stock->accessibleName() +
                               QCoreApplication::translate("TableViewQt", "、めくった札: ") +
                               CardSpokenName(card));
      break;
    }
    case Place::Kind::Field: {
      PictureBox* picture = table_.Bafuda(to.slot);
      picture->Clear();
      picture->PaintFuda(TheCardSheet(), card, 0, 0);
      if (framedFor != kNoFrame) FrameFuda(picture, 0, 0, framedFor);
      Describe();
      break;
    }
    case Place::Kind::OverFieldCard: {
      // Over the lower right of the field card, at (10, 15).
      PictureBox* picture = table_.Bafuda(to.slot);
      picture->PaintFuda(TheCardSheet(), card, 10, 15);
      if (framedFor != kNoFrame) FrameFuda(picture, 10, 15, framedFor);
      break;
    }
    case Place::Kind::Pile:
      if (watched_) DrawToriFuda(*watched_, to.player);
      break;
    case Place::Kind::Hand:
      break;
  }
}

void QtTableView::ClearTable() {
  flight_->Land();
  EmptyMonthPictures();
  for (int p = 0; p < kPlayerCount; ++p) table_.OyaMark(p)->hide();
  table_.Yamafuda()->Clear();
  ShowScores(GameScores{});
  ShowMonth(0, false);
  table_.Describe(ClearedTable());
}

void QtTableView::EmptyMonthPictures() {
  flight_->Land();
  for (int p = 0; p < kPlayerCount; ++p) table_.ToriFudas(p)->Clear();
  for (int slot = 0; slot < kBafudaSlots; ++slot) table_.Bafuda(slot)->Clear();
  for (int slot = 0; slot < kTefudaSlots; ++slot) {
    table_.MyTefudas(slot)->Clear();
    table_.ComTefudas(1, slot)->Clear();
    table_.ComTefudas(2, slot)->Clear();
  }
  Describe();
}

void QtTableView::DrawYamafudaFaceDown() {
  PictureBox* stock = table_.Yamafuda();
  stock->Clear();
  stock->FillBox(0, 0, kFudaWidth, kFudaHeight, Qt::black);
  Describe();
}

void QtTableView::DrawYamafudaGone() {
  PictureBox* stock = table_.Yamafuda();
  stock->FillBox(0, 0, stock->width(), stock->height(), ColorFromBgr(kTableColor));
  Describe();
}

void QtTableView::ShowOyaMark(int player) { table_.OyaMark(player)->show(); }

void QtTableView::HideOyaMark(int player) { table_.OyaMark(player)->hide(); }

void QtTableView::ShowMonth(int tukiNo, bool firstOfGame) {
  shownMonth_ = tukiNo;
  shownFirstOfGame_ = firstOfGame;
  shownGameOver_ = false;
  ShowMonthText();
}

void QtTableView::ShowGameOver() {
  shownGameOver_ = true;
  ShowMonthText();
}

void QtTableView::ShowMonthText() {
  // A new game shows its first month in full-width digits.
  if (shownGameOver_)
    table_.TukiHyouzi()->setText(QCoreApplication::translate("TableViewQt", "終了"));
  else if (shownFirstOfGame_)
    table_.TukiHyouzi()->setText(QCoreApplication::translate("TableViewQt", "１月"));
  else
    table_.TukiHyouzi()->setText(FromUtf8(TukiText(shownMonth_)));
  FitText(table_.TukiHyouzi(), GameFont(kMsPMincho, 14, true));
}

void QtTableView::ShowScores(const GameScores& scores) {
  shownScores_ = scores;
  table_.ProgressResult()->setText(FromUtf8(ScoreLineText(scores)));
  FitText(table_.ProgressResult(), GameFont(kMsPMincho, 14, true));
}

void QtTableView::Retranslate() {
  table_.Retranslate();
  if (watched_)
    table_.Describe(*watched_);
  else
    table_.Describe(ClearedTable());
  ShowMonthText();
  ShowScores(shownScores_);
}

std::string ScoreLineText(const GameScores& scores) {
  return QCoreApplication::translate("TableViewQt",
                                     "人間： %1点    弥次朗兵衛： %2点    喜多八： %3点")
      .arg(scores[0])
      .arg(scores[1])
      .arg(scores[2])
      .toStdString();
}

std::string TukiText(int tukiNo) {
  // Each month its own text, so that a language may name the months: the label is narrow.
  static constexpr const char* kMonths[13] = {
      QT_TRANSLATE_NOOP("TableViewQt", "0月"),  QT_TRANSLATE_NOOP("TableViewQt", "1月"),
      QT_TRANSLATE_NOOP("TableViewQt", "2月"),  QT_TRANSLATE_NOOP("TableViewQt", "3月"),
      QT_TRANSLATE_NOOP("TableViewQt", "4月"),  QT_TRANSLATE_NOOP("TableViewQt", "5月"),
      QT_TRANSLATE_NOOP("TableViewQt", "6月"),  QT_TRANSLATE_NOOP("TableViewQt", "7月"),
      QT_TRANSLATE_NOOP("TableViewQt", "8月"),  QT_TRANSLATE_NOOP("TableViewQt", "9月"),
      QT_TRANSLATE_NOOP("TableViewQt", "10月"), QT_TRANSLATE_NOOP("TableViewQt", "11月"),
      QT_TRANSLATE_NOOP("TableViewQt", "12月")};
  if (tukiNo >= 0 && tukiNo <= 12)
    return QCoreApplication::translate("TableViewQt", kMonths[tukiNo]).toStdString();
  return QCoreApplication::translate("TableViewQt", "%1月").arg(tukiNo).toStdString();
}

void QtTableView::EnableGameMenu(bool enabled) { form_.EnableGameMenu(enabled); }

void QtTableView::EnableMainWindow(bool enabled) {
  form_.EnableInput(enabled);
  // Disabled pictures lose the focus; the human's hand takes it back.
  if (enabled) table_.FocusHand();
}

void QtTableView::EnableResumeItem(bool enabled) { form_.EnableResumeItem(enabled); }

void QtTableView::AskBafudaChoice(int first, int second, int focus) {
  table_.BeginBafudaChoice(first, second, focus);
}

void QtTableView::EndBafudaChoice() { table_.EndBafudaChoice(); }

void QtTableView::AskStepGo(int player) {
  if (stepAsked_)
    stepAsked_(player);
  else if (game_)
    game_->OnStepGo();
}

void QtTableView::RunOyaKime() {
  oyaKime_ = std::make_unique<OyaKime>(&form_);
  OyaKime* window = oyaKime_.get();
  QObject::connect(window, &OyaKime::FudaPicked, [this](int k) {
    if (game_) game_->OnOyaKimePick(k);
  });
  // Closed without a pick (Escape): the game draws for the human.
  QObject::connect(window, &QDialog::rejected, [this] {
    if (game_) game_->OnOyaKimePick(-1);
  });
  window->show();
}

void QtTableView::ShowOyaKimeFuda(int index, FudaNo card) {
  if (oyaKime_) oyaKime_->ShowFuda(index, card);
}

void QtTableView::ShowOyaKimeTaker(int index, int player) {
  if (oyaKime_) oyaKime_->SetPlayer(index, SaidPlayerName(player));
}

void QtTableView::AnnounceOya(int player) {
  ShowMessage(QCoreApplication::translate("TableViewQt", "親"),
              QCoreApplication::translate("TableViewQt", "%1が親です")
                  .arg(QString::fromStdString(SaidPlayerName(player))),
              false);
}

void QtTableView::CloseOyaKime() {
  if (!oyaKime_) return;
  oyaKime_->done(QDialog::Accepted);
  // The pick that ended the draw may still be in the window's own click handler.
  oyaKime_.release()->deleteLater();
}

// The result windows are modal dialogs of their own: the game goes on once they are closed.
void QtTableView::ShowMonthResult(const MonthSettlement& result, bool lastMonth) {
  // Loaded by the first settlement of a game and only hidden between its months.
  if (!monthResult_) monthResult_ = std::make_unique<MonthResult>(&form_);
  monthResult_->LayoutMonthResult();
  monthResult_->Fill(result, lastMonth);
  const MonthResultChoice choice = monthResult_->Run();
  // The end of the game unloads it, so that the next game starts with "次の月" again.
  if (choice == MonthResultChoice::EndGame) monthResult_.reset();
  if (game_) game_->OnMonthResultDone(choice);
}

void QtTableView::ShowGameResult(const GameResultRows& rows) {
  GameResultChoice choice;
  // The game just ended, when it was kept, may be looked back on from here.
  const std::filesystem::path kept = form_.Guide().Keeper().LastGameFile();
  bool replay = false;
  {
    GameResult window(&form_);
    window.Fill(rows);
    if (!kept.empty()) window.OfferReplay();
    choice = window.Run();
    replay = window.ReplayChosen();
  }
  if (game_) game_->OnGameResultDone(choice);
  if (replay) form_.OpenReplay(QString::fromStdString(kept.string()));
}

void QtTableView::ShowRecordRoom() { yamagara::ShowRecordRoom(&form_, folder_); }

void QtTableView::ShowMessage(const QString& title, const QString& text, bool failure) {
  QWidget* parent = oyaKime_ ? static_cast<QWidget*>(oyaKime_.get()) : &form_;
  // Failures carry the exclamation icon, as every エラー box of the game does; the dealer
  // announcement has none.
  AskMessage(parent, title, text, MessageButtons::Ok, MessageAnswer::Ok, failure);
}

void QtTableView::ReportFileFailure(FileTask task, const FileStatus& status) {
  ShowMessage(QCoreApplication::translate("TableViewQt", "エラー"), FileFailureText(task, status),
              true);
}

}  // namespace yamagara
