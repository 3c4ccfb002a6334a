#include "windows/shared/column_fit.h"

#include <QEvent>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <numeric>

namespace yamagara {

ColumnHeader::ColumnHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
  // As a table's own header is.
  setSectionsClickable(true);
  setHighlightSections(true);
}

void ColumnHeader::SetTwoLines(bool twoLines) {
  if (twoLines_ == twoLines) return;
  twoLines_ = twoLines;
  // The cached sizes are dropped and the header takes its new height.
  if (count() > 0) headerDataChanged(Qt::Horizontal, 0, count() - 1);
  updateGeometry();
}

QString TwoLineTitle(const QString& title, const QFontMetrics& metrics) {
  if (title.contains(QLatin1Char('\n'))) return title;
  std::vector<qsizetype> places;
  for (qsizetype i = 1; i < title.size(); ++i) {
    if (title[i] == QLatin1Char(' ')) places.push_back(i);
    if (title[i - 1] == QChar(0x306E)) places.push_back(i);  // after の
  }
  if (places.empty()) {
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, title);
    for (qsizetype at = lines.toNextBoundary(); at > 0 && at < title.size();
         at = lines.toNextBoundary())
      places.push_back(at);
  }
  QString best = title;
  int widest = metrics.horizontalAdvance(title);
  for (const qsizetype at : places) {
    const QString first = title.left(at).trimmed(), second = title.mid(at).trimmed();
    if (first.isEmpty() || second.isEmpty()) continue;
    const int wide = std::max(metrics.horizontalAdvance(first), metrics.horizontalAdvance(second));
    if (wide < widest) {
      widest = wide;
      best = first + QLatin1Char('\n') + second;
    }
  }
  return best;
}

QString ColumnHeader::ShownTitle(int section) const {
  const QString title = model() ? model()->headerData(section, orientation()).toString() : QString();
  return twoLines_ ? TwoLineTitle(title, fontMetrics()) : title;
}

void ColumnHeader::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const {
  QHeaderView::initStyleOptionForIndex(option, logicalIndex);
  if (twoLines_) option->text = ShownTitle(logicalIndex);
}

QSize ColumnHeader::sectionSizeFromContents(int logicalIndex) const {
  QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
  if (!twoLines_ || !model()) return size;
  // The whole title's width given back for that of its wider line, and a line's height added.
  const QString title = model()->headerData(logicalIndex, orientation()).toString();
  const QString shown = ShownTitle(logicalIndex);
  if (shown == title) return size;
  const QFontMetrics fm = fontMetrics();
  int wider = 0;
  for (const QString& line : shown.split(QLatin1Char('\n')))
    wider = std::max(wider, fm.horizontalAdvance(line));
  size.setWidth(size.width() - fm.horizontalAdvance(title) + wider);
  size.setHeight(std::max(size.height(), 2 * fm.height() + size.height() - fm.height()));
  return size;
}

ColumnFit::ColumnFit(QTableView* table, std::vector<int> yielding, bool wrapRows)
    : QObject(table), table_(table), yielding_(std::move(yielding)), wrapRows_(wrapRows) {
  table_->horizontalHeader()->setStretchLastSection(false);
  table_->viewport()->installEventFilter(this);
  Fit();
}

int ColumnFit::Title(int column) const {
  return std::max(table_->horizontalHeader()->sectionSizeHint(column), 0);
}

int ColumnFit::Wanted(int column) const {
  // The first rows only, as the header measures them, however long the list.
  const auto* view = static_cast<const QAbstractItemView*>(table_);
  return std::max(Title(column), view->sizeHintForColumn(column));
}

std::vector<int> ColumnFit::Widths(int room) const {
  const QHeaderView* header = table_->horizontalHeader();
  const int count = header->count();
  std::vector<int> widths(static_cast<std::size_t>(std::max(count, 0)), 0);
  for (int c = 0; c < count; ++c)
    if (!header->isSectionHidden(c)) widths[static_cast<std::size_t>(c)] = Wanted(c);
  int sum = std::accumulate(widths.begin(), widths.end(), 0);
  // Too wide: the yielding columns give up what is over, the first as much as it can.
  for (const int c : yielding_) {
    if (sum <= room) break;
    if (c < 0 || c >= count || header->isSectionHidden(c)) continue;
    int& width = widths[static_cast<std::size_t>(c)];
    const int given = std::min(sum - room, width - Title(c));
    if (given <= 0) continue;
    width -= given;
    sum -= given;
  }
  return widths;
}

void ColumnFit::Fit() {
  if (fitting_) return;
  fitting_ = true;
  QHeaderView* header = table_->horizontalHeader();
  const int room = table_->viewport()->width();
  auto* titles = qobject_cast<ColumnHeader*>(header);
  if (titles) titles->SetTwoLines(false);
  std::vector<int> widths = Widths(room);
  if (titles && std::accumulate(widths.begin(), widths.end(), 0) > room) {
    titles->SetTwoLines(true);
    widths = Widths(room);
  }
  // Room over: the last column reaches the list's edge.
  const int sum = std::accumulate(widths.begin(), widths.end(), 0);
  int last = -1;
  for (int c = 0; c < header->count(); ++c)
    if (!header->isSectionHidden(c)) last = c;
  if (last >= 0 && sum < room) widths[static_cast<std::size_t>(last)] += room - sum;
  for (int c = 0; c < header->count(); ++c)
    if (!header->isSectionHidden(c)) header->resizeSection(c, widths[static_cast<std::size_t>(c)]);
  if (wrapRows_) table_->resizeRowsToContents();
  fitting_ = false;
}

bool ColumnFit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == table_->viewport() && event->type() == QEvent::Resize) Fit();
  return QObject::eventFilter(watched, event);
}

}  // namespace yamagara
