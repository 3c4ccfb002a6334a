#include "windows/main/play_hint_frames.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QFocusEvent>
#include <QPainter>
#include <algorithm>

#include "flow/play_hint.h"
#include "windows/main/main_window.h"
#include "windows/shared/window_layout.h"
#include "windows/shared/window_support.h"
#include "windows/table/picture_box.h"

namespace yamagara {
namespace {

// Room for a frame just outside a 60 x 80 card, at the display scale.
int Edge() { return Scaled(4); }

class HintFrame : public QWidget {
 public:
  explicit HintFrame(QWidget* table, int slot) : QWidget(table) {
    setObjectName(ControlName("HintFrame", slot));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The field card inside says that it would be taken; the ring itself only says what it is.
    setAccessibleName(QCoreApplication::translate("PlayHintFrames", "取れる札の印"));
    hide();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(64, 48, 0));
    p.drawRect(rect());
    p.setBrush(ColorFromBgr(kHintColor));
    const int line = std::max(1, Scaled(1));
    p.drawRect(rect().adjusted(line, line, -line, -line));
  }
};

}  // namespace

PlayHintFrames::PlayHintFrames(MainWindow& form, std::function<void(const std::string&)> say)
    : QObject(&form), form_(form), say_(std::move(say)) {
  for (int i = 0; i < kBafudaSlots; ++i) {
    frames_[i] = new HintFrame(form.Table(), i);
  }
  for (int i = 0; i < kTefudaSlots; ++i) {
    PictureBox* card = form.Table()->MyTefudas(i);
    card->installEventFilter(this);
    // A pointer that comes to rest on a card without an Enter (one made while a window covered
    // the table) is still seen by its moves.
    card->setMouseTracking(true);
  }
}

void PlayHintFrames::SetEnabled(bool on) {
  enabled_ = on;
  if (on)
    Refresh();
  else
    Hide();
}

void PlayHintFrames::ShowFor(int slot) {
  Hide();
  const TableState& t = form_.TheGame().Table();
  if (!enabled_ || t.GameState != kStateHumanToPlay || !form_.InputEnabled()) return;
  const PlayHint hint = HintForTefuda(t, slot);
  if (hint.Text.empty()) return;  // an empty slot
  shown_ = slot;
  for (int i = 0; i < hint.Count; ++i) {
    QWidget* frame = frames_[hint.Slots[i]];
    // The card fills the top left of its field picture, 60 of its 70 pixels wide at any scale.
    const QWidget* slot = form_.Table()->Bafuda(hint.Slots[i]);
    const int w = slot->width() * kFudaWidth / 70, h = w * kFudaHeight / kFudaWidth;
    const int edge = Edge();
    frame->setGeometry(slot->x() - edge, slot->y() - edge, w + 2 * edge, h + 2 * edge);
    // Only the ring around the card is painted: the card itself stays in sight.
    frame->setMask(QRegion(0, 0, w + 2 * edge, h + 2 * edge).subtracted(QRegion(edge, edge, w, h)));
    frame->show();
    frame->raise();
    form_.Table()->MarkTakable(hint.Slots[i], true);
  }
  say_(hint.Text);
}

void PlayHintFrames::Hide() {
  shown_ = -1;
  for (int i = 0; i < kBafudaSlots; ++i) {
    frames_[i]->hide();
    form_.Table()->MarkTakable(i, false);
  }
  say_("");
}

int PlayHintFrames::PointedSlot() const {
  // Where the pointer is now, not where a card last heard it enter: a card the pointer left
  // while the table took no input, or while a window lay over it, is never told it was left.
  const QWidget* at = QApplication::widgetAt(QCursor::pos());
  for (int i = 0; i < kTefudaSlots; ++i)
    if (at && at == form_.Table()->MyTefudas(i)) return i;
  return -1;
}

int PlayHintFrames::FocusedSlot() const {
  // The focus counts only while it is shown, once the player has used the keys; a player who
  // uses the mouse never sees it.
  if (!PictureBox::KeyboardInUse()) return -1;
  for (int i = 0; i < kTefudaSlots; ++i)
    if (form_.Table()->MyTefudas(i)->hasFocus()) return i;
  return -1;
}

void PlayHintFrames::Refresh() {
  const int focused = FocusedSlot();
  const int slot = focused != -1 ? focused : PointedSlot();
  if (slot == -1)
    Hide();
  else
    ShowFor(slot);
}

bool PlayHintFrames::Framed(int bafudaSlot) const { return frames_[bafudaSlot]->isVisible(); }

bool PlayHintFrames::eventFilter(QObject* watched, QEvent* event) {
  // The pointer coming to a hand card, or the keyboard's focus moving to it; anything else that
  // moves the pointer or the focus off a card leaves the hint to what is pointed at or focused.
  const QEvent::Type type = event->type();
  int slot = -1;
  for (int i = 0; i < kTefudaSlots; ++i)
    if (watched == form_.Table()->MyTefudas(i)) slot = i;
  if (slot == -1) return QObject::eventFilter(watched, event);
  switch (type) {
    case QEvent::Enter:
      ShowFor(slot);
      break;
    case QEvent::MouseMove:
      if (shown_ != slot) ShowFor(slot);
      break;
    case QEvent::FocusIn: {
      // A Tab puts the keys in use only once the card has taken the focus, after this.
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
          PictureBox::KeyboardInUse())
        ShowFor(slot);
      else
        Refresh();
      break;
    }
    case QEvent::Leave:
    case QEvent::FocusOut:
      // The pointer is already elsewhere, the focus already on its next widget.
      Refresh();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace yamagara
