/*
 * Loads the card artwork from the program's resources and draws single cards from it. The
 * constructor registers the resources before it looks for a normal and a doubled sheet. Drawing
 * picks between them by the device's pixel ratio and falls back to a plain card when neither is
 * usable.
 */
#include "windows/card_sheet.h"

#include <QFile>
#include <QPaintDevice>
#include <QPainter>

// Stands outside the namespace because Q_INIT_RESOURCE does not work inside one.
static void InitYamagaraResources() { Q_INIT_RESOURCE(yamagara); }

namespace yamagara {

void LoadGameResources() {
  // The static's initialiser runs once, so repeated calls cost nothing.
  static const bool loaded = [] {
    InitYamagaraResources();
    return true;
  }();
  (void)loaded;
}

namespace {

QPixmap LoadIfPresent(const QString& path) {
  if (!QFile::exists(path)) return {};
  QPixmap p(path);
  return p;
}

}  // namespace

CardSheet::CardSheet() {
  LoadGameResources();
  normal_ = LoadIfPresent(QStringLiteral(":/cards.png"));
  doubled_ = LoadIfPresent(QStringLiteral(":/cards@2x.png"));
  // A sheet of the wrong size would put every card in the wrong place; better to show the
  // plain stand-in cards than wrong ones.
  if (!normal_.isNull() && normal_.size() != QSize(kSheetWidth, kSheetHeight)) normal_ = {};
  if (!doubled_.isNull() && doubled_.size() != QSize(2 * kSheetWidth, 2 * kSheetHeight))
    doubled_ = {};
  // With only the doubled sheet present, a normal one is made from it, so screens at ratio 1 still
  // show artwork.
  if (normal_.isNull() && !doubled_.isNull())
    normal_ =
        doubled_.scaled(kSheetWidth, kSheetHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void CardSheet::Draw(QPainter& painter, FudaNo fuda, const QRect& target) const {
  if (!IsFuda(fuda)) return;
  const SheetRect s = SheetRectOf(fuda);
  const QRect source(s.x, s.y, s.width, s.height);
  const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
  const bool shrunk = target.size() != source.size();
  painter.save();
  // Smoothing is wanted only when the pixels are resampled; at equal size and ratio 1 they are
  // copied as they are.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, shrunk || ratio != 1.0);
  if (ratio > 1.0 && !doubled_.isNull()) {
    painter.drawPixmap(
        target, doubled_,
        QRect(source.x() * 2, source.y() * 2, source.width() * 2, source.height() * 2));
  } else if (!normal_.isNull()) {
    painter.drawPixmap(target, normal_, source);
  } else {
    // No artwork: a white card with its month, so that the game stays playable.
    painter.fillRect(target, Qt::white);
    painter.setPen(Qt::darkGray);
    // A one-pixel outline falls one pixel past the rectangle's right and bottom edges, so it is
    // shrunk to stay inside the target.
    painter.drawRect(target.adjusted(0, 0, -1, -1));
    painter.setPen(Qt::black);
    painter.drawText(target, Qt::AlignCenter,
                     QStringLiteral("%1月\n%2").arg(TukiOf(fuda)).arg(PlaceOf(fuda) + 1));
  }
  painter.restore();
}

const CardSheet& TheCardSheet() {
  // Built on the first call, which must come after the application object exists, since QPixmap
  // needs it.
  static const CardSheet sheet;
  return sheet;
}

}  // namespace yamagara
