#include "windows/help/side_window_place.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "windows/shared/game_settings.h"
#include "windows/shared/window_support.h"

namespace yamagara {

std::vector<BusyPart> TableBusyParts() {
  return {
      {QRect(35, 10, 365, 295), 3},    // the field
      {QRect(55, 110, 65, 90), 3},     // the stock
      {QRect(130, 307, 368, 44), 2},   // the turn line
      {QRect(20, 355, 455, 80), 3},    // the human's hand
      {QRect(5, 445, 495, 198), 2},    // the human's captured cards
      {QRect(500, 120, 495, 198), 2},  // 弥次郎兵衛's captured cards
      {QRect(500, 445, 495, 198), 2},  // 喜多八's
      {QRect(520, 38, 430, 76), 1},    // the computers' hands, face down
      {QRect(520, 361, 430, 76), 1},  {QRect(70, 650, 733, 25), 1},  // the month and the scores
  };
}

namespace {

// A rectangle moved as little as it takes to lie on `screen` (its top-left corner kept on it
// when it is the larger).
QRect KeptOn(QRect r, const QRect& screen) {
  r.moveLeft(std::max(screen.left(), std::min(r.left(), screen.right() + 1 - r.width())));
  r.moveTop(std::max(screen.top(), std::min(r.top(), screen.bottom() + 1 - r.height())));
  return r;
}

long long Hidden(const QRect& r, const std::vector<BusyPart>& busy) {
  long long weight = 0;
  for (const BusyPart& part : busy) {
    const QRect covered = r.intersected(part.Area);
    if (!covered.isEmpty())
      weight += static_cast<long long>(covered.width()) * covered.height() * part.Weight;
  }
  return weight;
}

}  // namespace

QPoint SideWindowPlace(const QRect& mainFrame, QSize frame, const QRect& screen,
                       const std::vector<BusyPart>& busy, const std::vector<QRect>& taken) {
  const int w = frame.width(), h = frame.height();
  auto clear = [&](const QRect& r) {
    return screen.contains(r) && !r.intersects(mainFrame) &&
           std::none_of(taken.begin(), taken.end(),
                        [&r](const QRect& t) { return r.intersects(t); });
  };
  // Along one side: level with the main window, else just below (or to the right of) a window
  // already there.
  auto along = [&](QRect r, bool down) -> std::optional<QPoint> {
    r = KeptOn(r, screen);
    std::vector<QRect> tries{r};
    for (const QRect& t : taken)
      tries.push_back(KeptOn(down ? QRect(QPoint(r.left(), t.bottom() + 1), frame)
                                  : QRect(QPoint(t.right() + 1, r.top()), frame),
                             screen));
    for (const QRect& candidate : tries)
      if (clear(candidate)) return candidate.topLeft();
    return std::nullopt;
  };
  const std::array<std::pair<QRect, bool>, 4> sides = {
      std::pair{QRect(QPoint(mainFrame.right() + 1, mainFrame.top()), frame), true},
      std::pair{QRect(QPoint(mainFrame.left() - w, mainFrame.top()), frame), true},
      std::pair{QRect(QPoint(mainFrame.left(), mainFrame.bottom() + 1), frame), false},
      std::pair{QRect(QPoint(mainFrame.left(), mainFrame.top() - h), frame), false}};
  for (const auto& [start, down] : sides)
    if (const auto placed = along(start, down)) return *placed;

  // Over the main window: at one of its corners or the middle of a side, where the least of
  // what the player needs is hidden; the right side first on a tie.
  const int left = mainFrame.left(), right = mainFrame.right() + 1 - w;
  const int top = mainFrame.top(), bottom = mainFrame.bottom() + 1 - h;
  const int middle = mainFrame.top() + (mainFrame.height() - h) / 2;
  const std::array<QPoint, 6> corners = {QPoint(right, top),    QPoint(right, bottom),
                                         QPoint(right, middle), QPoint(left, top),
                                         QPoint(left, bottom),  QPoint(left, middle)};
  QPoint best = corners[0];
  long long least = std::numeric_limits<long long>::max();
  for (const QPoint& corner : corners) {
    const QRect placed = KeptOn(QRect(corner, frame), screen);
    const long long hidden = Hidden(placed, busy);
    if (hidden < least) {
      least = hidden;
      best = placed.topLeft();
    }
  }
  return best;
}

bool KeptPlaceUsable(const QRect& place, const QRect& screen) {
  if (place.width() <= 0 || place.height() <= 0) return false;
  if (place.width() > screen.width() || place.height() > screen.height()) return false;
  // The title bar's strip at least, to take the window by.
  const QRect onScreen = place.intersected(screen);
  return onScreen.width() >= std::min(100, place.width()) &&
         onScreen.height() >= std::min(30, place.height()) && onScreen.top() == place.top();
}

namespace {

class SideWindowKeeper : public QObject {
 public:
  SideWindowKeeper(QWidget* window, const char* key) : QObject(window), window_(window), key_(key) {
    window->installEventFilter(this);
    keep_.setSingleShot(true);
    keep_.setInterval(400);
    connect(&keep_, &QTimer::timeout, this, &SideWindowKeeper::Keep);
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
      auto* shortcut = new QShortcut(keys, window);
      shortcut->setContext(Qt::WindowShortcut);
      connect(shortcut, &QShortcut::activated, window, &QWidget::close);
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_) return false;
    switch (event->type()) {
      case QEvent::Show:
        Place();
        break;
      case QEvent::Move:
      case QEvent::Resize:
        if (placed_ && window_->isVisible()) keep_.start();
        break;
      case QEvent::Hide:
        if (placed_) Keep();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void Place() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // The size is kept in designed pixels, so that it follows the display scale.
    const QRect designed = RememberedWindowPlace(key_);
    const QRect kept(designed.topLeft(),
                     QSize(Scaled(designed.width()), Scaled(designed.height())));
    if (designed.isValid() && KeptPlaceUsable(kept, area)) {
      window_->resize(kept.size());
      window_->move(kept.topLeft());
    } else {
      window_->move(BesideTable(area));
    }
    placed_ = true;
    keep_.stop();
  }

  QPoint BesideTable(const QRect& area) const {
    QWidget* main = window_->parentWidget() ? window_->parentWidget()->window() : nullptr;
    if (!main || !main->isVisible()) return window_->pos();
    // Before the window is first shown its frame is not known: the main window's stands in.
    const QSize edges = main->frameGeometry().size() - main->size();
    const QSize frame = window_->size() + edges;
    std::vector<BusyPart> busy;
    if (const auto* table = main->findChild<QWidget*>(QStringLiteral("Table")))
      for (BusyPart part : TableBusyParts()) {
        const QRect r = part.Area;
        part.Area = QRect(table->mapToGlobal(QPoint(Scaled(r.left()), Scaled(r.top()))),
                          QSize(Scaled(r.width()), Scaled(r.height())));
        busy.push_back(part);
      }
    // The other windows of the game standing beside it already.
    std::vector<QRect> taken;
    for (QWidget* other : main->findChildren<QWidget*>())
      if (other != window_ && other->isWindow() && other->isVisible())
        taken.push_back(other->frameGeometry());
    return SideWindowPlace(main->frameGeometry(), frame, area, busy, taken);
  }

  void Keep() {
    keep_.stop();
    const double scale = DisplayScale();
    const QSize designed(static_cast<int>(std::lround(window_->width() / scale)),
                         static_cast<int>(std::lround(window_->height() / scale)));
    RememberWindowPlace(key_, QRect(window_->pos(), designed));
  }

  QWidget* window_;
  const char* key_;
  QTimer keep_;
  bool placed_ = false;
};

}  // namespace

void KeepBesideTable(QWidget* window, const char* settingsKey) {
  new SideWindowKeeper(window, settingsKey);
}

}  // namespace yamagara
