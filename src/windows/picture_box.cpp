/*
 * Keeps everything drawn in an off-screen pixmap, backing_, so a repaint only copies it and nobody
 * has to draw the picture again. Each drawing method first makes the pixmap fit the widget, then
 * draws on it in logical coordinates and schedules a repaint.
 */
#include "windows/picture_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "windows/card_sheet.h"

namespace yamagara {

PictureBox::PictureBox(QWidget* parent, const QString& name, QColor backColor)
    : QWidget(parent), backColor_(backColor) {
  setObjectName(name);
  // paintEvent covers the whole widget, so Qt need not erase the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  EnsureBacking();
}

// The pixmap is sized in device pixels: a 70 x 90 widget at ratio 1.5 gets 105 x 135. An unchanged
// size and ratio return early, which makes the call cheap enough to precede each drawing.
void PictureBox::EnsureBacking() {
  const qreal ratio = devicePixelRatioF();
  const QSize wanted = size() * ratio;
  if (!backing_.isNull() && backing_.size() == wanted && backing_.devicePixelRatio() == ratio)
    return;
  // An empty widget still gets one pixel, since a painter cannot work on a null pixmap.
  QPixmap fresh(wanted.isEmpty() ? QSize(1, 1) : wanted);
  fresh.setDevicePixelRatio(ratio);
  fresh.fill(backColor_);
  if (!backing_.isNull()) {
    // What was drawn stays where it was when the picture grows or moves to another screen.
    QPainter p(&fresh);
    p.drawPixmap(0, 0, backing_);
  }
  backing_ = fresh;
}

void PictureBox::Cls() {
  EnsureBacking();
  backing_.fill(backColor_);
  update();
}

void PictureBox::PaintFuda(const CardSheet& sheet, FudaNo fuda, int x, int y, int width,
                           int height) {
  EnsureBacking();
  QPainter p(&backing_);
  sheet.Draw(p, fuda, QRect(x, y, width, height));
  p.end();
  update();
}

void PictureBox::PaintImage(const QPixmap& image, const QRect& target) {
  EnsureBacking();
  QPainter p(&backing_);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawPixmap(target, image);
  p.end();
  update();
}

void PictureBox::DrawBox(int x1, int y1, int x2, int y2, QColor color) {
  EnsureBacking();
  const int left = std::min(x1, x2), right = std::max(x1, x2);
  const int top = std::min(y1, y2), bottom = std::max(y1, y2);
  QPainter p(&backing_);
  // Four one-pixel strips: both corners belong to the outline, as the table's frames expect.
  p.fillRect(QRect(left, top, right - left + 1, 1), color);
  p.fillRect(QRect(left, bottom, right - left + 1, 1), color);
  p.fillRect(QRect(left, top, 1, bottom - top + 1), color);
  p.fillRect(QRect(right, top, 1, bottom - top + 1), color);
  p.end();
  update();
}

void PictureBox::FillBox(int x1, int y1, int x2, int y2, QColor color) {
  EnsureBacking();
  const int left = std::min(x1, x2), right = std::max(x1, x2);
  const int top = std::min(y1, y2), bottom = std::max(y1, y2);
  QPainter p(&backing_);
  p.fillRect(QRect(left, top, right - left + 1, bottom - top + 1), color);
  p.end();
  update();
}

// The result has one pixel per logical pixel whatever the screen: at ratio 2 a backing of 140 x
// 160 comes back as 70 x 80.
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
}

void PictureBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  EnsureBacking();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
  // A click counts when the button comes up over the picture, as it does on a button.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit Clicked();
  QWidget::mouseReleaseEvent(event);
}

// Qt delivers press, release, double click, release, so a double click also emits Clicked, once
// before this signal and once after it.
void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit DoubleClicked();
  QWidget::mouseDoubleClickEvent(event);
}

}  // namespace yamagara
