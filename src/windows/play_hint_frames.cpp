#include "windows/play_hint_frames.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

#include "flow/play_hint.h"
#include "windows/form1.h"
#include "windows/window_layout.h"
#include "windows/window_support.h"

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
    setAccessibleName(QStringLiteral("取れる札の印"));
    hide();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(64, 48, 0));
    p.drawRect(rect());
    p.setBrush(VbColor(kHintColor));
    const int line = std::max(1, Scaled(1));
    p.drawRect(rect().adjusted(line, line, -line, -line));
  }
};

}  // namespace

PlayHintFrames::PlayHintFrames(Form1& form, std::function<void(const std::string&)> say)
    : QObject(&form), form_(form), say_(std::move(say)) {
  for (int i = 0; i < kBafudaSlots; ++i) {
    frames_[i] = new HintFrame(form.Table(), i);
  }
  for (int i = 0; i < kTefudaSlots; ++i) form.Table()->MyTefudas(i)->installEventFilter(this);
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
  for (int i = 0; i < kBafudaSlots; ++i) {
    frames_[i]->hide();
    form_.Table()->MarkTakable(i, false);
  }
  say_("");
}

void PlayHintFrames::Refresh() {
  for (int i = 0; i < kTefudaSlots; ++i) {
    const QWidget* card = form_.Table()->MyTefudas(i);
    if (card->underMouse() || card->hasFocus()) {
      ShowFor(i);
      return;
    }
  }
  Hide();
}

bool PlayHintFrames::Framed(int bafudaSlot) const { return frames_[bafudaSlot]->isVisible(); }

bool PlayHintFrames::eventFilter(QObject* watched, QEvent* event) {
  // The pointer resting on a hand card, or the keyboard's focus moving to it.
  const QEvent::Type type = event->type();
  if (type == QEvent::Enter || type == QEvent::Leave || type == QEvent::FocusIn ||
      type == QEvent::FocusOut) {
    for (int i = 0; i < kTefudaSlots; ++i) {
      if (watched != form_.Table()->MyTefudas(i)) continue;
      if (type == QEvent::Enter || type == QEvent::FocusIn)
        ShowFor(i);
      else
        Hide();
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace yamagara
