#include "windows/table/card_flight.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "windows/shared/game_language.h"
#include "windows/shared/game_settings.h"
#include "windows/shared/window_support.h"
#include "windows/table/card_sheet.h"
#include "windows/table/table_widget.h"

namespace yamagara {
namespace {

// A card travels for this share of the step it moves in, and never longer than kLongestFlight,
// so that it rests in its new place, framed, for the rest of the step.
constexpr double kFlightShare = 0.7;
constexpr int kLongestFlightMs = 450;
// A card from a computer's hand is turned over during this first share of its way.
constexpr double kTurnOver = 0.3;

constexpr int kShrunkWidth = 57;
constexpr int kShrunkHeight = 76;

// The part of the table the cards cross, laid over it while they are on their way: a picture of
// that part as it was when they set off (the places they go to as they were before), and the
// cards drawn over it. Each frame repaints only where a card was and is, from the picture, so
// that nothing below it is drawn again until the cards have arrived.
class FlightLayer : public QWidget {
 public:
  struct Sprite {
    QRect rect;  // in the layer's pixels
    const QPixmap* face = nullptr;
    bool back = false;
  };

  explicit FlightLayer(QWidget* table) : QWidget(table) {
    // No name: it has no place of its own on the table, only where the cards go.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    hide();
  }

  void SetBackground(QPixmap background) { background_ = std::move(background); }
  // The cards where they are now; only where they were and are is painted again. Whether
  // anything moved.
  bool SetSprites(std::vector<Sprite> sprites) {
    // A frame in which no card has moved by a pixel (the slow ends of a way) paints nothing.
    auto same = [](const Sprite& a, const Sprite& b) {
      return a.rect == b.rect && a.face == b.face && a.back == b.back;
    };
    if (std::equal(sprites.begin(), sprites.end(), sprites_.begin(), sprites_.end(), same))
      return false;
    QRegion dirty;
    for (const Sprite& s : sprites_) dirty += s.rect;
    for (const Sprite& s : sprites) dirty += s.rect;
    sprites_ = std::move(sprites);
    update(dirty);
    return true;
  }
  const std::vector<Sprite>& Sprites() const { return sprites_; }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter p(this);
    const qreal ratio = background_.devicePixelRatio();
    for (const QRect& r : event->region())
      p.drawPixmap(QRectF(r), background_,
                   QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
    for (const Sprite& s : sprites_) {
      if (!event->region().intersects(s.rect)) continue;
      if (s.back) {
        p.fillRect(s.rect, Qt::black);
        continue;
      }
      const QPixmap& face = *s.face;
      if (face.deviceIndependentSize() == QSizeF(s.rect.size())) {
        p.drawPixmap(s.rect.topLeft(), face);
        continue;
      }
      p.setRenderHint(QPainter::SmoothPixmapTransform);
      p.drawPixmap(QRectF(s.rect), face, QRectF(face.rect()));
    }
  }

 private:
  QPixmap background_;
  std::vector<Sprite> sprites_;
};

QRectF Between(const QRectF& a, const QRectF& b, double t) {
  auto mix = [t](double x, double y) { return x + (y - x) * t; };
  return {mix(a.x(), b.x()), mix(a.y(), b.y()), mix(a.width(), b.width()),
          mix(a.height(), b.height())};
}

QRect OnPixels(const QRectF& r) {
  const int left = static_cast<int>(std::lround(r.left()));
  const int top = static_cast<int>(std::lround(r.top()));
  const int right = static_cast<int>(std::lround(r.right()));
  const int bottom = static_cast<int>(std::lround(r.bottom()));
  return {left, top, std::max(1, right - left), std::max(1, bottom - top)};
}

// Where a captured card lies in its player's panel, as the panel draws it.
bool PanelPlaceOf(const PlayerRecord& r, FudaNo card, PanelPlace& place) {
  for (int k = 0; k < kHikariSlots; ++k)
    if (r.Hikari[k] == card) return place = HikariPlace(k), true;
  for (int k = 0; k < kTaneSlots; ++k)
    if (r.Tane[k] == card) return place = TanePlace(k), true;
  for (int k = 0; k < kTanzakuSlots; ++k)
    if (r.Tanzaku[k] == card) return place = TanzakuPlace(k), true;
  for (int k = 0; k < kKasuSlots; ++k)
    if (r.Kasu[k] == card) return place = KasuPlace(k), true;
  return false;
}

}  // namespace

CardFlight::CardFlight(TableWidget& table) : table_(table) {
  animation_.setStartValue(0.0);
  animation_.setEndValue(1.0);
  animation_.setEasingCurve(QEasingCurve::InOutQuad);
  connect(&animation_, &QVariantAnimation::valueChanged, this,
          [this](const QVariant& value) { Show(value.toDouble()); });
  connect(&animation_, &QVariantAnimation::finished, this, [this] { Arrive(); });
  layer_ = new FlightLayer(&table_);
  // Laid out at another size, the table's places are elsewhere.
  table_.installEventFilter(this);
}

CardFlight::~CardFlight() = default;

void CardFlight::SetEnabled(bool on) {
  enabled_ = on;
  if (!on) Land();
}

bool CardFlight::Flying() const { return !flying_.empty(); }

QWidget* CardFlight::Layer() const { return layer_; }

std::vector<QRect> CardFlight::CardsOnTheirWay() const {
  std::vector<QRect> cards;
  if (!layer_ || !layer_->isVisible()) return cards;
  for (const FlightLayer::Sprite& s : static_cast<FlightLayer*>(layer_.data())->Sprites())
    cards.push_back(s.rect.translated(layer_->pos()));
  return cards;
}

bool CardFlight::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &table_ && event->type() == QEvent::Resize) Land();
  return QObject::eventFilter(watched, event);
}

QWidget* CardFlight::PlaceWidget(const Place& place) const {
  switch (place.kind) {
    case Place::Kind::Hand:
      return place.player == kHuman ? table_.MyTefudas(place.slot)
                                    : table_.ComTefudas(place.player, place.slot);
    case Place::Kind::Stock:
      return table_.Yamafuda();
    case Place::Kind::Field:
    case Place::Kind::OverFieldCard:
      return table_.Bafuda(place.slot);
    case Place::Kind::Pile:
      return table_.ToriFudas(place.player);
  }
  return nullptr;
}

// The card's rectangle at a place, in the table's pixels.
QRectF CardFlight::PlaceRect(const Place& place, FudaNo card, const TableState& t) const {
  const double s = DisplayScale();
  const QPointF origin = QPointF(PlaceWidget(place)->pos());
  const QSizeF card60(kFudaWidth * s, kFudaHeight * s);
  switch (place.kind) {
    case Place::Kind::Hand:
      if (place.player == kHuman) return {origin, card60};
      return {origin, QSizeF(kShrunkWidth * s, kShrunkHeight * s)};
    case Place::Kind::Stock:
      return {origin + QPointF(5 * s, 10 * s), card60};
    case Place::Kind::Field:
      return {origin, card60};
    case Place::Kind::OverFieldCard:
      return {origin + QPointF(10 * s, 15 * s), card60};
    case Place::Kind::Pile: {
      PanelPlace at{0, 0};
      PanelPlaceOf(t.Players[place.player], card, at);
      return {origin + QPointF(at.x * s, at.y * s), QSizeF(kShrunkWidth * s, kShrunkHeight * s)};
    }
  }
  return {};
}

// The card as it arrives, drawn once at the table's size: framed for a player, the frame's
// three outlines on and just outside the card's edge as the table draws them.
QPixmap CardFlight::Face(FudaNo card, int framedFor) const {
  const double s = DisplayScale();
  const qreal ratio = table_.devicePixelRatioF();
  const bool framed = framedFor != kNoFrame;
  const int w = kFudaWidth + (framed ? 1 : 0), h = kFudaHeight + (framed ? 1 : 0);
  QPixmap face(static_cast<int>(std::lround(w * s * ratio)),
               static_cast<int>(std::lround(h * s * ratio)));
  face.setDevicePixelRatio(ratio);
  face.fill(ColorFromBgr(kTableColor));
  QPainter p(&face);
  p.scale(s, s);
  TheCardSheet().Draw(p, card, QRect(0, 0, kFudaWidth, kFudaHeight));
  if (framed) {
    const QColor c = ColorFromBgr(PlayerColor(framedFor));
    for (int i = 0; i < 3; ++i) {
      const int left = i, top = i, right = kFudaWidth - i, bottom = kFudaHeight - i;
      p.fillRect(QRect(left, top, right - left + 1, 1), c);
      p.fillRect(QRect(left, bottom, right - left + 1, 1), c);
      p.fillRect(QRect(left, top, 1, bottom - top + 1), c);
      p.fillRect(QRect(right, top, 1, bottom - top + 1), c);
    }
  }
  return face;
}

void CardFlight::Note(FudaNo card, const Place& from, const Place& to, int framedFor,
                      const TableState& t) {
  if (!enabled_ || to.kind == Place::Kind::Stock || to.kind == Place::Kind::Hand ||
      from.kind == Place::Kind::Pile || !IsFuda(card))
    return;
  // The cards of the step before have arrived: the table is drawn on from here.
  Arrive();
  QWidget* target = PlaceWidget(to);
  const bool covered = std::any_of(pendingCovers_.begin(), pendingCovers_.end(),
                                   [target](const Cover& c) { return c.place == target; });
  if (!covered) pendingCovers_.push_back({target, target->grab()});
  Flight flight;
  flight.from = PlaceRect(from, card, t);
  flight.to = PlaceRect(to, card, t);
  flight.face = Face(card, framedFor);
  if (framedFor != kNoFrame) flight.to.setSize(flight.to.size() * (kFudaWidth + 1.0) / kFudaWidth);
  flight.faceDown = from.kind == Place::Kind::Hand && from.player != kHuman;
  pending_.push_back(std::move(flight));
  if (launchQueued_) return;
  // Moves that no step follows (the last of a computer's turn before the human plays) go on
  // their way as soon as the game waits, at the pace of the step before.
  launchQueued_ = true;
  QTimer::singleShot(0, this, [this] {
    launchQueued_ = false;
    if (pending_.empty()) return;
    BeginStep(lastStep_);
  });
}

void CardFlight::BeginStep(double seconds) {
  lastStep_ = seconds;
  Arrive();
  if (pending_.empty()) return;
  if (!(seconds > 0)) {
    pending_.clear();
    pendingCovers_.clear();
    return;
  }
  Launch(std::min(kLongestFlightMs, static_cast<int>(seconds * kFlightShare * 1000.0)));
}

void CardFlight::EndStep() {
  Arrive();
  emit StepEnded();
}

void CardFlight::Land() {
  Arrive();
  pending_.clear();
  pendingCovers_.clear();
}

void CardFlight::Launch(int ms) {
  flying_ = std::move(pending_);
  covers_ = std::move(pendingCovers_);
  pending_.clear();
  pendingCovers_.clear();
  if (ms <= 0) {
    flying_.clear();
    covers_.clear();
    return;
  }
  // The part of the table the cards cross, as it is now but for the places they go to: the
  // cards' ways, each a row of card rectangles close enough to overlap, and the places.
  QRegion crossed;
  for (const Flight& f : flying_) {
    const QPointF way = f.to.center() - f.from.center();
    const double shortest = std::max(1.0, std::min(f.from.height(), f.from.width()) / 2);
    const int steps = 1 + static_cast<int>(std::hypot(way.x(), way.y()) / shortest);
    for (int k = 0; k <= steps; ++k)
      crossed += Between(f.from, f.to, static_cast<double>(k) / steps).toAlignedRect();
  }
  for (const Cover& c : covers_) crossed += c.place->geometry();
  crossed &= table_.rect();
  const QRect bounds = crossed.boundingRect();
  const qreal ratio = table_.devicePixelRatioF();
  QPixmap background(bounds.size() * ratio);
  background.setDevicePixelRatio(ratio);
  background.fill(ColorFromBgr(kTableColor));
  table_.render(&background, QPoint(), crossed, QWidget::DrawChildren);
  {
    QPainter p(&background);
    for (const Cover& c : covers_) p.drawPixmap(c.place->pos() - bounds.topLeft(), c.before);
  }
  auto* layer = static_cast<FlightLayer*>(layer_.data());
  layer->SetBackground(std::move(background));
  layer->setGeometry(bounds);
  layer->setMask(crossed.translated(-bounds.topLeft()));
  flights_ += static_cast<int>(flying_.size());
  Show(0.0);
  layer->show();
  layer->raise();
  animation_.stop();
  animation_.setDuration(ms);
  animation_.start();
}

void CardFlight::Show(double progress) {
  auto* layer = static_cast<FlightLayer*>(layer_.data());
  const QPointF origin = QPointF(layer->pos());
  std::vector<FlightLayer::Sprite> sprites;
  for (const Flight& f : flying_) {
    QRectF r = Between(f.from, f.to, progress);
    bool back = false;
    if (f.faceDown && progress < kTurnOver) {
      // Narrowing to its edge face down, then widening face up.
      const double half = kTurnOver / 2;
      back = progress < half;
      const double width = r.width() * std::max(0.02, std::abs(progress - half) / half);
      r = QRectF(r.center().x() - width / 2, r.top(), width, r.height());
    }
    sprites.push_back({OnPixels(r.translated(-origin)), &f.face, back});
  }
  if (!layer->SetSprites(std::move(sprites))) return;
  ++frames_;
  emit FrameShown();
}

void CardFlight::Arrive() {
  if (flying_.empty() && covers_.empty()) return;
  animation_.stop();
  if (layer_) {
    layer_->hide();
    auto* layer = static_cast<FlightLayer*>(layer_.data());
    layer->SetSprites({});
    layer->SetBackground(QPixmap());
  }
  flying_.clear();
  covers_.clear();
}

QAction* AddCardMovesItem(QMenu* options, CardFlight& flight) {
  QAction* item = options->addAction(QString());
  SetTranslatedText(item, "CardFlight", QT_TRANSLATE_NOOP("CardFlight", "札の動きを見せる"));
  item->setObjectName(QStringLiteral("mnuCardMoves"));
  item->setCheckable(true);
  item->setChecked(ShowCardMoves());
  flight.SetEnabled(item->isChecked());
  QObject::connect(item, &QAction::toggled, &flight, [&flight](bool on) {
    flight.SetEnabled(on);
    SetShowCardMoves(on);
  });
  return item;
}

}  // namespace yamagara
