// 札の動きを見せる: a card played, turned up or captured travels over the table from where it
// was to where it goes, inside the pacing step that follows the move. The table's own pictures
// are drawn at once, as they always are; while a card is on its way, a picture of the part of
// the table it crosses, the place it goes to as it was, lies over the table, and the card is
// drawn over that picture at the display's refresh rate. When the step ends every card has
// arrived and the picture is gone, so that the table shows exactly what it shows without the
// movement.
#pragma once

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QVariantAnimation>
#include <vector>

#include "flow/table_view.h"
#include "model/table_state.h"

class QAction;
class QMenu;

namespace yamagara {

class TableWidget;

class CardFlight : public QObject {
  Q_OBJECT

 public:
  explicit CardFlight(TableWidget& table);
  ~CardFlight() override;

  // Whether cards travel; off, nothing is noted and nothing moves.
  void SetEnabled(bool on);
  bool Enabled() const { return enabled_; }

  // `card` leaves `from` for `to`, framed for `framedFor` there (kNoFrame: not framed); told
  // before the table draws the move, so that the place it goes to can be shown as it was until
  // the card arrives. `t` is the table after the move (where a captured card lies in its pile).
  // A card turned up on the stock stays where it is and does not travel.
  void Note(FudaNo card, const Place& from, const Place& to, int framedFor, const TableState& t);

  // A pacing step of `seconds` begins: the cards noted since travel within it. A step of 0 or
  // less lets them arrive at once.
  void BeginStep(double seconds);
  // The step is over: every card has arrived.
  void EndStep();

  // Every card on its way arrives at once, and the cards noted but not yet on their way are
  // dropped (the table is drawn anew).
  void Land();

  // ---- for tests and measurements ----
  // Whether a card is on its way just now.
  bool Flying() const;
  // Cards sent on their way and pictures of them drawn since the table was made.
  int Flights() const { return flights_; }
  int FramesShown() const { return frames_; }
  // The cards on their way, in the table's pixels; none once they have arrived.
  std::vector<QRect> CardsOnTheirWay() const;
  // What is laid over the table while they are on their way.
  QWidget* Layer() const;

 signals:
  // A pacing step has ended, the table shown as drawn.
  void StepEnded();
  // The cards on their way have moved on the screen.
  void FrameShown();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Flight {
    QRectF from;
    QRectF to;
    QPixmap face;
    bool faceDown = false;  // from a computer's hand: turned over on its way
  };
  struct Cover {
    QWidget* place = nullptr;
    QPixmap before;
  };

  void Launch(int ms);
  void Show(double progress);
  // The cards on their way are where they go, their pictures and covers gone.
  void Arrive();
  QRectF PlaceRect(const Place& place, FudaNo card, const TableState& t) const;
  QWidget* PlaceWidget(const Place& place) const;
  QPixmap Face(FudaNo card, int framedFor) const;

  TableWidget& table_;
  bool enabled_ = true;
  double lastStep_ = 0;
  std::vector<Flight> pending_;
  std::vector<Cover> pendingCovers_;
  std::vector<Flight> flying_;
  std::vector<Cover> covers_;
  QPointer<QWidget> layer_;
  QVariantAnimation animation_;
  bool launchQueued_ = false;
  int flights_ = 0;
  int frames_ = 0;
};

// The checkable "札の動きを見せる" in the options menu, kept in the game's settings file; it
// turns the flight on and off.
QAction* AddCardMovesItem(QMenu* options, CardFlight& flight);

}  // namespace yamagara
