/*
 * Weighs the human's hand on a worker thread and rings the best card found. Game events arrive on
 * the window's thread and clear the hint; the human's turn, or switching the hint on during it,
 * starts a weighing on copies of the table, the rules and the plays seen. The result comes back as
 * a queued call to Show, so widgets are touched on the window's thread alone. A run number and a
 * cancel flag mark a weighing as out of date, and the old thread is joined before another is
 * started.
 */
#include "windows/main/master_hint.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <random>

#include "computer/master_choice.h"
#include "computer/option_values.h"
#include "model/card_names.h"
#include "windows/main/main_window.h"
#include "windows/shared/window_layout.h"
#include "windows/shared/window_support.h"
#include "windows/table/picture_box.h"
#include "windows/table/table_widget.h"

namespace yamagara {
namespace {

// A ring just outside the hand card, in a colour of its own.
class MasterRing : public QWidget {
 public:
  explicit MasterRing(QWidget* table) : QWidget(table) {
    setObjectName(QStringLiteral("HintFrameMaster"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(QCoreApplication::translate("MasterHint", "名人の手の印"));
    hide();
  }

 protected:
  // The dark fill covers the whole widget and the violet one leaves a thin dark line at its outer
  // edge. The middle is painted too, but the mask set in Show cuts it out, so the card stays in
  // sight.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 0, 60));
    p.drawRect(rect());
    p.setBrush(QColor(190, 90, 255));
    const int line = std::max(1, Scaled(1));
    p.drawRect(rect().adjusted(line, line, -line, -line));
  }
};

}  // namespace

// `say` must be callable, since Clear and Show call it untested; `shown` may be empty. The ring is
// a child of the table, so its position is in the table's coordinates.
MasterHint::MasterHint(MainWindow& form, std::function<void(const std::string&)> say,
                       std::function<void()> shown)
    : QObject(&form),
      form_(form),
      say_(std::move(say)),
      shown_(std::move(shown)),
      seeds_(std::random_device{}()) {
  ring_ = new MasterRing(form.Table());
}

MasterHint::~MasterHint() { Stop(); }

void MasterHint::SetEnabled(bool on) {
  enabled_ = on;
  Clear();
  if (on) Start();
}

// Raising run_ makes Show drop a result that is already queued, which the flag can no longer hold
// back. The join then waits until the weighing returns; without it, giving worker_ a new thread
// while the old one is joinable would end the program. With no weighing under way only the number
// changes.
void MasterHint::Stop() {
  ++run_;
  if (cancelled_) *cancelled_ = true;
  if (worker_.joinable()) worker_.join();
}

void MasterHint::Clear() {
  Stop();
  marked_ = -1;
  ring_->hide();
  say_("");
}

void MasterHint::OnGameStart(const RuleSet&) { Clear(); }
void MasterHint::OnDeal(int, int, const std::array<FudaNo, kFudaCount>&) { Clear(); }
void MasterHint::OnHalfTurn(const HalfTurn&) { Clear(); }
void MasterHint::OnGameEnd(const std::array<std::int16_t, kPlayerCount>&,
                           const std::array<int, kPlayerCount>&) {
  Clear();
}
void MasterHint::OnHumanToPlay() {
  Clear();
  Start();
}

// SetEnabled can call this at any moment of a game, so the state is tested here and not left to
// the callers.
void MasterHint::Start() {
  const Game& game = form_.TheGame();
  const TableState& t = game.Table();
  if (!enabled_ || t.GameState != kStateHumanToPlay) return;
  int cards = 0;
  for (const FudaNo f : t.Players[kHuman].Tefuda) cards += f != kNoFuda;
  if (cards == 0) return;
  Stop();
  const int run = ++run_;
  // Each weighing has a flag of its own, so one raised for an earlier run can't stop this one.
  auto cancelled = std::make_shared<std::atomic<bool>>(false);
  cancelled_ = cancelled;
  OptionValueSettings settings;
  settings.Samples = samples_;
  // What the human sees, and nothing else: the hidden cards are dealt anew on the thread.
  auto view = std::make_shared<const TableState>(t);
  auto rules = std::make_shared<const RuleSet>(game.Rules());
  auto seen = std::make_shared<const SeenPlays>(game.Seen());
  // Drawn before the thread starts, so that seeds_ is used on one thread only.
  const std::uint64_t seed = seeds_.Next();
  worker_ = std::thread([this, run, cancelled, settings, view, rules, seen, seed, cards] {
    OptionValueSettings s = settings;
    // The captured settings are const inside the lambda, hence the copy. The bare pointer stays
    // valid because the lambda holds the flag's shared_ptr.
    s.Cancel = cancelled.get();
    const OptionValues v =
        HandOptionValues(*view, *rules, kHuman, SeatStrengthsOf(*rules), seen.get(), seed, s);
    if (*cancelled) return;
    // The gain is measured against the best of the other cards: with points 12.5, 10.0 and 7.0 and
    // the first one best, second is 10.0 and the gain 2.5. A single card has nothing to compare
    // with and gets 0.
    double second = -1e9;
    for (int i = 0; i < v.Count; ++i)
      if (i != v.Best) second = std::max(second, v.Options[i].Points);
    const double gain = v.Count > 1 ? v.Options[v.Best].Points - second : 0;
    const int slot = v.Options[v.Best].Slot;
    QMetaObject::invokeMethod(
        this, [this, run, slot, gain, cards] { Show(run, slot, gain, cards); },
        Qt::QueuedConnection);
  });
}

// The run is compared before anything else: if it matches, the thread has already posted its
// result and is ending, so the join is short, and Weighing turns false.
void MasterHint::Show(int run, int slot, double gain, int cards) {
  if (run != run_) return;
  if (worker_.joinable()) worker_.join();
  const TableState& t = form_.TheGame().Table();
  if (!enabled_ || t.GameState != kStateHumanToPlay || t.Players[kHuman].Tefuda[slot] == kNoFuda)
    return;
  const QWidget* card = form_.Table()->MyTefudas(slot);
  // For a 60 x 80 card and an edge of 5 the ring is 70 x 90, placed 5 left of and above the card,
  // with the 60 x 80 middle cut from its mask.
  const int edge = Scaled(5), w = card->width(), h = card->height();
  ring_->setGeometry(card->x() - edge, card->y() - edge, w + 2 * edge, h + 2 * edge);
  ring_->setMask(QRegion(0, 0, w + 2 * edge, h + 2 * edge).subtracted(QRegion(edge, edge, w, h)));
  ring_->show();
  ring_->raise();
  marked_ = slot;
  const std::string_view name = FudaName(t.Players[kHuman].Tefuda[slot]);
  const QString card_name = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  const QString text = cards > 1 ? tr("名人の手：%1（ほかの札より %2点多く見込めます）")
                                       .arg(card_name)
                                       .arg(QString::number(std::max(0.0, gain), 'f', 1))
                                 : tr("名人の手：%1").arg(card_name);
  say_(text.toStdString());
  if (shown_) shown_();
  emit Shown(slot);
}

}  // namespace yamagara
