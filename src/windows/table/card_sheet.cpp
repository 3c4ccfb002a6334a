#include "windows/table/card_sheet.h"

#include <QCoreApplication>
#include <QFile>
#include <QPaintDevice>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

static void InitYamagaraResources() { Q_INIT_RESOURCE(yamagara); }

namespace yamagara {

void LoadGameResources() {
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
  // The doubled sheet only stands in for vector pictures that are not there.
  if (!QFile::exists(CardPicturePath(0)))
    doubled_ = LoadIfPresent(QStringLiteral(":/cards@2x.png"));
  // A sheet of the wrong size would put every card in the wrong place; better to show the
  // plain stand-in cards than wrong ones.
  if (!normal_.isNull() && normal_.size() != QSize(kSheetWidth, kSheetHeight)) normal_ = {};
  if (!doubled_.isNull() && doubled_.size() != QSize(2 * kSheetWidth, 2 * kSheetHeight))
    doubled_ = {};
  if (normal_.isNull() && !doubled_.isNull())
    normal_ =
        doubled_.scaled(kSheetWidth, kSheetHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QString CardPicturePath(FudaNo fuda) {
  return QStringLiteral(":/cards/card-%1.svg").arg(fuda, 2, 10, QLatin1Char('0'));
}

QImage CardSheet::Rendered(FudaNo fuda, QSize pixels) const {
  const auto key = std::make_pair(int{fuda}, std::make_pair(pixels.width(), pixels.height()));
  if (const auto found = rendered_.find(key); found != rendered_.end()) return found->second;
  QSvgRenderer svg(CardPicturePath(fuda));
  if (!svg.isValid() || pixels.isEmpty()) return {};
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  svg.render(&p, QRectF(QPointF(0, 0), QSizeF(pixels)));
  p.end();
  rendered_.emplace(key, image);
  return image;
}

// The card drawn at the device pixels the target covers, one picture pixel to one device pixel:
// sharp however the painter is scaled.
bool CardSheet::DrawRendered(QPainter& painter, FudaNo fuda, const QRect& target) const {
  const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
  const QRectF onDevice = painter.worldTransform().mapRect(QRectF(target));
  const QRect pixels(static_cast<int>(std::lround(onDevice.left() * ratio)),
                     static_cast<int>(std::lround(onDevice.top() * ratio)),
                     static_cast<int>(std::lround(onDevice.right() * ratio)) -
                         static_cast<int>(std::lround(onDevice.left() * ratio)),
                     static_cast<int>(std::lround(onDevice.bottom() * ratio)) -
                         static_cast<int>(std::lround(onDevice.top() * ratio)));
  QImage image = Rendered(fuda, pixels.size());
  if (image.isNull()) return false;
  image.setDevicePixelRatio(ratio);
  painter.save();
  painter.resetTransform();
  painter.drawImage(QPointF(pixels.topLeft()) / ratio, image);
  painter.restore();
  return true;
}

void CardSheet::Draw(QPainter& painter, FudaNo fuda, const QRect& target) const {
  if (!IsFuda(fuda)) return;
  const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
  const qreal density = ratio * painter.worldTransform().m11();
  // At one device pixel per designed pixel the sheet itself is the card.
  if (std::abs(density - 1.0) > 1e-9 && DrawRendered(painter, fuda, target)) return;
  const SheetRect s = SheetRectOf(fuda);
  const QRect source(s.x, s.y, s.width, s.height);
  const bool shrunk = target.size() != source.size();
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, shrunk || density != 1.0);
  if (density > 1.0 && !doubled_.isNull()) {
    painter.drawPixmap(
        target, doubled_,
        QRect(source.x() * 2, source.y() * 2, source.width() * 2, source.height() * 2));
  } else if (!normal_.isNull()) {
    painter.drawPixmap(target, normal_, source);
  } else {
    // No artwork: a white card with its month, so that the game stays playable.
    painter.fillRect(target, Qt::white);
    painter.setPen(Qt::darkGray);
    painter.drawRect(target.adjusted(0, 0, -1, -1));
    painter.setPen(Qt::black);
    painter.drawText(target, Qt::AlignCenter,
                     QCoreApplication::translate("CardSheet", "%1月\n%2")
                         .arg(TukiOf(fuda))
                         .arg(PlaceOf(fuda) + 1));
  }
  painter.restore();
}

namespace {
bool sheetMade = false;
}

const CardSheet& TheCardSheet() {
  static const CardSheet sheet;
  sheetMade = true;
  return sheet;
}

void ForgetRenderedCards() {
  // A sheet not made yet has nothing to forget, and is not made for it.
  if (sheetMade) TheCardSheet().Forget();
}

}  // namespace yamagara
