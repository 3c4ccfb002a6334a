/*
 * Turns the game's drawing steps into paint calls on the main window's pictures, and runs its
 * waits and modal windows. The drawing methods work from the table or slot handed to them and keep
 * no copy of the cards, so a change to the table shows only after the next drawing call. Waits and
 * modal windows hold the caller until they end. Two pointers last between calls: oyaKime_, set
 * only while that window runs, and monthResult_, kept from one month's settlement to the next.
 */
#include "windows/table_view_qt.h"

#include <QCoreApplication>

#include "windows/card_sheet.h"
#include "windows/form1.h"
#include "windows/game_result_window.h"
#include "windows/month_result_window.h"
#include "windows/oya_kime_window.h"
#include "windows/pace_wait.h"
#include "windows/record_room_window.h"
#include "windows/window_support.h"

namespace yamagara {

namespace {

// A string_view need not end in a null byte, so the length goes along with the pointer.
QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Three one-pixel outlines, (x + i, y + i) to (x + 60 - i, y + 80 - i): on and just outside the
// edge of a card lying at (x, y).
void FrameFuda(PictureBox* picture, int x, int y, std::uint32_t colour) {
  const QColor c = VbColor(colour);
  for (int i = 0; i < 3; ++i)
    picture->DrawBox(x + i, y + i, x + kFudaWidth - i, y + kFudaHeight - i, c);
}

// A full card at 95 per cent: 60 x 0.95 = 57 and 80 x 0.95 = 76.
constexpr int kShrunkWidth = 57;
constexpr int kShrunkHeight = 76;

}  // namespace

QtTableView::QtTableView(Form1& form) : form_(form) {}

// Defined here, where MonthResult is a complete type: the header only declares it, and the
// unique_ptr must be able to delete it.
QtTableView::~QtTableView() = default;

// Carries no slot: it only wakes a wait, whose condition reads SelectedBafuda from the table.
void QtTableView::BafudaClicked() { Wake(); }

// The namespace qualifier picks the free function; without it the member would call itself without
// end.
void QtTableView::PaceWait(double seconds) { yamagara::PaceWait(seconds); }

void QtTableView::DrawBafuda(const TableState& t) {
  for (int slot = 0; slot < kBafudaSlots; ++slot) {
    PictureBox* picture = form_.Bafuda(slot);
    // Cleared even when a card follows: the picture is 70 x 95 and the card 60 x 80, so remains of
    // a card laid at (10, 15) would otherwise stay visible at the right and bottom.
    picture->Cls();
    if (t.BafudaCards[slot] != kNoFuda)
      picture->PaintFuda(TheCardSheet(), t.BafudaCards[slot], 0, 0);
  }
}

void QtTableView::DrawTefuda(const TableState& t) {
  for (int slot = 0; slot < kTefudaSlots; ++slot) {
    PictureBox* picture = form_.MyTefudas(slot);
    const FudaNo card = t.Players[kHuman].Tefuda[slot];
    // Only an empty slot needs clearing, as a card fills the whole 60 x 80 picture and covers any
    // frame drawn on it.
    if (card == kNoFuda)
      picture->Cls();
    else
      picture->PaintFuda(TheCardSheet(), card, 0, 0);
  }
}

void QtTableView::DrawToriFuda(const TableState& t, int player) {
  PictureBox* panel = form_.ToriFudas(player);
  panel->Cls();
  const PlayerRecord& r = t.Players[player];
  auto paint = [&](FudaNo card, PanelPlace place) {
    // A skipped slot keeps its place, because the place depends on k alone: with slot 1 empty,
    // slots 0 and 2 of Hikari still lie at x = 0 and x = 60.
    if (card != kNoFuda)
      panel->PaintFuda(TheCardSheet(), card, place.x, place.y, kShrunkWidth, kShrunkHeight);
  };
  // Row by row, left to right, so that each later card covers the right part of the one
  // before and the lower rows cover the upper.
  for (int k = 0; k < kHikariSlots; ++k) paint(r.Hikari[k], HikariPlace(k));
  for (int k = 0; k < kTaneSlots; ++k) paint(r.Tane[k], TanePlace(k));
  for (int k = 0; k < kTanzakuSlots; ++k) paint(r.Tanzaku[k], TanzakuPlace(k));
  for (int k = 0; k < kKasuSlots; ++k) paint(r.Kasu[k], KasuPlace(k));
}

// Paints over the empty slots only. Slots that hold a card are left as they are, so a slot filled
// again after being covered must be cleared first to show its black back.
void QtTableView::CoverEmptyComTefuda(const TableState& t) {
  const QColor back = VbColor(kTableColor);
  for (int player = 1; player <= 2; ++player)
    for (int slot = 0; slot < kTefudaSlots; ++slot)
      if (t.Players[player].Tefuda[slot] == kNoFuda)
        form_.ComTefudas(player, slot)->FillBox(0, 0, kFudaWidth, kFudaHeight, back);
}

void QtTableView::DrawBafudaFrame(int slot, std::uint32_t colour) {
  FrameFuda(form_.Bafuda(slot), 0, 0, colour);
}

void QtTableView::DrawTefudaFrame(int slot, std::uint32_t colour) {
  FrameFuda(form_.MyTefudas(slot), 0, 0, colour);
}

void QtTableView::EraseBafuda(int slot) { form_.Bafuda(slot)->Cls(); }

void QtTableView::ShowDrawnFuda(FudaNo card, std::uint32_t colour) {
  PictureBox* stock = form_.Yamafuda();
  // The offset leaves 5 pixels at the left and 10 at the top of the stock visible, and the card
  // ends flush with the 65 x 90 picture: 5 + 60 = 65, 10 + 80 = 90.
  stock->PaintFuda(TheCardSheet(), card, 5, 10);
  FrameFuda(stock, 5, 10, colour);
}

void QtTableView::ShowFudaOnBafuda(FudaNo card, int slot, std::uint32_t colour) {
  PictureBox* picture = form_.Bafuda(slot);
  // There is no Cls here, so the field card underneath still shows along its left 10 and top 15
  // pixels. The offsets use up the 70 x 95 picture exactly: 10 + 60 and 15 + 80.
  picture->PaintFuda(TheCardSheet(), card, 10, 15);
  FrameFuda(picture, 10, 15, colour);
}

void QtTableView::ClearTable() {
  EmptyMonthPictures();
  for (int p = 0; p < kPlayerCount; ++p) form_.OyaMark(p)->hide();
  form_.Yamafuda()->Cls();
  // A default-constructed table supplies the score line, so the text keeps the same form as during
  // play.
  SetProgressResult(ScoreLineText(TableState{}));
  SetTukiHyouzi("0月");
}

void QtTableView::EmptyMonthPictures() {
  for (int p = 0; p < kPlayerCount; ++p) form_.ToriFudas(p)->Cls();
  for (int slot = 0; slot < kBafudaSlots; ++slot) form_.Bafuda(slot)->Cls();
  for (int slot = 0; slot < kTefudaSlots; ++slot) {
    form_.MyTefudas(slot)->Cls();
    // These pictures are created with black as their background, so clearing them gives card
    // backs, not bare table; CoverEmptyComTefuda or EraseComTefuda paints the table colour.
    form_.ComTefudas(1, slot)->Cls();
    form_.ComTefudas(2, slot)->Cls();
  }
}

void QtTableView::DrawYamafudaFaceDown() {
  PictureBox* stock = form_.Yamafuda();
  // A drawn card at (5, 10) reaches beyond the 60 x 80 back, so the back alone would not cover it.
  stock->Cls();
  stock->FillBox(0, 0, kFudaWidth, kFudaHeight, Qt::black);
}

void QtTableView::DrawYamafudaGone() {
  PictureBox* stock = form_.Yamafuda();
  // Fills the full picture instead of a card's size, so that a drawn card lying at its offset
  // disappears too.
  stock->FillBox(0, 0, stock->width(), stock->height(), VbColor(kTableColor));
}

void QtTableView::EraseComTefuda(int player, int slot) {
  form_.ComTefudas(player, slot)->FillBox(0, 0, kFudaWidth, kFudaHeight, VbColor(kTableColor));
}

void QtTableView::ShowOyaMark(int player) { form_.OyaMark(player)->show(); }

void QtTableView::HideOyaMark(int player) { form_.OyaMark(player)->hide(); }

void QtTableView::SetTukiHyouzi(std::string_view text) {
  form_.TukiHyouzi()->setText(FromUtf8(text));
}

void QtTableView::SetProgressResult(std::string_view text) {
  form_.ProgressResult()->setText(FromUtf8(text));
}

void QtTableView::EnableGameMenu(bool enabled) {
  // The menu itself rather than only its title: a menu bar that is enabled again (the table
  // handed back during a month's start) enables the title of every menu not disabled on its own.
  form_.GameMenu()->setEnabled(enabled);
}

void QtTableView::EnableMainWindow(bool enabled) { form_.EnableInput(enabled); }

void QtTableView::EnableResumeItem(bool enabled) { form_.ResumeItem()->setEnabled(enabled); }

// The table is captured by reference, so a selection made during the wait is seen, and the table
// must outlive it. With first = 3 and second = 7, a selection of 5 leaves the wait running.
void QtTableView::WaitBafudaChoice(const TableState& t, int first, int second) {
  WaitUntil(
      [&t, first, second] { return t.SelectedBafuda == first || t.SelectedBafuda == second; });
}

void QtTableView::RunOyaKime() {
  OyaKime window(&form_);
  // Set before exec(), because picks are handled inside its event loop and the game answers them
  // through the methods below, which reach the window by this pointer and do nothing when it is
  // null.
  oyaKime_ = &window;
  QObject::connect(&window, &OyaKime::FudaPicked, &window,
                   [this](int k) { form_.TheGame().PickOyaKimeFuda(k); });
  window.exec();
  // Cleared before the local window is destroyed on return, so no later call can reach it.
  oyaKime_ = nullptr;
}

void QtTableView::DisableOyaKimeFudas() {
  if (oyaKime_) oyaKime_->DisableFudas();
}

void QtTableView::ShowOyaKimeFuda(int index, FudaNo card) {
  if (oyaKime_) oyaKime_->ShowFuda(index, card);
}

void QtTableView::SetOyaKimePlayer(int index, std::string_view name) {
  if (oyaKime_) oyaKime_->SetPlayer(index, name);
}

void QtTableView::CloseOyaKime() {
  // Ends the exec() in RunOyaKime, which then resets the pointer itself.
  if (oyaKime_) oyaKime_->done(QDialog::Accepted);
}

MonthResultChoice QtTableView::ShowMonthResult(const MonthSettlement& result, bool lastMonth) {
  // Loaded by the first settlement of a game and only hidden between its months.
  if (!monthResult_) monthResult_ = std::make_unique<MonthResult>(&form_);
  monthResult_->LayoutMonthResult();
  monthResult_->Fill(result, lastMonth);
  const MonthResultChoice choice = monthResult_->Run();
  // The end of the game unloads it, so that the next game starts with "次の月" again.
  if (choice == MonthResultChoice::EndGame) monthResult_.reset();
  // The choice was copied out of the window first, so it remains valid after the reset.
  return choice;
}

GameResultChoice QtTableView::ShowGameResult(const GameResultRows& rows) {
  GameResult window(&form_);
  window.Fill(rows);
  return window.Run();
}

// Qualified because the member of the same name hides the free function.
void QtTableView::ShowRecordRoom() { yamagara::ShowRecordRoom(&form_, form_.TheGame().AppPath()); }

void QtTableView::ShowMessage(std::string_view title, std::string_view text) {
  // While the OyaKime window runs modally, the message must belong to it and not to the blocked
  // main window. The cast gives both branches a common pointer type.
  QWidget* parent = oyaKime_ ? static_cast<QWidget*>(oyaKime_) : &form_;
  AskMessage(parent, FromUtf8(title), FromUtf8(text), MessageButtons::Ok, MessageAnswer::Ok, false);
}

}  // namespace yamagara
