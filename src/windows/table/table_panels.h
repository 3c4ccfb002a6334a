// What makes the table easier to read than its pictures alone: the stock's count in the free
// space beside it ("山札 残り14枚"), and over each player's captured panel, while the pointer
// rests on it or the keyboard focus is on it, a popup with those cards side by side at full size,
// grouped as 光・タネ・短冊・カス with each group's points. Both follow the display size. Turned
// off, the table is exactly its pictures.
#pragma once

#include <QLabel>
#include <QMenu>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "model/table_state.h"

namespace yamagara {

class TableWidget;

// The popup of one player's captured cards.
class CapturedPopup : public QWidget {
 public:
  CapturedPopup();

  // Shows `player`'s cards of `record`, laid out at the display scale for `screen` (the part of
  // the screen it may take) and placed next to `panel` (global coordinates).
  void ShowFor(int player, const PlayerRecord& record, const QRect& panel, const QRect& screen);
  int Player() const { return player_; }

  // The card rows as laid out: each card's place in designed pixels, for tests.
  struct Placed {
    FudaNo Card;
    QRect Place;
  };
  const std::vector<Placed>& Cards() const { return cards_; }
  // The scale the cards are drawn at (the display scale unless the screen is too small for it).
  double CardScale() const { return scale_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Caption {
    QString Text;
    QRect Place;
    bool Bold;
  };
  void Lay(const PlayerRecord& record, int perLine);

  int player_ = -1;
  double scale_ = 1.0;
  QSize designed_;
  std::vector<Placed> cards_;
  std::vector<Caption> captions_;
};

class TablePanels : public QObject {
  Q_OBJECT

 public:
  explicit TablePanels(TableWidget& table);
  ~TablePanels() override;

  // Places the stock's count at the display scale.
  void Layout();
  // Brings the count, the panels' descriptions and an open popup up to the table.
  void Follow(const TableState& t);

  void SetEnabled(bool on);
  bool Enabled() const { return enabled_; }

  QLabel* StockCount() const { return stockCount_; }
  // The popup while shown, else null.
  CapturedPopup* PopupShown() const;
  // Opens or closes the popup over `player`'s panel, as resting the pointer there does.
  void ShowPopup(int player);
  void HidePopup();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowCount();

  TableWidget& table_;
  QLabel* stockCount_ = nullptr;
  std::unique_ptr<CapturedPopup> popup_;
  QTimer rest_;
  int resting_ = -1;
  bool enabled_ = true;
  std::array<PlayerRecord, kPlayerCount> players_{};
};

// The count's text: "山札 残り14枚"; empty while no month is on the table.
QString StockCountText(const TableState& t);

// The option that turns both on and off, added to `options`.
QAction* AddTablePanelsItem(QMenu* options, TablePanels& panels);

}  // namespace yamagara
