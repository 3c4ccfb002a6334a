// A list's columns kept inside its width: each as wide as its title and its cells ask, the room
// left over to the last one, and where the list is too narrow for all of them the columns of
// long words given up first, down to their titles, their cells cut short or wrapped; where even
// the titles are too wide, the titles on two lines.
#pragma once

#include <QHeaderView>
#include <QObject>
#include <vector>

class QTableView;

namespace yamagara {

// A header whose titles can be shown on two lines, broken between words (or after "の"): those
// of the columns chosen.
class ColumnHeader : public QHeaderView {
  Q_OBJECT

 public:
  explicit ColumnHeader(QWidget* parent);

  // The columns whose titles go on two lines; none when empty.
  void SetTwoLines(std::vector<bool> twoLines);
  bool TwoLines(int section) const;
  // The title of `section` as it is shown, its lines apart by "\n".
  QString ShownTitle(int section) const;

 protected:
  QSize sectionSizeFromContents(int logicalIndex) const override;
  void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;

 private:
  std::vector<bool> twoLines_;
};

// The title broken into the two lines of the most even widths in `metrics`: at a space, after
// "の", or else where a line may break; the title itself where it has no such place.
QString TwoLineTitle(const QString& title, const QFontMetrics& metrics);

class ColumnFit : public QObject {
  Q_OBJECT

 public:
  // Fits `table`'s columns now and whenever its viewport changes size; `yielding` are the
  // columns that give up room, group by group, the columns of a group sharing what is over by
  // the room each has to give (each down to its title's width).
  // With `wrapRows` the rows grow to the cells' words wrapped in their narrower columns. A table
  // with a ColumnHeader gets its titles on two lines when they are too wide on one.
  ColumnFit(QTableView* table, std::vector<std::vector<int>> yielding, bool wrapRows = false);

  // Measures the columns again: for new cells, new words or a new font.
  void Fit();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int Wanted(int column) const;
  int Title(int column) const;
  // The widths of the columns, the yielding ones giving up what is over `room`.
  std::vector<int> Widths(int room) const;

  QTableView* table_;
  std::vector<std::vector<int>> yielding_;
  bool wrapRows_;
  bool fitting_ = false;
};

}  // namespace yamagara
