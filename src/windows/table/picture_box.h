// A picture on a window whose drawing persists: every drawing step paints into a backing pixmap,
// and the widget repaints itself from it whenever it is exposed again. The steps are given in
// designed pixels and kept until the picture is emptied, so that a picture shown at another
// display scale or on a denser screen is drawn afresh at its new size, never stretched.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "model/cards.h"
#include "windows/table/card_sheet.h"

class QPainter;

namespace yamagara {

class CardSheet;

class PictureBox : public QWidget {
  Q_OBJECT

 public:
  PictureBox(QWidget* parent, const QString& name, QColor backColor);

  QColor BackColor() const { return backColor_; }

  // Empties the picture to its back colour.
  void Clear();

  // Copies a card from the sheet into the rectangle (x, y, width, height), shrinking it if the
  // rectangle is smaller than a card.
  void PaintFuda(const CardSheet& sheet, FudaNo fuda, int x, int y, int width = kFudaWidth,
                 int height = kFudaHeight);

  // A drawing step of the caller's own, in designed pixels (the painter is scaled to the
  // picture's display scale).
  using Drawing = std::function<void(QPainter&)>;
  void PaintDrawing(Drawing drawing);

  // The box with corners (x1, y1) and (x2, y2), both corners included: its outline one pixel
  // wide, or filled.
  void DrawBox(int x1, int y1, int x2, int y2, QColor color);
  void FillBox(int x1, int y1, int x2, int y2, QColor color);

  // What the picture shows, in its own pixels (for the window tests and screenshots).
  QImage Snapshot() const;

  // Where the keyboard focus frame goes while the picture has the focus: around the card lying
  // at the rectangle's place. The frame is drawn over the picture, never into it, and only once
  // the player has used the keyboard.
  void SetFocusFrameRect(const QRect& card) { focusRect_ = card; }
  static bool KeyboardInUse() { return keyboardInUse_; }
  // Told whenever the player turns from the mouse to the keys or back (an empty one for none).
  static void OnKeyboardUseChanged(std::function<void()> listener) {
    keyboardUseChanged_ = std::move(listener);
  }

 signals:
  void Clicked();
  void DoubleClicked();
  // Enter, Return or Space while the picture has the focus: the keyboard's click.
  void Activated();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void EnsureBacking();
  void Render();
  void PaintFocusFrame(QPainter& painter) const;
  static void SetKeyboardInUse(bool inUse);

  QColor backColor_;
  QPixmap backing_;
  std::vector<Drawing> drawings_;
  double scale_ = 1.0;  // of the last layout
  QRect focusRect_{0, 0, kFudaWidth, kFudaHeight};
  static bool keyboardInUse_;
  static std::function<void()> keyboardUseChanged_;
};

}  // namespace yamagara
