/*
 * Builds the card table out of picture boxes and labels, places them from designed coordinates,
 * and turns mouse and keyboard input on them into the TefudaPlayed and BafudaClicked signals. The
 * constructor creates the controls, and LayoutTable must run afterwards to give them places; it
 * may run again when the scale changes. Describe takes a table state and rewrites the accessible
 * texts, recording in handHolds_ which hand slots hold a card. The keyboard methods read that
 * record to choose where focus may go. While choice_ holds two field slots, the arrow keys switch
 * between those two and the hand is kept from taking the focus.
 */
#include "windows/table/table_widget.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

#include "model/card_names.h"
#include "scoring/card_points.h"
#include "windows/shared/text_fit.h"
#include "windows/shared/window_layout.h"
#include "windows/shared/window_support.h"
#include "windows/table/table_panels.h"

namespace yamagara {

// These four give offsets inside a captured panel in designed pixels, with k counted from 0.
// Hikari and Tane share the top row, Tane starting at x 190, so TanePlace(2) is (250, 0). Tanzaku
// and Kasu have the rows at 61 and 122.
PanelPlace HikariPlace(int k) { return {30 * k, 0}; }
PanelPlace TanePlace(int k) { return {190 + 30 * k, 0}; }
PanelPlace TanzakuPlace(int k) { return {40 * k, 61}; }
PanelPlace KasuPlace(int k) { return {24 * k, 122}; }

namespace {

// The field grid: slot -> (left, top).
constexpr int kBafudaLeft[kBafudaSlots] = {35,  108, 181, 35,  108, 181,
                                           181, 254, 254, 327, 254, 327};
// Read together with kBafudaLeft by the same index, so the two arrays must be changed in step:
// slot 6 lies at (181, 110) and slot 11 at (327, 210).
constexpr int kBafudaTop[kBafudaSlots] = {10, 10, 10, 210, 210, 210, 110, 110, 10, 10, 210, 210};

// Indexed by player like kPlayerNames, with the human at 0.
constexpr int kOyaMarkLeft[3] = {10, 500, 500};
constexpr int kOyaMarkTop[3] = {320, 3, 326};

struct NamePlace {
  // Holds the source text, not a translation. PlayerCaption looks it up at each call, so a change
  // of language needs no change here.
  const char* caption;
  int left;
  int top;
  int width;
};
// 弥次朗兵衛 as the score line spells it, not PlayerNameOf's 弥次郎兵衛: both are the game's texts.
constexpr NamePlace kPlayerNames[3] = {
    {QT_TRANSLATE_NOOP("TableWidget", "人間"), 60, 325, 65},
    {QT_TRANSLATE_NOOP("TableWidget", "弥次朗兵衛"), 540, 10, 129},
    {QT_TRANSLATE_NOOP("TableWidget", "喜多八"), 540, 333, 81}};

// A picture that exists but fails to load leaves the pixmap null too, so both cases end in the
// written glyph and the result can be drawn either way.
QPixmap OyaMarkGlyph() {
  QPixmap glyph;
  if (QFile::exists(QStringLiteral(":/oyamark.png"))) glyph.load(QStringLiteral(":/oyamark.png"));
  if (glyph.isNull()) {
    // No artwork: the glyph written in the table's own face, black on white.
    glyph = QPixmap(31, 33);
    glyph.fill(Qt::white);
    QPainter p(&glyph);
    p.setPen(Qt::black);
    p.setFont(GameFont(kMsPMincho, 16, true));
    p.drawText(QRect(0, 0, 31, 33), Qt::AlignCenter,
               QCoreApplication::translate("TableWidget", "親"));
  }
  return glyph;
}

void PaintOyaMark(PictureBox* mark) {
  // 31 x 33, shown clipped to the 30 x 32 picture; drawn from its vector picture wherever a
  // designed pixel is not one device pixel.
  const QPixmap glyph = OyaMarkGlyph();
  mark->Clear();
  // The glyph is captured by value because the drawing runs later, after this function has
  // returned.
  mark->PaintDrawing([glyph](QPainter& p) {
    const QRect target(0, 0, 31, 33);
    // Device pixels per designed pixel: the device's pixel ratio times the painter's horizontal
    // scale. A ratio of 1 under a scale of 1.5 gives 1.5 and selects the vector picture; exactly 1
    // keeps the pixmap, as does a vector picture that fails to load.
    const qreal density = p.device()->devicePixelRatioF() * p.worldTransform().m11();
    QSvgRenderer svg(QStringLiteral(":/cards/oyamark.svg"));
    if (std::abs(density - 1.0) > 1e-9 && svg.isValid()) {
      p.setRenderHint(QPainter::Antialiasing);
      svg.render(&p, QRectF(target));
      return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(target, glyph);
  });
}

}  // namespace

TableWidget::TableWidget(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Table"));
  SetBackColor(this, kTableColor);
  const QColor back = ColorFromBgr(kTableColor);

  for (int i = 0; i < kTefudaSlots; ++i) {
    myTefudas_[i] = new PictureBox(this, ControlName("myTefudas", i), back);
    com1Tefudas_[i] = new PictureBox(this, ControlName("com1Tefudas", i), Qt::black);
    com2Tefudas_[i] = new PictureBox(this, ControlName("com2Tefudas", i), Qt::black);
    // Disabled widgets get no mouse or keyboard input from Qt, so the computer hands can be
    // neither clicked nor focused. Only the human's slots are connected to signals.
    com1Tefudas_[i]->setEnabled(false);
    com2Tefudas_[i]->setEnabled(false);
    // The slot number is captured by value, so each connection keeps its own i. Double-click and
    // keyboard activation end in the same signal, and a listener needs to handle only one.
    connect(myTefudas_[i], &PictureBox::DoubleClicked, this, [this, i] { emit TefudaPlayed(i); });
    connect(myTefudas_[i], &PictureBox::Activated, this, [this, i] { emit TefudaPlayed(i); });
  }
  for (int i = 0; i < kBafudaSlots; ++i) {
    bafuda_[i] = new PictureBox(this, ControlName("Bafuda", i), back);
    connect(bafuda_[i], &PictureBox::Clicked, this, [this, i] { emit BafudaClicked(i); });
    connect(bafuda_[i], &PictureBox::Activated, this, [this, i] { emit BafudaClicked(i); });
  }
  yamafuda_ = new PictureBox(this, QStringLiteral("Yamafuda"), back);
  for (int p = 0; p < kPlayerCount; ++p) {
    toriFudas_[p] = new PictureBox(this, ControlName("ToriFudas", p), back);
    oyaMark_[p] = new PictureBox(this, ControlName("OyaMark", p), back);
    oyaMark_[p]->setEnabled(false);
    playerName_[p] = NewLabel(this, ControlName("PlayerName", p), QString(), kMsPMincho, 16, true,
                              Qt::AlignLeft | Qt::AlignTop);
  }
  tukiHyouzi_ = NewLabel(this, QStringLiteral("TukiHyouzi"), QString(), kMsPMincho, 14, true,
                         Qt::AlignLeft | Qt::AlignTop);
  progressResult_ = NewLabel(this, QStringLiteral("ProgressResult"), QString(), kMsPMincho, 14,
                             true, Qt::AlignLeft | Qt::AlignTop);
  // Must come after the captured panels exist, because the TablePanels constructor installs its
  // event filter on them, and before Describe, which calls panels_->Follow. The table is its
  // QObject parent and deletes it.
  panels_ = new TablePanels(*this);
  Retranslate();
  // Gives the pictures their names and focus policies, and fills handHolds_, before a real table
  // state arrives.
  Describe(ClearedTable());
  ReadInTableOrder();
}

void TableWidget::ReadInTableOrder() {
  // Each player's place whole, the human's with the field and the stock after it, then the
  // month and the scores: not the order the pictures were made in, hand slot by hand slot.
  auto place = [this](int p, const std::array<PictureBox*, kTefudaSlots>& hand) {
    SetReadingOrder({oyaMark_[p], playerName_[p]});
    for (PictureBox* card : hand) SetReadingOrder({card});
    SetReadingOrder({toriFudas_[p]});
  };
  place(kHuman, myTefudas_);
  for (PictureBox* card : bafuda_) SetReadingOrder({card});
  SetReadingOrder({yamafuda_});
  place(1, com1Tefudas_);
  place(2, com2Tefudas_);
  SetReadingOrder({tukiHyouzi_, progressResult_});
}

// Coordinates here are designed pixels. Hand slots are 60 wide and 65 apart, so slot 2 starts at
// 20 + 130 = 150 with a gap of 5 between neighbours.
void TableWidget::LayoutTable() {
  setFixedSize(Scaled(1000), Scaled(680));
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
    // The marks start hidden; a later layout at another scale keeps the dealer's shown.
    if (!laidOut_) {
      oyaMark_[p]->hide();
      // Set once only: the drawing works out its density each time it paints, so a later layout at
      // another scale needs no new one.
      PaintOyaMark(oyaMark_[p]);
    }
  }
  for (int p = 0; p < kPlayerCount; ++p) {
    PlaceControl(playerName_[p], kPlayerNames[p].width, 25, kPlayerNames[p].left,
                 kPlayerNames[p].top);
    FitText(playerName_[p], GameFont(kMsPMincho, 16, true));
  }
  PlaceControl(tukiHyouzi_, 41, 25, 70, 650);
  FitText(tukiHyouzi_, GameFont(kMsPMincho, 14, true));
  PlaceControl(progressResult_, 673, 25, 130, 650);
  FitText(progressResult_, GameFont(kMsPMincho, 14, true));
  // Places the stock's count and closes an open popup, whose position and size belong to the
  // former layout.
  panels_->Layout();
  laidOut_ = true;
}

// The check comes first so that the name, month and points are looked up only for a real card;
// anything else is read as an empty slot.
QString CardSpokenName(FudaNo card) {
  if (!IsFuda(card)) return QCoreApplication::translate("TableWidget", "空き");
  return QCoreApplication::translate("TableWidget", "%1、%2月、%3点")
      .arg(QString::fromStdString(SaidFudaName(card)))
      .arg(TukiOf(card))
      .arg(FudaScore(card));
}

namespace {

// The focus within the window, whether or not the window is active just now.
bool IsFocused(const QWidget* widget) { return widget->window()->focusWidget() == widget; }

// There is no range check: player must be 0 to 2.
QString PlayerCaption(int player) {
  return QCoreApplication::translate("TableWidget", kPlayerNames[player].caption);
}

// Empty places in the piles are skipped before counting, so the number spoken equals the number of
// names that follow it.
QString PanelName(const PlayerRecord& r, int player) {
  QStringList cards;
  auto add = [&cards](const auto& pile) {
    for (FudaNo card : pile)
      if (card != kNoFuda) cards << QString::fromStdString(SaidFudaName(card));
  };
  add(r.Hikari);
  add(r.Tane);
  add(r.Tanzaku);
  add(r.Kasu);
  if (cards.isEmpty())
    return QCoreApplication::translate("TableWidget", "%1の取り札なし").arg(PlayerCaption(player));
  return QCoreApplication::translate("TableWidget", "%1の取り札%2枚: %3")
      .arg(PlayerCaption(player))
      .arg(cards.size())
      .arg(cards.join(QCoreApplication::translate("TableWidget", "、")));
}

int HandCount(const PlayerRecord& r) {
  int n = 0;
  // The comparison adds 1 for a held card and 0 for an empty slot, so gaps in the hand do not
  // matter.
  for (FudaNo card : r.Tefuda) n += card != kNoFuda;
  return n;
}

}  // namespace

void TableWidget::Retranslate() {
  for (int p = 0; p < kPlayerCount; ++p) {
    playerName_[p]->setText(PlayerCaption(p));
    // The new text may be longer or shorter than the old, so the font is fitted again to the same
    // label.
    FitText(playerName_[p], GameFont(kMsPMincho, 16, true));
    oyaMark_[p]->setAccessibleName(QCoreApplication::translate("TableWidget", "親"));
  }
}

void TableWidget::Describe(const TableState& t) {
  for (int slot = 0; slot < kTefudaSlots; ++slot) {
    const FudaNo card = t.Players[kHuman].Tefuda[slot];
    myTefudas_[slot]->setAccessibleName(CardSpokenName(card));
    myTefudas_[slot]->setAccessibleDescription(
        QCoreApplication::translate("TableWidget", "人間の手札%1").arg(slot + 1));
    handHolds_[slot] = card != kNoFuda;
    // Changing the policy does not move a focus the slot already has. The loop at the end of this
    // method does that, once handHolds_ is up to date for the whole hand.
    myTefudas_[slot]->setFocusPolicy(handHolds_[slot] ? Qt::TabFocus : Qt::NoFocus);
  }
  for (int p = 1; p < kPlayerCount; ++p) {
    // The computer's cards are face down, so a held slot speaks only the size of the hand and
    // never the card. With five cards left, all five slots say 5.
    const QString held = QCoreApplication::translate("TableWidget", "%1の手札、伏せて%2枚")
                             .arg(PlayerCaption(p))
                             .arg(HandCount(t.Players[p]));
    for (int slot = 0; slot < kTefudaSlots; ++slot)
      ComTefudas(p, slot)->setAccessibleName(
          t.Players[p].Tefuda[slot] == kNoFuda ? QCoreApplication::translate("TableWidget", "空き")
                                               : held);
  }
  for (int slot = 0; slot < kBafudaSlots; ++slot) {
    bafuda_[slot]->setAccessibleName(CardSpokenName(t.BafudaCards[slot]));
    // Passes the stored mark back in unchanged, only to have the description built again in the
    // current language.
    MarkTakable(slot, takable_[slot]);
  }
  yamafuda_->setAccessibleName(
      t.YamafudaCount > 0
          ? QCoreApplication::translate("TableWidget", "山札、残り%1枚").arg(t.YamafudaCount)
          : QCoreApplication::translate("TableWidget", "山札なし"));
  for (int p = 0; p < kPlayerCount; ++p)
    toriFudas_[p]->setAccessibleName(PanelName(t.Players[p], p));
  panels_->Follow(t);
  // A played card's slot gives its focus to a neighbour.
  for (int slot = 0; slot < kTefudaSlots; ++slot)
    if (!handHolds_[slot] && IsFocused(myTefudas_[slot])) FocusHand();
}

void TableWidget::MarkTakable(int slot, bool takable) {
  takable_[slot] = takable;
  DescribeBafuda(slot);
}

void TableWidget::SetBafudaNote(int slot, const QString& note) {
  // An unchanged note leaves the description alone. Describe still rebuilds it through
  // MarkTakable.
  if (notes_[slot] == note) return;
  notes_[slot] = note;
  DescribeBafuda(slot);
}

// Summary and note are stored apart so that either can change without losing the other.
// TablePanels may call this from its own constructor, when panels_ is not yet set, so nothing on
// this path may use panels_.
void TableWidget::SetToriFudaSummary(int player, const QString& summary) {
  toriSummaries_[player] = summary;
  DescribeToriFuda(player);
}

void TableWidget::SetToriFudaNote(int player, const QString& note) {
  toriNotes_[player] = note;
  DescribeToriFuda(player);
}

void TableWidget::DescribeToriFuda(int player) {
  const QString& summary = toriSummaries_[player];
  const QString& note = toriNotes_[player];
  QString description = summary;
  if (!summary.isEmpty() && !note.isEmpty())
    description += QCoreApplication::translate("TableWidget", "。");
  description += note;
  ToriFudas(player)->setAccessibleDescription(description);
}

// Slots are spoken from 1. Being one of a choice's two outranks being takable, so a slot that is
// both says only the former. With no choice open, choice_ holds -1 twice and matches no slot.
void TableWidget::DescribeBafuda(int slot) {
  QString description = QCoreApplication::translate("TableWidget", "場札%1").arg(slot + 1);
  if (!notes_[slot].isEmpty())
    description += QCoreApplication::translate("TableWidget", "、") + notes_[slot];
  if (slot == choice_[0] || slot == choice_[1])
    description += QCoreApplication::translate("TableWidget", "、取る札の候補");
  else if (takable_[slot])
    description += QCoreApplication::translate("TableWidget", "、取れる札");
  bafuda_[slot]->setAccessibleDescription(description);
}

// ---- the keyboard ----

int TableWidget::NearestHandSlot(int from) const {
  // Searches outward from `from`, starting with the slot itself and trying the right side first at
  // each distance. From slot 3 with cards only in 1 and 5, both two away, the answer is 5. An
  // empty hand gives -1.
  for (int d = 0; d < kTefudaSlots; ++d) {
    if (from + d < kTefudaSlots && handHolds_[from + d]) return from + d;
    if (from - d >= 0 && handHolds_[from - d]) return from - d;
  }
  return -1;
}

void TableWidget::FocusHand() {
  // During a choice the focus belongs to the two field cards, so a Describe in the meantime cannot
  // pull it back to the hand.
  if (choice_[0] != -1) return;
  const int slot = NearestHandSlot(lastHandSlot_);
  if (slot == -1) return;
  lastHandSlot_ = slot;
  myTefudas_[slot]->setFocus(Qt::OtherFocusReason);
}

void TableWidget::StepHand(int step) {
  int slot = -1;
  for (int i = 0; i < kTefudaSlots; ++i)
    if (IsFocused(myTefudas_[i])) slot = i;
  if (slot == -1) {
    FocusHand();
    return;
  }
  // Skips empty slots. The last round comes back to the starting slot, so a lone card keeps the
  // focus.
  for (int n = 1; n <= kTefudaSlots; ++n) {
    // In C++ the remainder of a negative number is negative, hence the second step. With 8 slots,
    // for example, going left from 0 gives -1, then 7, which wraps to the far end.
    const int next = ((slot + step * n) % kTefudaSlots + kTefudaSlots) % kTefudaSlots;
    if (!handHolds_[next]) continue;
    lastHandSlot_ = next;
    myTefudas_[next]->setFocus(Qt::OtherFocusReason);
    return;
  }
}

// Both slots are used as indexes unchecked, so they must be real field slots. The hand slot in
// focus is noted first, because focus gained by Tab or mouse is not otherwise recorded in
// lastHandSlot_.
void TableWidget::BeginBafudaChoice(int first, int second, int focus) {
  for (int slot = 0; slot < kTefudaSlots; ++slot)
    if (IsFocused(myTefudas_[slot])) lastHandSlot_ = slot;
  choice_ = {first, second};
  // Described before the focus comes, so that the reader hears them as the two to choose from.
  for (int slot : choice_) {
    DescribeBafuda(slot);
    bafuda_[slot]->setFocusPolicy(Qt::TabFocus);
  }
  // Any `focus` other than `second` starts on `first`.
  bafuda_[focus == second ? second : first]->setFocus(Qt::OtherFocusReason);
}

void TableWidget::EndBafudaChoice() {
  // The pair is copied and choice_ cleared before anything else, since DescribeBafuda would still
  // call the slots candidates and FocusHand would refuse to act. Without an open choice only the
  // focus move remains.
  const std::array<int, 2> chosen = choice_;
  choice_ = {-1, -1};
  for (int slot : chosen)
    if (slot != -1) {
      bafuda_[slot]->setFocusPolicy(Qt::NoFocus);
      DescribeBafuda(slot);
    }
  FocusHand();
}

void TableWidget::keyPressEvent(QKeyEvent* event) {
  int step = 0;
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      step = -1;
      break;
    case Qt::Key_Right:
    case Qt::Key_Down:
      step = 1;
      break;
    default:
      // Other keys go to the base class, which leaves them unaccepted so that they can reach the
      // parent widget.
      QWidget::keyPressEvent(event);
      return;
  }
  event->accept();
  if (choice_[0] != -1) {
    // If neither candidate has the focus, onFirst is false and the arrow brings it to the first.
    // With only two cards the direction makes no difference.
    const bool onFirst = IsFocused(bafuda_[choice_[0]]);
    bafuda_[onFirst ? choice_[1] : choice_[0]]->setFocus(Qt::OtherFocusReason);
    return;
  }
  StepHand(step);
}

}  // namespace yamagara
