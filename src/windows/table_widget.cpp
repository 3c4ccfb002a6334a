/*
 * Builds the playing table as a fixed 1000 x 680 widget of pictures and labels, and supplies the
 * places of captured cards within a panel. The constructor creates the controls and turns mouse
 * actions into signals carrying a slot number; LayoutTable then gives them size and position, so
 * it has to run before the table is shown. Index 0 is the player whose hand can be played, on the
 * left; 1 and 2 sit at the right, one above the other.
 */
#include "windows/table_widget.h"

#include <QFile>
#include <QPainter>

#include "windows/window_layout.h"
#include "windows/window_support.h"

namespace yamagara {

// The steps are smaller than the 57-pixel card, so each card leaves a strip of the one before
// visible. Slot 4 ends at 4 x 30 + 57 = 177, short of the 190 where the Tane cards begin.
PanelPlace HikariPlace(int k) { return {30 * k, 0}; }
PanelPlace TanePlace(int k) { return {190 + 30 * k, 0}; }
// Rows lie 61 pixels apart under 76-pixel cards, an overlap of 15. The last row ends at 122 + 76 =
// 198, exactly the panel's height.
PanelPlace TanzakuPlace(int k) { return {40 * k, 61}; }
PanelPlace KasuPlace(int k) { return {24 * k, 122}; }

namespace {

// The field grid: slot -> (left, top).
constexpr int kBafudaLeft[kBafudaSlots] = {35,  108, 181, 35,  108, 181,
                                           181, 254, 254, 327, 254, 327};
// Columns are 73 apart and rows 100, leaving gaps of 3 and 5 around the 70 x 95 pictures. Only
// slots 6 and 7 use the middle row, whose left part belongs to the stock: it spans x = 55 to 120,
// and slot 6 starts at 181.
constexpr int kBafudaTop[kBafudaSlots] = {10, 10, 10, 210, 210, 210, 110, 110, 10, 10, 210, 210};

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

void PaintOyaMark(PictureBox* mark) {
  QPixmap glyph;
  if (QFile::exists(QStringLiteral(":/oyamark.png"))) glyph.load(QStringLiteral(":/oyamark.png"));
  // True both when the resource is absent and when it fails to load, so a mark is drawn either
  // way.
  if (glyph.isNull()) {
    // No artwork: the glyph written in the table's own face, black on white.
    glyph = QPixmap(31, 33);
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

// Each control is a child of this widget, which deletes it; the raw pointers kept here own
// nothing.
TableWidget::TableWidget(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Table"));
  SetBackColor(this, kTableColor);
  const QColor back = VbColor(kTableColor);

  for (int i = 0; i < kTefudaSlots; ++i) {
    myTefudas_[i] = new PictureBox(this, ControlName("myTefudas", i), back);
    // Black serves as the card back, so a cleared picture looks like a face-down card.
    com1Tefudas_[i] = new PictureBox(this, ControlName("com1Tefudas", i), Qt::black);
    com2Tefudas_[i] = new PictureBox(this, ControlName("com2Tefudas", i), Qt::black);
    com1Tefudas_[i]->setEnabled(false);
    com2Tefudas_[i]->setEnabled(false);
    // The index is captured by value, since the loop variable is gone when the signal arrives. A
    // hand card takes a double click, a field card a single one.
    connect(myTefudas_[i], &PictureBox::DoubleClicked, this, [this, i] { emit TefudaPlayed(i); });
  }
  for (int i = 0; i < kBafudaSlots; ++i) {
    bafuda_[i] = new PictureBox(this, ControlName("Bafuda", i), back);
    connect(bafuda_[i], &PictureBox::Clicked, this, [this, i] { emit BafudaClicked(i); });
  }
  yamafuda_ = new PictureBox(this, QStringLiteral("Yamafuda"), back);
  for (int p = 0; p < kPlayerCount; ++p) {
    toriFudas_[p] = new PictureBox(this, ControlName("ToriFudas", p), back);
    oyaMark_[p] = new PictureBox(this, ControlName("OyaMark", p), back);
    oyaMark_[p]->setEnabled(false);
    playerName_[p] =
        NewLabel(this, ControlName("PlayerName", p), QString::fromUtf8(kPlayerNames[p].caption),
                 kMsPMincho, 16, true, Qt::AlignLeft | Qt::AlignTop);
  }
  tukiHyouzi_ = NewLabel(this, QStringLiteral("TukiHyouzi"), QString(), kMsPMincho, 14, true,
                         Qt::AlignLeft | Qt::AlignTop);
  progressResult_ = NewLabel(this, QStringLiteral("ProgressResult"), QString(), kMsPMincho, 14,
                             true, Qt::AlignLeft | Qt::AlignTop);
}

void TableWidget::LayoutTable() {
  setFixedSize(1000, 680);
  for (int i = 0; i < kTefudaSlots; ++i) {
    PlaceControl(myTefudas_[i], 60, 80, 20 + 65 * i, 355);
    // Slots step by 62, 5 more than the card width; slot 6 ends at 520 + 372 + 57 = 949, inside
    // the table.
    PlaceControl(com1Tefudas_[i], 57, 76, 520 + 62 * i, 38);
    PlaceControl(com2Tefudas_[i], 57, 76, 520 + 62 * i, 361);
  }
  // Each panel sits just below its player's hand: player 1's hand ends at 38 + 76 = 114 and the
  // panel starts at 120.
  PlaceControl(toriFudas_[0], 495, 198, 5, 445);
  PlaceControl(toriFudas_[1], 495, 198, 500, 120);
  PlaceControl(toriFudas_[2], 495, 198, 500, 445);
  for (int i = 0; i < kBafudaSlots; ++i)
    PlaceControl(bafuda_[i], 70, 95, kBafudaLeft[i], kBafudaTop[i]);
  PlaceControl(yamafuda_, 65, 90, 55, 110);
  for (int p = 0; p < kPlayerCount; ++p) {
    PlaceControl(oyaMark_[p], 30, 32, kOyaMarkLeft[p], kOyaMarkTop[p]);
    // Painted while hidden, so that showing the mark later needs no drawing. Running the layout
    // again hides any mark then on view.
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
  PlaceControl(progressResult_, 673, 25, 130, 650);
  progressResult_->setFont(GameFont(kMsPMincho, 14, true));
}

}  // namespace yamagara
