/*
 * Fits a table's columns to the width of its viewport. ColumnFit measures titles and cells, lets
 * chosen columns shrink when there is too little room, and gives what is left over to the last
 * one. ColumnHeader keeps which titles go on two lines and uses that both for painting and for its
 * size hints, so the flags must be set before widths are measured. Fit runs by itself when the
 * viewport is resized; after a change of text or font the owner has to call it.
 */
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

void ColumnHeader::SetTwoLines(std::vector<bool> twoLines) {
  // Equal flags change nothing, which spares the header a new layout.
  if (twoLines_ == twoLines) return;
  twoLines_ = std::move(twoLines);
  // The cached sizes are dropped and the header takes its new height.
  if (count() > 0) headerDataChanged(Qt::Horizontal, 0, count() - 1);
  updateGeometry();
}

// Tries the possible breaks and keeps the one whose wider line is narrowest. "最善の札" breaks after の
// into "最善の" and "札", three characters wide instead of four. A title that already holds a line
// break is returned as it is.
QString TwoLineTitle(const QString& title, const QFontMetrics& metrics) {
  if (title.contains(QLatin1Char('\n'))) return title;
  std::vector<qsizetype> places;
  for (qsizetype i = 1; i < title.size(); ++i) {
    if (title[i] == QLatin1Char(' ')) places.push_back(i);
    if (title[i - 1] == QChar(0x306E)) places.push_back(i);  // after の
  }
  // Without a space or a の inside, the break may fall wherever Unicode line breaking allows, which
  // in Japanese is between most characters. The finder returns -1 when it is done, and a boundary
  // at the very end would leave an empty second line.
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
    // Strictly narrower, so the first of equal breaks wins: with characters of one width, "手放した点"
    // becomes "手放" and "した点". If no break helps, the title stays on one line.
    if (wide < widest) {
      widest = wide;
      best = first + QLatin1Char('\n') + second;
    }
  }
  return best;
}

// A section beyond the end of the vector counts as one line, so an empty vector clears the flags
// of the whole header.
bool ColumnHeader::TwoLines(int section) const {
  return section >= 0 && static_cast<std::size_t>(section) < twoLines_.size() &&
         twoLines_[static_cast<std::size_t>(section)];
}

QString ColumnHeader::ShownTitle(int section) const {
  const QString title =
      model() ? model()->headerData(section, orientation()).toString() : QString();
  return TwoLines(section) ? TwoLineTitle(title, fontMetrics()) : title;
}

// The painted text comes from ShownTitle, as the measured one does, so the title fits the size
// given below.
void ColumnHeader::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const {
  QHeaderView::initStyleOptionForIndex(option, logicalIndex);
  if (TwoLines(logicalIndex)) option->text = ShownTitle(logicalIndex);
}

QSize ColumnHeader::sectionSizeFromContents(int logicalIndex) const {
  QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
  if (!TwoLines(logicalIndex) || !model()) return size;
  // The whole title's width given back for that of its wider line, and a line's height added.
  const QString title = model()->headerData(logicalIndex, orientation()).toString();
  const QString shown = ShownTitle(logicalIndex);
  if (shown == title) return size;
  const QFontMetrics fm = fontMetrics();
  int wider = 0;
  for (const QString& line : shown.split(QLatin1Char('\n')))
    wider = std::max(wider, fm.horizontalAdvance(line));
  // Swapping only the text's width keeps the margins the style added. A section of 100 by 30 with
  // a title 80 wide, a wider line of 60 and a font 16 high becomes 80 wide and 2 * 16 + 30 - 16 =
  // 46 high.
  size.setWidth(size.width() - fm.horizontalAdvance(title) + wider);
  size.setHeight(std::max(size.height(), 2 * fm.height() + size.height() - fm.height()));
  return size;
}

ColumnFit::ColumnFit(QTableView* table, std::vector<std::vector<int>> yielding, bool wrapRows)
    : QObject(table), table_(table), yielding_(std::move(yielding)), wrapRows_(wrapRows) {
  // The header's own stretching is turned off because Fit hands out the spare room itself. The
  // filter sits on the viewport, whose width also changes when a scroll bar comes or goes.
  table_->horizontalHeader()->setStretchLastSection(false);
  table_->viewport()->installEventFilter(this);
  Fit();
}

// The least width a yielding column is cut to. It depends on the header's two-line flags, so the
// same column can give a smaller value after SetTwoLines.
int ColumnFit::Title(int column) const {
  return std::max(table_->horizontalHeader()->sectionSizeHint(column), 0);
}

// The cast is needed because QTableView makes sizeHintForColumn protected, while the base class
// has it public. A hint of -1 gives way to the title's width, which is at least 0.
int ColumnFit::Wanted(int column) const {
  // The first rows only, as the header measures them, however long the list.
  const auto* view = static_cast<const QAbstractItemView*>(table_);
  return std::max(Title(column), view->sizeHintForColumn(column));
}

// Hidden columns count as 0. The sum can still exceed the room once every group has given what it
// can, and the table then has to scroll.
std::vector<int> ColumnFit::Widths(int room) const {
  const QHeaderView* header = table_->horizontalHeader();
  const int count = header->count();
  std::vector<int> widths(static_cast<std::size_t>(std::max(count, 0)), 0);
  for (int c = 0; c < count; ++c)
    if (!header->isSectionHidden(c)) widths[static_cast<std::size_t>(c)] = Wanted(c);
  int sum = std::accumulate(widths.begin(), widths.end(), 0);
  // Too wide: the yielding columns give up what is over, the first group as much as it can.
  for (const std::vector<int>& group : yielding_) {
    if (sum <= room) break;
    std::vector<std::pair<int, int>> spare;  // column, the room it can give
    int spareSum = 0;
    for (const int c : group) {
      if (c < 0 || c >= count || header->isSectionHidden(c)) continue;
      const int can = widths[static_cast<std::size_t>(c)] - Title(c);
      if (can <= 0) continue;
      spare.emplace_back(c, can);
      spareSum += can;
    }
    if (spareSum == 0) continue;
    // The group shares the cut in proportion to what its columns can spare. With a sum of 360,
    // room for 300 and spares of 30 and 50, over is 60: the first gives 60 * 30 / 80 = 22 and the
    // last 38. The product is taken as long long so that it does not overflow an int.
    const int over = std::min(sum - room, spareSum);
    int given = 0;
    for (std::size_t i = 0; i < spare.size(); ++i) {
      const auto [c, can] = spare[i];
      // The last takes what rounding left, so that the group gives exactly what is over.
      const int part = i + 1 == spare.size()
                           ? over - given
                           : static_cast<int>(static_cast<long long>(over) * can / spareSum);
      widths[static_cast<std::size_t>(c)] -= std::min(part, can);
      given += std::min(part, can);
    }
    // What was really given is subtracted, so any shortfall passes to the next group.
    sum -= given;
  }
  return widths;
}

void ColumnFit::Fit() {
  // Resizing columns or rows can bring or remove a scroll bar, which resizes the viewport and
  // calls Fit again through the filter. The flag ends that inner call at once.
  if (fitting_) return;
  fitting_ = true;
  QHeaderView* header = table_->horizontalHeader();
  const int room = table_->viewport()->width();
  auto* titles = qobject_cast<ColumnHeader*>(header);
  // Cleared first so that titles are measured whole, and go back to one line when the table has
  // grown wide enough.
  if (titles) titles->SetTwoLines({});
  std::vector<int> widths = Widths(room);
  if (titles && std::accumulate(widths.begin(), widths.end(), 0) > room) {
    // The titles wider than their cells go on two lines.
    const auto* view = static_cast<const QAbstractItemView*>(table_);
    std::vector<bool> twoLines(static_cast<std::size_t>(header->count()), false);
    for (int c = 0; c < header->count(); ++c)
      twoLines[static_cast<std::size_t>(c)] = Title(c) > view->sizeHintForColumn(c);
    // Set only after the loop, which compares whole titles with their cells. Broken titles lower
    // both the wanted widths and the least widths, so the widths are worked out again.
    titles->SetTwoLines(std::move(twoLines));
    widths = Widths(room);
  }
  // Room over: the last column reaches the list's edge.
  const int sum = std::accumulate(widths.begin(), widths.end(), 0);
  int last = -1;
  for (int c = 0; c < header->count(); ++c)
    if (!header->isSectionHidden(c)) last = c;
  // With 400 of room and a sum of 340, the last visible column gets 60 more.
  if (last >= 0 && sum < room) widths[static_cast<std::size_t>(last)] += room - sum;
  for (int c = 0; c < header->count(); ++c)
    if (!header->isSectionHidden(c)) header->resizeSection(c, widths[static_cast<std::size_t>(c)]);
  // Row heights depend on how the text wraps, so they come after the final column widths.
  if (wrapRows_) table_->resizeRowsToContents();
  fitting_ = false;
}

// The event is watched, not consumed, so the viewport still handles its own resize.
bool ColumnFit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == table_->viewport() && event->type() == QEvent::Resize) Fit();
  return QObject::eventFilter(watched, event);
}

}  // namespace yamagara
