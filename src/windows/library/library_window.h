// 対局の一覧: every game kept in the data folder's games/, with statistics over the games listed,
// a filter by the opponents' strengths and a chart of the finals game by game. A game is opened
// from the list by a double click or Enter.
#pragma once

#include <QAbstractTableModel>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTableView>
#include <QWidget>
#include <array>
#include <vector>

#include "files/game_library.h"
#include "flow/data_folder.h"

namespace yamagara {

// The listed games, one row each, in the order the list is sorted by.
class LibraryModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit LibraryModel(QObject* parent);

  // A new library, shown through the filter in the current order.
  void SetLibrary(GameLibrary library);
  void SetFilter(const LibraryFilter& filter);
  const LibraryFilter& Filter() const { return filter_; }
  const GameLibrary& Library() const { return library_; }
  // The shown games in the order of their end, for the statistics and the chart.
  const std::vector<const KeptGame*>& ByEnd() const { return byEnd_; }
  const KeptGame* GameAt(int row) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  void sort(int column, Qt::SortOrder order) override;

  // Every title and cell is said again in the language spoken now; the rows and their order stay.
  void Retranslate();

  // What a cell says, for the list and for a screen reader.
  static QString CellText(const KeptGame& game, LibraryColumn column);
  static QString ColumnTitle(LibraryColumn column);
  // The title above the column, shorter than ColumnTitle where that is long.
  static QString ColumnHeader(LibraryColumn column);

 private:
  void Refilter();

  GameLibrary library_;
  LibraryFilter filter_;
  std::vector<const KeptGame*> byEnd_;
  std::vector<const KeptGame*> rows_;
  LibraryColumn column_ = LibraryColumn::Ended;
  bool descending_ = true;
};

// The human's final of each game listed, in the order the games ended, with their running mean.
class LibraryChart : public QWidget {
  Q_OBJECT

 public:
  explicit LibraryChart(QWidget* parent);
  void SetGames(const std::vector<const KeptGame*>& byEnd);
  // What the chart shows, in words.
  QString Spoken() const;
  const std::vector<double>& Means() const { return means_; }

 protected:
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<std::int16_t> finals_;
  std::vector<double> means_;
};

class ColumnFit;

class LibraryWindow : public QWidget {
  Q_OBJECT

 public:
  // Lists the games kept in the folder's games/ at once.
  LibraryWindow(QWidget* parent, DataFolder folder);

  // Reads the folder again: the games kept since, and those gone.
  void Reload();

  QTableView* List() const { return list_; }
  LibraryModel* Model() const { return model_; }
  LibraryChart* Chart() const { return chart_; }
  QComboBox* StrengthFilter(int opponent) const { return strengths_[opponent - 1]; }
  QComboBox* SortColumn() const { return sortColumn_; }
  QCheckBox* SortDescending() const { return descending_; }
  // Practice games are listed but counted in the statistics and the chart only when ticked.
  QCheckBox* PracticeIncluded() const { return practice_; }
  // The statistics' values: 対局数, 平均得点, 一位の割合, 最高得点, 最低得点, 最も多く作った役.
  QLabel* StatisticValue(int row) const { return values_[row]; }
  QLabel* Note() const { return note_; }

 signals:
  // A game of the list is to be opened: the path of its file.
  void GameOpened(const QString& path);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // Every text the window shows, in the language spoken now.
  void Retranslate();
  void OnFilterChanged();
  void OnSortChosen();
  void OnSortShown(int column, Qt::SortOrder order);
  void ShowStatistics();

  DataFolder folder_;
  LibraryModel* model_ = nullptr;
  QTableView* list_;
  LibraryChart* chart_;
  std::array<QLabel*, 2> strengthCaptions_{};
  std::array<QComboBox*, 2> strengths_{};
  QLabel* sortCaption_;
  QComboBox* sortColumn_;
  QCheckBox* descending_;
  QCheckBox* practice_;
  std::array<QLabel*, 6> captions_{};
  std::array<QLabel*, 6> values_{};
  QLabel* note_;
  QBoxLayout* controls_;
  ColumnFit* fit_ = nullptr;
};

}  // namespace yamagara
