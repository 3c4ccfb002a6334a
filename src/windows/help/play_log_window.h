// 対局の記録: a modeless window listing every half turn and each month's result of the game on
// the table, newest at the bottom, beside a small chart of the three totals month by month.
#pragma once

#include <QListWidget>
#include <QWidget>

#include "flow/play_log.h"

namespace yamagara {

// The three game totals after each month, a line each in the players' colours.
class TotalsChart : public QWidget {
 public:
  TotalsChart(QWidget* parent, const PlayLog& log);
  // What the chart shows, in words for a screen reader: the totals after the last month.
  QString Spoken() const;
  // Draws the chart again and tells its totals anew.
  void Refresh();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const PlayLog& log_;
};

class PlayLogWindow : public QWidget {
  Q_OBJECT

 public:
  PlayLogWindow(QWidget* mainWindow, const PlayLog& log);

  // Brings the list and the chart up to the log: new lines added, the newest in sight.
  void Update();
  // The title, the names and every line said again in the player's language.
  void Retranslate();

  QListWidget* Lines() const { return lines_; }
  TotalsChart* Chart() const { return chart_; }

 private:
  const PlayLog& log_;
  QListWidget* lines_;
  TotalsChart* chart_;
};

}  // namespace yamagara
