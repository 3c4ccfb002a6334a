/*
 * Shows the log of a game as a list of lines beside a chart of the players' totals. Both widgets
 * hold a reference to the same PlayLog, which must outlive them, and they do not watch it: Update
 * has to be called after the log changes. The constructor fills the window through Retranslate,
 * which itself ends in Update.
 */
#include "windows/help/play_log_window.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <algorithm>

#include "model/players.h"
#include "windows/help/side_window_place.h"
#include "windows/shared/window_layout.h"
#include "windows/shared/window_support.h"
#include "windows/table/table_widget.h"

namespace yamagara {

TotalsChart::TotalsChart(QWidget* parent, const PlayLog& log) : QWidget(parent), log_(log) {
  setObjectName(QStringLiteral("TotalsChart"));
  setMinimumSize(240, 200);
  Refresh();
}

QString TotalsChart::Spoken() const {
  // The first row is the starting point and not a month's result, so at least two rows are needed
  // before there is anything to tell.
  const auto& totals = log_.TotalsByMonth();
  if (totals.size() < 2)
    return QCoreApplication::translate("PlayLogWindow", "まだ月の結果はありません");
  QStringList players;
  for (int player = 0; player < kPlayerCount; ++player)
    players << QCoreApplication::translate("PlayLogWindow", "%1 %2点")
                   .arg(QString::fromStdString(SaidPlayerName(player)))
                   .arg(totals.back()[player]);
  // The first row stands at FirstMonth(), so if that is 0 and there are four rows, the last one
  // belongs to month 3.
  const int month = log_.FirstMonth() + static_cast<int>(totals.size()) - 1;
  return QCoreApplication::translate("PlayLogWindow", "%1月まで: %2")
      .arg(month)
      .arg(players.join(QCoreApplication::translate("PlayLogWindow", "、")));
}

void TotalsChart::Refresh() {
  setAccessibleName(QCoreApplication::translate("PlayLogWindow", "合計得点の移り変わり"));
  setAccessibleDescription(Spoken());
  update();
}

void TotalsChart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), Qt::white);
  const auto& totals = log_.TotalsByMonth();
  // Starting both at 0 keeps the zero line inside the range even when all totals lie on one side
  // of it.
  int low = 0, high = 0;
  for (const auto& row : totals)
    for (std::int16_t v : row) {
      low = std::min<int>(low, v);
      high = std::max<int>(high, v);
    }
  // A narrow range is widened by 50 each way, so -20 to 30 becomes -70 to 80. This also keeps the
  // division in y from being by zero when there are no totals or all are 0.
  if (high - low < 100) {
    high += 50;
    low -= 50;
  }
  const QRect area = rect().adjusted(40, 10, -14, -22);
  auto x = [&](int month) { return area.left() + area.width() * month / 12; };
  // Window coordinates grow downwards, so the height is taken off the bottom edge: `low` falls on
  // the bottom and `high` at the top.
  auto y = [&](int value) {
    return area.bottom() -
           static_cast<int>(static_cast<long>(area.height()) * (value - low) / (high - low));
  };
  p.setPen(QColor(200, 200, 200));
  for (int m = 0; m <= 12; ++m) p.drawLine(x(m), area.top(), x(m), area.bottom());
  p.setPen(Qt::black);
  p.drawLine(area.left(), y(0), area.right(), y(0));
  p.drawText(QRect(0, y(0) - 8, 32, 16), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));
  p.drawText(QRect(0, y(high) - 8, 32, 16), Qt::AlignRight | Qt::AlignVCenter,
             QString::number(high));
  p.drawText(QRect(0, y(low) - 8, 32, 16), Qt::AlignRight | Qt::AlignVCenter, QString::number(low));
  for (int m : {1, 6, 12})
    p.drawText(QRect(x(m) - 30, area.bottom() + 4, 40, 16), Qt::AlignRight | Qt::AlignVCenter,
               QCoreApplication::translate("PlayLogWindow", "%1月").arg(m));
  // Whose line is whose, in the players' own colours.
  for (int player = 0; player < kPlayerCount; ++player) {
    p.setPen(ColorFromBgr(PlayerColor(player)));
    p.drawText(QRect(area.left() + 6 + 80 * player, area.top(), 78, 16), Qt::AlignLeft,
               QString::fromStdString(SaidPlayerName(player)));
  }
  for (int player = 0; player < kPlayerCount; ++player) {
    QPen pen(ColorFromBgr(PlayerColor(player)), 2);
    p.setPen(pen);
    QPolygon line;
    for (std::size_t i = 0; i < totals.size(); ++i)
      line << QPoint(x(log_.FirstMonth() + static_cast<int>(i)), y(totals[i][player]));
    p.drawPolyline(line);
  }
}

PlayLogWindow::PlayLogWindow(QWidget* mainWindow, const PlayLog& log)
    : QWidget(mainWindow, Qt::Window), log_(log) {
  setObjectName(QStringLiteral("PlayLogWindow"));
  setWindowIcon(GameIcon());
  lines_ = new QListWidget(this);
  lines_->setObjectName(QStringLiteral("LogLines"));
  lines_->setWordWrap(true);
  chart_ = new TotalsChart(this, log);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(lines_, 3);
  layout->addWidget(chart_, 2);
  SizeFreeWindow(this, 900, 420, lines_);
  KeepBesideTable(this, "playLog");
  Retranslate();
}

void PlayLogWindow::Retranslate() {
  setWindowTitle(QCoreApplication::translate("PlayLogWindow", "対局の記録"));
  lines_->setAccessibleName(QCoreApplication::translate("PlayLogWindow", "対局の記録の行"));
  // Update compares only the first line and the count, so lines in the old language could
  // otherwise stay in the list.
  lines_->clear();
  Update();
}

void PlayLogWindow::Update() {
  const auto& lines = log_.Lines();
  const auto shown = static_cast<std::size_t>(lines_->count());
  // A new game or a resume starts the list again.
  if (shown > lines.size() ||
      (shown > 0 && lines_->item(0)->text() != QString::fromStdString(lines.front())))
    lines_->clear();
  // Counting again after a possible clear covers both cases: with 5 lines shown and 7 in the log
  // only the last two are added, and after a clear all of them are.
  for (auto i = static_cast<std::size_t>(lines_->count()); i < lines.size(); ++i)
    lines_->addItem(QString::fromStdString(lines[i]));
  lines_->scrollToBottom();
  chart_->Refresh();
}

}  // namespace yamagara
