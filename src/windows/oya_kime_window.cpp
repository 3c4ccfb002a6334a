/*
 * Shows four cards in a column, each with room for a player's name beside it, and reports the
 * first one clicked through FudaPicked. The window decides nothing itself: whoever receives the
 * signal calls ShowFuda and SetPlayer to reveal the draw.
 */
#include "windows/oya_kime_window.h"

#include "windows/card_sheet.h"
#include "windows/window_support.h"

namespace yamagara {

namespace {
constexpr std::uint32_t kLightGrey = 0xC0C0C0;
}

OyaKime::OyaKime(QWidget* parent) : GameDialog(parent, QStringLiteral("OyaKime"), false) {
  setWindowTitle(QStringLiteral("親決め"));
  SetBackColor(this, kLightGrey);
  SetClientSize(this, 400, 430);

  label1_ = NewLabel(this, QStringLiteral("Label1"),
                     QStringLiteral("親決めを行います。札を一枚選んでください。"), kMsPMincho, 14,
                     false, Qt::AlignLeft | Qt::AlignTop);
  PlaceControl(label1_, 361, 25, 24, 15);
  for (int i = 0; i < 4; ++i) {
    fuda_[i] = new PictureBox(this, ControlName("Fuda", i), Qt::black);
    // The rows are 90 apart: the cards start at 50, 140, 230 and 320, and the last ends at 400 in
    // a client area 430 high.
    PlaceControl(fuda_[i], 60, 80, 30, 50 + 90 * i);
    connect(fuda_[i], &PictureBox::Clicked, this, [this, i] { Pick(i); });
    player_[i] = NewLabel(this, ControlName("Player", i), QString(), kMsPMincho, 16, true,
                          Qt::AlignLeft | Qt::AlignTop);
    PlaceControl(player_[i], 250, 25, 110, 80 + 90 * i);
  }
  SetCentred(true);
  CentreOnScreen(this);
}

void OyaKime::Pick(int index) {
  // One pick only: the cards take nothing more while the draw is shown.
  if (!fuda_[index]->isEnabled()) return;
  // Disabled before the signal goes out, so a second click handled while a receiver is still
  // running finds the cards closed.
  DisableFudas();
  emit FudaPicked(index);
}

void OyaKime::DisableFudas() {
  for (PictureBox* f : fuda_) f->setEnabled(false);
}

void OyaKime::ShowFuda(int index, FudaNo card) {
  fuda_[index]->PaintFuda(TheCardSheet(), card, 0, 0);
  // Paints at once instead of queuing an update, so the card is on the screen before the caller's
  // next step.
  fuda_[index]->repaint();
}

void OyaKime::SetPlayer(int index, std::string_view name) {
  // The length is passed along because a string_view need not end in a null character.
  player_[index]->setText(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

}  // namespace yamagara
