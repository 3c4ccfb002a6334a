/*
 * Lists the kept games in a sortable table, with a filter, statistics and a chart of finals above
 * it. LibraryWindow::Reload reads the folder and hands the games to LibraryModel, which keeps them
 * and two lists of pointers to them: byEnd_ for the statistics and the chart, rows_ for the table
 * in its chosen order. A change of filter goes through the model and then ShowStatistics, which
 * also feeds LibraryChart; a change of order touches rows_ alone. A change of language sets the
 * words anew without reading the folder again.
 */
#include "windows/library/library_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "model/dekiyaku_table.h"
#include "model/players.h"
#include "windows/shared/column_fit.h"
#include "windows/shared/window_layout.h"
#include "windows/shared/window_support.h"

namespace yamagara {

namespace {

// A dekiyaku's caption as the rule window names it, in the language spoken now.
QString YakuCaption(int n) {
  // translate reads its source text up to a NUL, so the caption must be a terminated string. The
  // context "Dekiyaku" has to match the one the translations are filed under.
  return QCoreApplication::translate("Dekiyaku", DekiyakuCaption(n).data());
}

// The words are looked up in LibraryModel's translation context although this is a free function;
// the window's filter uses them too, so the cells and the filter always agree. A value without a
// case gives an empty string.
QString StrengthName(ComStrength s) {
  switch (s) {
    case ComStrength::Master:
      return LibraryModel::tr("名人");
    case ComStrength::Ordinary:
      return LibraryModel::tr("人並み");
    case ComStrength::Child:
      return LibraryModel::tr("お子様");
    case ComStrength::Beginner:
      return LibraryModel::tr("入門");
  }
  return {};
}

// The strengths the filter offers, strongest first, after "すべて".
constexpr std::array<ComStrength, 4> kFilterStrengths = {ComStrength::Master, ComStrength::Ordinary,
                                                         ComStrength::Child, ComStrength::Beginner};

QString Points(int points) { return LibraryModel::tr("%1点").arg(points); }

// Words one departure from the standard rules, for CellText to join into the rules cell. Value is
// used only for changed points; the other kinds say everything by being in the list at all.
QString DifferenceText(const RuleDifference& d) {
  using Kind = RuleDifference::Kind;
  const QString yaku = YakuCaption(d.Dekiyaku);
  switch (d.What) {
    case Kind::YakuOff:
      return LibraryModel::tr("%1なし").arg(yaku);
    case Kind::YakuPoints:
      return LibraryModel::tr("%1 %2点").arg(yaku).arg(d.Value);
    case Kind::YonmaiRule:
      return LibraryModel::tr("四枚は親");
    case Kind::AmeSimaNagashi:
      return LibraryModel::tr("雨シマ流し");
    case Kind::FukeRule:
      return LibraryModel::tr("フケなし");
    case Kind::FukeSettlement:
      return LibraryModel::tr("フケは無勝負");
  }
  return {};
}

// The reason stands in the rules column of a game that cannot be read, since such a game has no
// rules to show there. Only BadLine carries a number, the line of the file where reading stopped
// making sense.
QString FaultText(const KeptGame& g) {
  switch (g.Fault) {
    case KeptGameFault::None:
      return {};
    case KeptGameFault::CannotRead:
      return LibraryModel::tr("ファイルを読めません");
    case KeptGameFault::TooLarge:
      return LibraryModel::tr("対局の記録としては大きすぎるファイルです");
    case KeptGameFault::NoGame:
      return LibraryModel::tr("対局の記録ではありません");
    case KeptGameFault::BadLine:
      return LibraryModel::tr("%1行目が対局の記録として読めません").arg(g.FaultLine);
    case KeptGameFault::Unfinished:
      return LibraryModel::tr("終わりまで記録されていない対局です");
    case KeptGameFault::SeveralGames:
      return LibraryModel::tr("いくつもの対局が入ったファイルです");
  }
  return {};
}

// The statistics' captions, row by row.
QString StatisticCaption(int row) {
  // The row numbers are shared by hand with the constructor, which makes six rows, and with
  // ShowStatistics, which fills values_ 0 to 5. A new row or a new order has to be carried through
  // all three.
  switch (row) {
    case 0:
      return LibraryWindow::tr("対局数");
    case 1:
      return LibraryWindow::tr("平均得点");
    case 2:
      return LibraryWindow::tr("一位の割合");
    case 3:
      return LibraryWindow::tr("最高得点");
    case 4:
      return LibraryWindow::tr("最低得点");
    default:
      return LibraryWindow::tr("最も多く作った役");
  }
}

QString EndedText(std::int64_t d) {
  // The time is one decimal number with two digits each for month, day, hour, minute and second,
  // and the year in front. A value of zero or less means no time is known and gives an empty cell.
  if (d <= 0) return {};
  // Dividing drops the digits to the right and the remainder drops those to the left. For a number
  // ending in 093005, part(10000, 100) is 9, padded to "09", part(100, 100) is 30 and part(1, 100)
  // is 5, padded to "05".
  const auto part = [&](std::int64_t div, std::int64_t mod) {
    return static_cast<int>(d / div % mod);
  };
  return QStringLiteral("%1-%2-%3 %4:%5:%6")
      .arg(static_cast<int>(d / 10000000000))
      .arg(part(100000000, 100), 2, 10, QLatin1Char('0'))
      .arg(part(1000000, 100), 2, 10, QLatin1Char('0'))
      .arg(part(10000, 100), 2, 10, QLatin1Char('0'))
      .arg(part(100, 100), 2, 10, QLatin1Char('0'))
      .arg(part(1, 100), 2, 10, QLatin1Char('0'));
}

}  // namespace

// ---- the model ----

LibraryModel::LibraryModel(QObject* parent) : QAbstractTableModel(parent) {}

// The filter and the order chosen before stay in force for the new games. Replacing library_
// leaves the old pointers in byEnd_ and rows_ dangling, so Refilter must run before endResetModel
// lets the view ask for cells again.
void LibraryModel::SetLibrary(GameLibrary library) {
  beginResetModel();
  library_ = std::move(library);
  Refilter();
  endResetModel();
}

void LibraryModel::SetFilter(const LibraryFilter& filter) {
  beginResetModel();
  filter_ = filter;
  Refilter();
  endResetModel();
}

// Rebuilds both lists from library_ and must be called within a model reset, because the number of
// rows may change. byEnd_ keeps the order FilterKeptGames gives; rows_ starts as a copy of it and
// is then sorted, so sorting the table never disturbs the statistics or the chart.
void LibraryModel::Refilter() {
  byEnd_ = FilterKeptGames(library_.Games, filter_);
  rows_ = byEnd_;
  SortKeptGames(rows_, column_, descending_);
}

// The row is one of the table as now sorted, not a place in library_.Games. A row outside the list
// gives null, which callers check for. The pointer holds only until the next SetLibrary.
const KeptGame* LibraryModel::GameAt(int row) const {
  return row >= 0 && row < static_cast<int>(rows_.size()) ? rows_[static_cast<std::size_t>(row)]
                                                          : nullptr;
}

int LibraryModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell, and cells of a table have no children, so Qt expects 0 for it.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int LibraryModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kLibraryColumns;
}

// The full title, used for the tooltip, for screen readers and for the window's choice of sort
// column. The names of the computer players are asked for at each call, so they follow the
// language spoken at that moment.
QString LibraryModel::ColumnTitle(LibraryColumn column) {
  switch (column) {
    case LibraryColumn::Ended:
      return tr("終了日時");
    case LibraryColumn::Strength1:
      return tr("%1の強さ").arg(QString::fromStdString(SaidPlayerName(1)));
    case LibraryColumn::Strength2:
      return tr("%1の強さ").arg(QString::fromStdString(SaidPlayerName(2)));
    case LibraryColumn::Rules:
      return tr("ルールの違い");
    case LibraryColumn::Final0:
      // The human's column is the player's own: "Your final", not "You's".
      return tr("人間の得点");
    case LibraryColumn::Final1:
      return tr("%1の得点").arg(QString::fromStdString(SaidPlayerName(1)));
    case LibraryColumn::Final2:
      return tr("%1の得点").arg(QString::fromStdString(SaidPlayerName(2)));
    case LibraryColumn::Place:
      return tr("順位");
    case LibraryColumn::Marks:
      return tr("印");
  }
  return {};
}

namespace {

// A computer player's name as a column's title says it, where the whole name is long.
QString ShortName(int player) {
  // The second argument of tr sets these entries apart from the same words elsewhere, so a
  // translation can shorten the name here and keep it whole in other places. A player other than 1
  // is taken to be player 2.
  return player == 1 ? LibraryModel::tr("弥次郎兵衛", "a player's short name in a column title")
                     : LibraryModel::tr("喜多八", "a player's short name in a column title");
}

}  // namespace

// The title above a column: as the full one where that is short, else a shorter word.
QString LibraryModel::ColumnHeader(LibraryColumn column) {
  // The second argument makes each short title an entry of its own for the translator, even where
  // the Japanese reads the same as the full title. The columns left to the default have one title
  // for both uses.
  switch (column) {
    case LibraryColumn::Strength1:
      return tr("%1の強さ", "short column title; the whole title is its tooltip").arg(ShortName(1));
    case LibraryColumn::Strength2:
      return tr("%1の強さ", "short column title; the whole title is its tooltip").arg(ShortName(2));
    case LibraryColumn::Rules:
      return tr("ルールの違い", "short column title; the whole title is its tooltip");
    case LibraryColumn::Final0:
      return tr("人間の得点", "short column title; the whole title is its tooltip");
    case LibraryColumn::Final1:
      return tr("%1の得点", "short column title; the whole title is its tooltip").arg(ShortName(1));
    case LibraryColumn::Final2:
      return tr("%1の得点", "short column title; the whole title is its tooltip").arg(ShortName(2));
    default:
      return ColumnTitle(column);
  }
}

QString LibraryModel::CellText(const KeptGame& g, LibraryColumn column) {
  // The time is answered before the check for readability, so a damaged file still shows when it
  // ended if that is known. This is why the switch below has nothing to do for Ended.
  if (column == LibraryColumn::Ended) return EndedText(g.Ended);
  // Of the other columns only two speak for an unreadable game: the rules column gives the reason
  // and the marks column says that it cannot be read. The rest stay empty rather than show values
  // that were never read.
  if (!g.Readable()) {
    if (column == LibraryColumn::Rules) return FaultText(g);
    if (column == LibraryColumn::Marks) return tr("読めません");
    return {};
  }
  switch (column) {
    case LibraryColumn::Ended:
      break;
    case LibraryColumn::Strength1:
      return StrengthName(g.Strength(1));
    case LibraryColumn::Strength2:
      return StrengthName(g.Strength(2));
    case LibraryColumn::Rules: {
      QStringList parts;
      // With no differences the cell says that the rules are the standard ones, so an empty rules
      // cell does not occur for a readable game.
      for (const RuleDifference& d : RuleDifferences(g.Rules)) parts << DifferenceText(d);
      return parts.isEmpty() ? tr("標準") : parts.join(tr("、"));
    }
    case LibraryColumn::Final0:
    case LibraryColumn::Final1:
    case LibraryColumn::Final2:
      // The distance from Final0 is the player's number, so Final2 reads Totals[2]. This needs the
      // three Final columns to stand next to each other in the enum, in player order.
      return QString::number(g.Totals[static_cast<std::size_t>(
          static_cast<int>(column) - static_cast<int>(LibraryColumn::Final0))]);
    case LibraryColumn::Place:
      // Place 4 is no rank among three players: it marks a game in which all three ended level.
      return g.Place() == 4 ? tr("全員同点") : tr("%1位").arg(g.Place());
    case LibraryColumn::Marks: {
      QStringList marks;
      if (g.Practice) marks << tr("練習");
      if (g.Assisted) marks << tr("助言あり");
      return marks.join(tr("・"));
    }
  }
  return {};
}

QVariant LibraryModel::data(const QModelIndex& index, int role) const {
  // Qt may ask with an invalid index or for a row that is gone; both end in an empty answer. The
  // tooltip repeats the cell's whole text because a narrow column cuts it off.
  const KeptGame* g = index.isValid() ? GameAt(index.row()) : nullptr;
  if (!g || index.column() < 0 || index.column() >= kLibraryColumns) return {};
  const auto column = static_cast<LibraryColumn>(index.column());
  switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
      return CellText(*g, column);
    case Qt::AccessibleTextRole: {
      const QString text = CellText(*g, column);
      // An empty cell is given a word here, so that a screen reader has something to say; on the
      // screen it stays empty.
      return text.isEmpty() ? tr("なし") : text;
    }
    case Qt::TextAlignmentRole:
      if (column == LibraryColumn::Final0 || column == LibraryColumn::Final1 ||
          column == LibraryColumn::Final2)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
      return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    default:
      return {};
  }
}

QVariant LibraryModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= kLibraryColumns) return {};
  const auto column = static_cast<LibraryColumn>(section);
  if (role == Qt::DisplayRole) return ColumnHeader(column);
  if (role == Qt::ToolTipRole || role == Qt::AccessibleTextRole) return ColumnTitle(column);
  return {};
}

// Signals that the words have changed without a reset, which would cost the view its chosen row
// and its scroll position. With no rows there is no last index to name, so only the titles are
// announced.
void LibraryModel::Retranslate() {
  emit headerDataChanged(Qt::Horizontal, 0, kLibraryColumns - 1);
  if (!rows_.empty())
    emit dataChanged(index(0, 0), index(rowCount() - 1, kLibraryColumns - 1),
                     {Qt::DisplayRole, Qt::ToolTipRole, Qt::AccessibleTextRole});
}

void LibraryModel::sort(int column, Qt::SortOrder order) {
  // A column outside the table, such as the -1 Qt uses for no sorting, leaves the present order as
  // it is.
  if (column < 0 || column >= kLibraryColumns) return;
  emit layoutAboutToBeChanged();
  // Column and direction are remembered, not just applied, so that Refilter can sort the same way
  // after a new filter or a reload.
  column_ = static_cast<LibraryColumn>(column);
  descending_ = order == Qt::DescendingOrder;
  SortKeptGames(rows_, column_, descending_);
  emit layoutChanged();
}

// ---- the chart ----

LibraryChart::LibraryChart(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("LibraryChart"));
  setAccessibleName(tr("対局ごとの得点と平均"));
  setMinimumSize(Scaled(320), Scaled(150));
}

// finals_ takes the readable games only, and paintEvent reads finals_ and means_ with the same
// index. RunningMeans therefore has to give one mean for each readable game, in the same order.
// The order of byEnd is the order from left to right.
void LibraryChart::SetGames(const std::vector<const KeptGame*>& byEnd) {
  finals_.clear();
  for (const KeptGame* g : byEnd)
    if (g->Readable()) finals_.push_back(g->Final());
  means_ = RunningMeans(byEnd);
  setAccessibleDescription(Spoken());
  update();
}

QString LibraryChart::Spoken() const {
  // The same sentence serves the screen reader and, when there is nothing to draw, the middle of
  // the empty chart. Past this check both back() calls have an element to return.
  if (finals_.empty()) return tr("グラフに示す対局はありません");
  return tr("%1局の人間の得点を終わった順に示します。最後の対局は%2点、それまでの平均は%3点です")
      .arg(finals_.size())
      .arg(finals_.back())
      .arg(means_.back(), 0, 'f', 1);
}

void LibraryChart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), Qt::white);
  const QFontMetrics fm(font());
  const int text = fm.height();
  // The margins follow the font. With a text height of 16, the top gets 24 for the legend, the
  // bottom 24 for the game numbers and the right 16; the left gets the width of a five-digit
  // negative number and 8 more for the scale.
  const QRect area = rect().adjusted(fm.horizontalAdvance(QStringLiteral("-00000")) + text / 2,
                                     text + text / 2, -text, -text - text / 2);
  p.setPen(QColor(160, 160, 160));
  p.drawRect(area);
  if (finals_.empty() || area.width() < 2 || area.height() < 2) {
    p.setPen(Qt::black);
    p.drawText(area, Qt::AlignCenter, Spoken());
    return;
  }
  // Starting from 0 keeps the zero line within the chart even when every final lies on one side of
  // it.
  int low = 0, high = 0;
  for (const std::int16_t v : finals_) {
    low = std::min<int>(low, v);
    high = std::max<int>(high, v);
  }
  // A narrow range is widened so that small differences do not fill the whole height. Finals of 20
  // and 40 give 0 to 40, which becomes -50 to 90. It also keeps high - low from being 0 when every
  // final is 0, since y divides by it.
  if (high - low < 100) {
    high += 50;
    low -= 50;
  }
  const std::size_t n = finals_.size();
  // The first game stands at the left edge and the last at the right: five games over a width of
  // 400 are 100 apart. A single game goes to the middle, as n - 1 would be a division by zero.
  const auto x = [&](std::size_t i) {
    return n == 1 ? area.center().x()
                  : area.left() + static_cast<double>(area.width()) * static_cast<double>(i) /
                                      static_cast<double>(n - 1);
  };
  // Pixels count downwards while points count upwards, so the share of the range is taken off the
  // bottom edge: low lands at the bottom and high at the top.
  const auto y = [&](double v) {
    return area.bottom() - static_cast<double>(area.height()) * (v - low) / (high - low);
  };
  // The axis at zero and the scale's ends.
  p.setPen(Qt::black);
  p.drawLine(QPointF(area.left(), y(0)), QPointF(area.right(), y(0)));
  const auto label = [&](double at, int value) {
    p.drawText(QRectF(0, at - text / 2.0, area.left() - text / 4.0, text),
               Qt::AlignRight | Qt::AlignVCenter, QString::number(value));
  };
  label(y(0), 0);
  // An end of the scale gets its number only when it lies more than one line of text from the
  // zero, otherwise the two would overlap.
  if (y(high) < y(0) - text) label(y(high), high);
  if (y(low) > y(0) + text) label(y(low), low);
  p.drawText(QRectF(area.left(), area.bottom() + 2, area.width(), text), Qt::AlignLeft,
             tr("1局目"));
  p.drawText(QRectF(area.left(), area.bottom() + 2, area.width(), text), Qt::AlignRight,
             tr("%1局目").arg(n));
  // Each game's final, then the running mean over it.
  const QColor finalColour(70, 110, 200), meanColour(200, 40, 40);
  QPainterPath finals, means;
  for (std::size_t i = 0; i < n; ++i) {
    const QPointF at(x(i), y(finals_[i]));
    const QPointF mean(x(i), y(means_[i]));
    if (i == 0) {
      finals.moveTo(at);
      means.moveTo(mean);
    } else {
      finals.lineTo(at);
      means.lineTo(mean);
    }
  }
  p.setPen(QPen(finalColour, 1));
  p.drawPath(finals);
  // Dots mark the single games while there is room for them; beyond 200 the line alone is drawn.
  if (n <= 200) {
    p.setBrush(finalColour);
    for (std::size_t i = 0; i < n; ++i) p.drawEllipse(QPointF(x(i), y(finals_[i])), 2.5, 2.5);
  }
  p.setPen(QPen(meanColour, 2.5));
  // drawPath fills a path with the current brush, and the dots may have left theirs set. Without
  // this the area along the mean's line would be painted over.
  p.setBrush(Qt::NoBrush);
  p.drawPath(means);
  // Whose line is whose.
  const QString finalName = tr("各対局の得点"), meanName = tr("平均");
  // The legend moves along by two text heights and the name's own width for each entry: one height
  // for the sample line, 0.3 before the name and the remaining 0.7 before the next sample.
  int left = area.left() + text / 2;
  for (const auto& [name, colour] : {std::pair{finalName, finalColour}, {meanName, meanColour}}) {
    p.setPen(QPen(colour, 2.5));
    p.drawLine(QPointF(left, text * 0.75), QPointF(left + text, text * 0.75));
    p.setPen(Qt::black);
    p.drawText(QPointF(left + text * 1.3, fm.ascent() + text * 0.25), name);
    left += text * 2 + fm.horizontalAdvance(name);
  }
}

// The texts within the drawing are looked up at each paint, so a repaint is enough for them. The
// accessible name and description are stored on the widget and have to be set again.
void LibraryChart::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  setAccessibleName(tr("対局ごとの得点と平均"));
  setAccessibleDescription(Spoken());
  update();
}

// ---- the window ----

LibraryWindow::LibraryWindow(QWidget* parent, DataFolder folder)
    : QWidget(parent, Qt::Window), folder_(std::move(folder)) {
  setObjectName(QStringLiteral("LibraryWindow"));
  setWindowIcon(GameIcon());

  // The filter by the opponents' strengths.
  auto* filterRow = new QHBoxLayout;
  for (int opponent = 1; opponent <= 2; ++opponent) {
    auto* caption = new QLabel(this);
    auto* box = new QComboBox(this);
    box->setObjectName(QStringLiteral("StrengthFilter%1").arg(opponent));
    // -1 stands for every strength; OnFilterChanged turns it into no condition. The texts are left
    // empty here and throughout the constructor, as Retranslate fills them in.
    box->addItem(QString(), -1);
    for (const ComStrength s : kFilterStrengths) box->addItem(QString(), static_cast<int>(s));
    caption->setBuddy(box);
    strengthCaptions_[static_cast<std::size_t>(opponent - 1)] = caption;
    filterRow->addWidget(caption);
    filterRow->addWidget(box);
    filterRow->addSpacing(12);
    strengths_[static_cast<std::size_t>(opponent - 1)] = box;
    // Connected only after the items are in. The first item added to an empty box becomes the
    // current one, and the signal would otherwise reach OnFilterChanged before model_ exists.
    connect(box, &QComboBox::currentIndexChanged, this, &LibraryWindow::OnFilterChanged);
  }
  // Practice games are played from another game's table: they are not counted unless asked.
  practice_ = new QCheckBox(this);
  practice_->setObjectName(QStringLiteral("PracticeIncluded"));
  filterRow->addWidget(practice_);
  // Practice games change only the numbers and the chart: the list shows them either way, so the
  // model is not asked to filter again.
  connect(practice_, &QCheckBox::toggled, this, &LibraryWindow::ShowStatistics);
  filterRow->addStretch(1);

  // The order, also from the keyboard: beside the filter, or below it where the screen is narrow.
  auto* sortRow = new QHBoxLayout;
  sortCaption_ = new QLabel(this);
  sortColumn_ = new QComboBox(this);
  sortColumn_->setObjectName(QStringLiteral("SortColumn"));
  // An item's place in this box is the column's number, which lets OnSortChosen and OnSortShown
  // pass the index straight through. Items must not be left out or moved.
  for (int c = 0; c < kLibraryColumns; ++c) sortColumn_->addItem(QString());
  sortCaption_->setBuddy(sortColumn_);
  descending_ = new QCheckBox(this);
  descending_->setObjectName(QStringLiteral("SortDescending"));
  descending_->setChecked(true);
  sortRow->addWidget(sortCaption_);
  sortRow->addWidget(sortColumn_);
  sortRow->addWidget(descending_);
  sortRow->addStretch(1);
  controls_ = new QBoxLayout(QBoxLayout::LeftToRight);
  controls_->addLayout(filterRow);
  controls_->addLayout(sortRow);
  connect(sortColumn_, &QComboBox::currentIndexChanged, this, &LibraryWindow::OnSortChosen);
  connect(descending_, &QCheckBox::toggled, this, &LibraryWindow::OnSortChosen);

  // The statistics over the listed games.
  auto* stats = new QGridLayout;
  for (int row = 0; row < 6; ++row) {
    auto* caption = new QLabel(this);
    auto* value = new QLabel(this);
    value->setObjectName(QStringLiteral("Statistic%1").arg(row));
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long value wraps where the window is narrow rather than widening it past the screen.
    value->setWordWrap(true);
    caption->setBuddy(value);
    stats->addWidget(caption, row, 0, Qt::AlignRight);
    stats->addWidget(value, row, 1);
    captions_[static_cast<std::size_t>(row)] = caption;
    values_[static_cast<std::size_t>(row)] = value;
  }
  stats->setColumnStretch(1, 1);
  chart_ = new LibraryChart(this);
  auto* top = new QHBoxLayout;
  top->addLayout(stats, 2);
  top->addWidget(chart_, 3);

  model_ = new LibraryModel(this);
  list_ = new QTableView(this);
  list_->setObjectName(QStringLiteral("LibraryList"));
  // The header is replaced before anything is set on it, because settings made on the table's
  // first header would be lost with it.
  list_->setHorizontalHeader(new ColumnHeader(list_));
  list_->setModel(model_);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab moves on to the next control instead of walking through the cells; the arrow keys still
  // move within the list.
  list_->setTabKeyNavigation(false);
  list_->setWordWrap(false);
  list_->verticalHeader()->hide();
  list_->horizontalHeader()->setSectionsClickable(true);
  // The columns' widths are measured on the first rows only, however long the list.
  list_->horizontalHeader()->setResizeContentsPrecision(100);
  list_->setSortingEnabled(true);
  list_->sortByColumn(static_cast<int>(LibraryColumn::Ended), Qt::DescendingOrder);
  connect(list_->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
          &LibraryWindow::OnSortShown);
  // Raised by Enter or a double click. The window opens nothing itself: it passes on the path of
  // the game's file and leaves the rest to whoever is connected to GameOpened.
  connect(list_, &QTableView::activated, this, [this](const QModelIndex& index) {
    if (const KeptGame* g = model_->GameAt(index.row()))
      emit GameOpened(QString::fromStdString(folder_.KeptGameFile(*g).string()));
  });

  note_ = new QLabel(this);
  note_->setObjectName(QStringLiteral("LibraryNote"));
  note_->setWordWrap(true);
  note_->hide();

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(controls_);
  layout->addLayout(top);
  layout->addWidget(list_, 1);
  layout->addWidget(note_);
  setTabOrder(strengths_[0], strengths_[1]);
  setTabOrder(strengths_[1], practice_);
  setTabOrder(practice_, sortColumn_);
  setTabOrder(sortColumn_, descending_);
  setTabOrder(descending_, list_);
  // Every widget named in Retranslate must exist by now, and the words must be in place before the
  // layout's minimum width is measured below.
  Retranslate();

  SizeFreeWindow(this, 1000, 640, this);
  // The titles of the columns and the rows in the list's own size, and room between the parts
  // at the display scale.
  list_->horizontalHeader()->setFont(font());
  list_->verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() * 3 / 2);
  // Where the list is too narrow for every column, the rules changed give up room first, then
  // the marks, the strengths, the place and the time; their cells' tooltips hold the whole words.
  const auto column = [](LibraryColumn c) { return static_cast<int>(c); };
  fit_ = new ColumnFit(list_, {{column(LibraryColumn::Rules)},
                               {column(LibraryColumn::Marks)},
                               {column(LibraryColumn::Strength1), column(LibraryColumn::Strength2)},
                               {column(LibraryColumn::Place)},
                               {column(LibraryColumn::Ended)}});
  layout->setContentsMargins(Scaled(10), Scaled(10), Scaled(10), Scaled(10));
  layout->setSpacing(Scaled(8));
  // With 800 pixels available, room is 784. If the controls need more in one line, the order goes
  // below the filter, and invalidate discards the width measured for the old arrangement. Only
  // then is the window narrowed to room.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const int room = screen->availableGeometry().width() - 16;
    if (layout->minimumSize().width() > room) {
      controls_->setDirection(QBoxLayout::TopToBottom);
      layout->invalidate();
    }
    if (width() > room) resize(room, height());
  }
  // Comes last because it uses the model, the note, fit_ and the chart. It also gives the
  // statistics their first values.
  Reload();
  list_->setFocus();
}

void LibraryWindow::Reload() {
  GameLibrary library = folder_.ReadGameLibrary();
  // Read before the library is moved into the model, after which the local one may no longer be
  // looked at. A failed write of the index is only noted below the list; the games themselves are
  // shown as usual.
  const bool unwritten = !library.IndexStatus.ok;
  model_->SetLibrary(std::move(library));
  note_->setVisible(unwritten);
  if (fit_) fit_->Fit();
  ShowStatistics();
  // The model's reset clears the view's current row, so the first row is chosen to give the
  // keyboard a place to start. An empty list is left without one.
  if (model_->rowCount() > 0 && !list_->currentIndex().isValid())
    list_->setCurrentIndex(model_->index(0, 0));
}

void LibraryWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The check for model_ covers events that arrive while the constructor is still at work.
  // ShowStatistics is needed as well as Retranslate, since the values are finished sentences in
  // the old language.
  if (event->type() != QEvent::LanguageChange || !model_) return;
  Retranslate();
  // The columns measured in the new words, the last one reaching the list's edge again.
  if (fit_) fit_->Fit();
  ShowStatistics();
}

// Only words change: the filter, the order, the row chosen and the list's scroll stay.
void LibraryWindow::Retranslate() {
  setWindowTitle(tr("対局の一覧"));
  for (int opponent = 1; opponent <= 2; ++opponent) {
    const QString name = QString::fromStdString(SaidPlayerName(opponent));
    const auto i = static_cast<std::size_t>(opponent - 1);
    strengthCaptions_[i]->setText(tr("%1の強さ：").arg(name));
    QComboBox* box = strengths_[i];
    box->setAccessibleName(tr("%1の強さで絞り込む").arg(name));
    box->setItemText(0, tr("すべて"));
    // The strengths sit one place further down than in kFilterStrengths because the first item is
    // the one for all. Setting an item's text changes neither the choice nor its data, so no
    // filtering is set off.
    for (std::size_t s = 0; s < kFilterStrengths.size(); ++s)
      box->setItemText(static_cast<int>(s) + 1, StrengthName(kFilterStrengths[s]));
  }
  practice_->setText(tr("練習も含める"));
  practice_->setAccessibleName(tr("練習の対局も統計に含める"));
  sortCaption_->setText(tr("並べ替え："));
  sortColumn_->setAccessibleName(tr("並べ替える列"));
  for (int c = 0; c < kLibraryColumns; ++c)
    sortColumn_->setItemText(c, LibraryModel::ColumnTitle(static_cast<LibraryColumn>(c)));
  descending_->setText(tr("降順"));
  descending_->setAccessibleName(tr("大きい順・新しい順に並べる"));
  for (int row = 0; row < 6; ++row) {
    const QString caption = StatisticCaption(row);
    captions_[static_cast<std::size_t>(row)]->setText(caption + tr("："));
    values_[static_cast<std::size_t>(row)]->setAccessibleName(caption);
  }
  list_->setAccessibleName(tr("対局の一覧"));
  list_->setAccessibleDescription(tr("対局を選んで Enter キーかダブルクリックで開きます"));
  note_->setText(tr("一覧の索引を書けないため、開くたびにすべての対局を読み直します。"));
  model_->Retranslate();
}

// Serves both boxes and reads both each time, so the two conditions hold together: a game has to
// match each strength that is chosen.
void LibraryWindow::OnFilterChanged() {
  LibraryFilter filter;
  const auto chosen = [](QComboBox* box) -> std::optional<ComStrength> {
    const int v = box->currentData().toInt();
    if (v < 0) return std::nullopt;
    return static_cast<ComStrength>(v);
  };
  filter.Strength1 = chosen(strengths_[0]);
  filter.Strength2 = chosen(strengths_[1]);
  // The reset drops the current row, so the first of the newly listed games is chosen below.
  model_->SetFilter(filter);
  ShowStatistics();
  if (model_->rowCount() > 0) list_->setCurrentIndex(model_->index(0, 0));
}

void LibraryWindow::OnSortChosen() {
  // Goes through the view rather than the model, so that the arrow in the column's title moves
  // too. The view calls LibraryModel::sort, and the header's signal then brings OnSortShown.
  list_->sortByColumn(sortColumn_->currentIndex(),
                      descending_->isChecked() ? Qt::DescendingOrder : Qt::AscendingOrder);
}

// A click on a column's title sorts by it: the choices below follow.
void LibraryWindow::OnSortShown(int column, Qt::SortOrder order) {
  // Both controls are silenced while they are set. Otherwise the new column would call
  // OnSortChosen at once, with the direction still the old one, and sort the list again the wrong
  // way.
  const QSignalBlocker a(sortColumn_), b(descending_);
  sortColumn_->setCurrentIndex(column);
  descending_->setChecked(order == Qt::DescendingOrder);
}

void LibraryWindow::ShowStatistics() {
  std::vector<const KeptGame*> counted;
  counted.reserve(model_->ByEnd().size());
  int practices = 0;
  // Walks the games in byEnd_'s order, whatever order the table shows, because the running mean
  // depends on it. Of 10 listed games with 2 practice games and 1 unreadable file, counted gets 8,
  // and the 2 and the 1 are mentioned beside the number of games.
  for (const KeptGame* g : model_->ByEnd()) {
    // Practice is looked at only for a readable game; an unreadable one stays in counted so that
    // it can be reported below.
    if (g->Readable() && g->Practice && !practice_->isChecked())
      ++practices;
    else
      counted.push_back(g);
  }
  const LibraryStatistics s = StatisticsOf(counted);
  int unreadable = 0;
  for (const KeptGame* g : counted) unreadable += g->Readable() ? 0 : 1;
  QString games = tr("%1局").arg(s.Games);
  if (unreadable > 0) games += tr("（読めないファイル %1）").arg(unreadable);
  if (practices > 0) games += tr("（練習 %1局を除く）").arg(practices);
  values_[0]->setText(games);
  // Without games there is no mean, share or extreme to show, so those rows say so in words
  // instead of showing a misleading 0.
  const bool any = s.Games > 0;
  values_[1]->setText(
      any ? tr("%1点（標準偏差 %2点）").arg(s.MeanFinal, 0, 'f', 1).arg(s.SpreadFinal, 0, 'f', 1)
          : tr("なし"));
  // FirstShare is a fraction: 0.375 is shown as 37.5%.
  values_[2]->setText(any ? tr("%1%").arg(100.0 * s.FirstShare, 0, 'f', 1) : tr("なし"));
  values_[3]->setText(any ? Points(s.BestFinal) : tr("なし"));
  values_[4]->setText(any ? Points(s.WorstFinal) : tr("なし"));
  // Tested apart from the number of games, because games can be listed in which no dekiyaku was
  // made; a negative MostMade says so and must not reach YakuCaption.
  values_[5]->setText(s.MostMade < 0
                          ? tr("なし")
                          : tr("%1（%2か月）").arg(YakuCaption(s.MostMade)).arg(s.MostMadeMonths));
  for (QLabel* value : values_) value->setAccessibleDescription(value->text());
  // The chart gets the same games as the numbers, so leaving out practice games changes both
  // alike.
  chart_->SetGames(counted);
}

}  // namespace yamagara
