/*
 * Runs the window of the dealer draw: it reports which of four cards was picked and displays what
 * it is told. A click, an activation or a direct call all go through Pick, which disables the four
 * cards and then emits FudaPicked. Deciding the draw is left to the receiver, which turns cards up
 * with ShowFuda and writes names with SetPlayer.
 */
#include "windows/dialogs/oya_kime_window.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "windows/shared/window_support.h"
#include "windows/table/card_sheet.h"
#include "windows/table/table_widget.h"

namespace yamagara {

namespace {
constexpr std::uint32_t kLightGrey = 0xC0C0C0;
}

OyaKime::OyaKime(QWidget* parent) : GameDialog(parent, QStringLiteral("OyaKime"), false) {
  setWindowTitle(QCoreApplication::translate("OyaKimeWindow", "親決め"));
  SetBackColor(this, kLightGrey);
  SetClientSize(this, 400, 430);

  promptLabel_ = NewLabel(
      this, QStringLiteral("Label1"),
      QCoreApplication::translate("OyaKimeWindow", "親決めを行います。札を一枚選んでください。"),
      kMsPMincho, 14, false, Qt::AlignLeft | Qt::AlignTop);
  PlaceControl(promptLabel_, 361, 25, 24, 15);
  for (int i = 0; i < 4; ++i) {
    fuda_[i] = new PictureBox(this, ControlName("Fuda", i), Qt::black);
    PlaceControl(fuda_[i], 60, 80, 30, 50 + 90 * i);
    // The index is captured by value, as i is gone when the signal arrives.
    connect(fuda_[i], &PictureBox::Clicked, this, [this, i] { Pick(i); });
    connect(fuda_[i], &PictureBox::Activated, this, [this, i] { Pick(i); });
    fuda_[i]->setFocusPolicy(Qt::TabFocus);
    fuda_[i]->setAccessibleName(
        QCoreApplication::translate("OyaKimeWindow", "伏せ札%1").arg(i + 1));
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
  // Disabled before the signal goes out, so a slot that runs its own event loop cannot let in a
  // second pick.
  DisableFudas();
  emit FudaPicked(index);
}

void OyaKime::DisableFudas() {
  for (PictureBox* f : fuda_) f->setEnabled(false);
}

void OyaKime::showEvent(QShowEvent* event) {
  GameDialog::showEvent(event);
  if (fuda_[0]->isEnabled()) fuda_[0]->setFocus(Qt::OtherFocusReason);
}

void OyaKime::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const int step = key == Qt::Key_Up || key == Qt::Key_Left      ? -1
                   : key == Qt::Key_Down || key == Qt::Key_Right ? 1
                                                                 : 0;
  if (step == 0) {
    GameDialog::keyPressEvent(event);
    return;
  }
  event->accept();
  // With no card focused, the step counts from the first.
  int at = 0;
  for (int i = 0; i < 4; ++i)
    if (fuda_[i]->hasFocus()) at = i;
  // Adding 4 keeps the remainder from going negative: up from card 0 gives (0 - 1 + 4) % 4 = 3,
  // down from card 3 gives 0.
  if (fuda_[at]->isEnabled()) fuda_[(at + step + 4) % 4]->setFocus(Qt::OtherFocusReason);
}

void OyaKime::ShowFuda(int index, FudaNo card) {
  fuda_[index]->setAccessibleName(CardSpokenName(card));
  fuda_[index]->PaintFuda(TheCardSheet(), card, 0, 0);
  // Paints at once instead of at the next pass of the event loop, so the card is visible even if
  // the caller goes on working.
  fuda_[index]->repaint();
}

void OyaKime::SetPlayer(int index, std::string_view name) {
  // A string_view need not end in a zero byte, so its length is passed along.
  player_[index]->setText(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

}  // namespace yamagara
