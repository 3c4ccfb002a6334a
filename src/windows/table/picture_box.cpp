#include "windows/table/picture_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "windows/shared/window_support.h"
#include "windows/table/card_sheet.h"
#include "windows/table/picture_accessible.h"

namespace yamagara {

bool PictureBox::keyboardInUse_ = false;
std::function<void()> PictureBox::keyboardUseChanged_;

PictureBox::PictureBox(QWidget* parent, const QString& name, QColor backColor)
    : QWidget(parent), backColor_(backColor) {
  setObjectName(name);
  InstallPictureAccessibility();
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Only the table's own steps give a picture the focus; a click never moves it.
  setFocusPolicy(Qt::NoFocus);
  EnsureBacking();
}

void PictureBox::EnsureBacking() {
  const qreal ratio = devicePixelRatioF();
  const QSize wanted = size() * ratio;
  if (!backing_.isNull() && backing_.size() == wanted && backing_.devicePixelRatio() == ratio)
    return;
  backing_ = QPixmap(wanted.isEmpty() ? QSize(1, 1) : wanted);
  backing_.setDevicePixelRatio(ratio);
  Render();
}

// Everything drawn since the picture was last emptied, again, at the picture's present size.
void PictureBox::Render() {
  backing_.fill(backColor_);
  QPainter p(&backing_);
  p.scale(scale_, scale_);
  for (const Drawing& drawing : drawings_) {
    p.save();
    drawing(p);
    p.restore();
  }
}

void PictureBox::PaintDrawing(Drawing drawing) {
  EnsureBacking();
  {
    QPainter p(&backing_);
    p.scale(scale_, scale_);
    drawing(p);
  }
  drawings_.push_back(std::move(drawing));
  update();
}

void PictureBox::Clear() {
  drawings_.clear();
  EnsureBacking();
  backing_.fill(backColor_);
  update();
}

void PictureBox::PaintFuda(const CardSheet& sheet, FudaNo fuda, int x, int y, int width,
                           int height) {
  const QRect target(x, y, width, height);
  PaintDrawing([&sheet, fuda, target](QPainter& p) { sheet.Draw(p, fuda, target); });
}

void PictureBox::DrawBox(int x1, int y1, int x2, int y2, QColor color) {
  const int left = std::min(x1, x2), right = std::max(x1, x2);
  const int top = std::min(y1, y2), bottom = std::max(y1, y2);
  PaintDrawing([=](QPainter& p) {
    // Four one-pixel strips: both corners belong to the outline, as the table's frames expect.
    p.fillRect(QRect(left, top, right - left + 1, 1), color);
    p.fillRect(QRect(left, bottom, right - left + 1, 1), color);
    p.fillRect(QRect(left, top, 1, bottom - top + 1), color);
    p.fillRect(QRect(right, top, 1, bottom - top + 1), color);
  });
}

void PictureBox::FillBox(int x1, int y1, int x2, int y2, QColor color) {
  const int left = std::min(x1, x2), right = std::max(x1, x2);
  const int top = std::min(y1, y2), bottom = std::max(y1, y2);
  PaintDrawing([=](QPainter& p) {
    p.fillRect(QRect(left, top, right - left + 1, bottom - top + 1), color);
  });
}

QImage PictureBox::Snapshot() const {
  QImage image = backing_.toImage();
  if (backing_.devicePixelRatio() != 1.0)
    image = image.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
  return image.convertToFormat(QImage::Format_RGB32);
}

void PictureBox::paintEvent(QPaintEvent*) {
  EnsureBacking();
  QPainter p(this);
  p.drawPixmap(0, 0, backing_);
  p.scale(scale_, scale_);
  if (hasFocus() && keyboardInUse_) PaintFocusFrame(p);
}

// A dashed frame of black and yellow two pixels inside the card's edge, so that it neither
// covers nor looks like the players' solid frames on and around the edge.
void PictureBox::PaintFocusFrame(QPainter& painter) const {
  const QRect r = focusRect_.adjusted(4, 4, -5, -5);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::black, 2, Qt::SolidLine));
  painter.drawRect(r);
  QPen dashes(QColor(255, 255, 0), 2, Qt::CustomDashLine);
  dashes.setDashPattern({3, 3});
  painter.setPen(dashes);
  painter.drawRect(r);
}

void PictureBox::SetKeyboardInUse(bool inUse) {
  if (keyboardInUse_ == inUse) return;
  keyboardInUse_ = inUse;
  if (QWidget* focused = QApplication::focusWidget()) focused->update();
  if (keyboardUseChanged_) keyboardUseChanged_();
}

void PictureBox::keyPressEvent(QKeyEvent* event) {
  SetKeyboardInUse(true);
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      if (event->modifiers() & ~Qt::KeypadModifier) break;
      event->accept();
      emit Activated();
      return;
    default:
      break;
  }
  QWidget::keyPressEvent(event);  // arrows go on to the table
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  SetKeyboardInUse(false);
  QWidget::mousePressEvent(event);
}

void PictureBox::focusInEvent(QFocusEvent* event) {
  if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
    SetKeyboardInUse(true);
  QWidget::focusInEvent(event);
  update();
}

void PictureBox::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

void PictureBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A new size is a new layout, made at the display scale of the moment.
  scale_ = DisplayScale();
  backing_ = QPixmap();
  EnsureBacking();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
  // A click counts when the button comes up over the picture, as it does on a button.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit Clicked();
  QWidget::mouseReleaseEvent(event);
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit DoubleClicked();
  QWidget::mouseDoubleClickEvent(event);
}

}  // namespace yamagara
