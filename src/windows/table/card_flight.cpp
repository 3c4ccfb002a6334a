#include "windows/table/card_flight.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>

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

// A picture laid over the table: a card on its way, or a place as it was before the card came.
class FlightPicture : public QWidget {
 public:
  FlightPicture(QWidget* table, const QString& name) : QWidget(table) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    hide();
  }

  // Shows `picture` stretched over the widget, or the black back of a card.
  void Set(const QPixmap& picture, bool back) {
    if (back != back_ || picture.cacheKey() != picture_.cacheKey()) update();
    picture_ = picture;
    back_ = back;
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    if (back_) {
      p.fillRect(rect(), Qt::black);
      return;
    }
    const QSizeF natural = picture_.deviceIndependentSize();
    if (natural == QSizeF(size())) {
      p.drawPixmap(0, 0, picture_);
      return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(QRectF(rect()), picture_, QRectF(picture_.rect()));
  }

 private:
  QPixmap picture_;
  bool back_ = false;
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
  // Laid out at another size, the table's places are elsewhere.
  table_.installEventFilter(this);
}

CardFlight::~CardFlight() = default;

void CardFlight::SetEnabled(bool on) {
  enabled_ = on;
  if (!on) Land();
}

bool CardFlight::Flying() const { return !flying_.empty(); }

std::vector<QWidget*> CardFlight::FlyingPictures() const {
  std::vector<QWidget*> shown;
  for (const auto& list : {&cardPictures_, &coverPictures_})
    for (const QPointer<QWidget>& w : *list)
      if (w && w->isVisible()) shown.push_back(w);
  return shown;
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
  for (std::size_t i = 0; i < covers_.size(); ++i) {
    auto* cover = static_cast<FlightPicture*>(CoverPicture(i));
    cover->Set(covers_[i].before, false);
    cover->setGeometry(covers_[i].place->geometry());
    cover->show();
    cover->raise();
  }
  flights_ += static_cast<int>(flying_.size());
  Show(0.0);
  for (std::size_t i = 0; i < flying_.size(); ++i) {
    CardPicture(i)->show();
    CardPicture(i)->raise();
  }
  animation_.stop();
  animation_.setDuration(ms);
  animation_.start();
}

void CardFlight::Show(double progress) {
  for (std::size_t i = 0; i < flying_.size(); ++i) {
    const Flight& f = flying_[i];
    QRectF r = Between(f.from, f.to, progress);
    bool back = false;
    if (f.faceDown && progress < kTurnOver) {
      // Narrowing to its edge face down, then widening face up.
      const double half = kTurnOver / 2;
      back = progress < half;
      const double width = r.width() * std::max(0.02, std::abs(progress - half) / half);
      r = QRectF(r.center().x() - width / 2, r.top(), width, r.height());
    }
    auto* picture = static_cast<FlightPicture*>(CardPicture(i));
    picture->Set(f.face, back);
    picture->setGeometry(OnPixels(r));
  }
  ++frames_;
  emit FrameShown();
}

void CardFlight::Arrive() {
  if (flying_.empty() && covers_.empty()) return;
  animation_.stop();
  for (std::size_t i = 0; i < flying_.size(); ++i) CardPicture(i)->hide();
  for (std::size_t i = 0; i < covers_.size(); ++i) CoverPicture(i)->hide();
  flying_.clear();
  covers_.clear();
}

QWidget* CardFlight::CardPicture(std::size_t i) {
  while (cardPictures_.size() <= i)
    cardPictures_.emplace_back(new FlightPicture(
        &table_, QStringLiteral("CardInFlight%1").arg(static_cast<int>(cardPictures_.size()))));
  return cardPictures_[i];
}

QWidget* CardFlight::CoverPicture(std::size_t i) {
  while (coverPictures_.size() <= i)
    coverPictures_.emplace_back(new FlightPicture(
        &table_, QStringLiteral("FlightCover%1").arg(static_cast<int>(coverPictures_.size()))));
  return coverPictures_[i];
}

QAction* AddCardMovesItem(QMenu* options, CardFlight& flight) {
  QAction* item = options->addAction(QCoreApplication::translate("CardFlight", "札の動きを見せる"));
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
