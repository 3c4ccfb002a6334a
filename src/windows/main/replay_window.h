// 振り返り: a kept game shown step by step on a table drawn as the game draws it, beside the list
// of its deals, half turns and results in the play log's words. The arrows step through it (one
// half turn, one month), Home and End go to its ends, a click on a line goes there; a switch
// turns the computer players' hands face up, and ここから打ち直す plays on from the human's choice
// shown as a practice game in the main window.
#pragma once

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QTabWidget>
#include <QWidget>
#include <memory>

#include "flow/kept_game.h"
#include "model/table_state.h"

namespace yamagara {

class MainWindow;
class QtTableView;
class TableWidget;
class VerdictPanel;

class ReplayWindow : public QWidget {
  Q_OBJECT

 public:
  explicit ReplayWindow(MainWindow& form);
  ~ReplayWindow() override;

  // The game kept in `file`, shown from its start. A file that is not one whole game by the
  // game's rules is refused with its first bad line, and what was shown before stays as it was.
  bool Open(const QString& file);

  // The step shown, 0 .. Kept().Steps.size() - 1, and a jump to another.
  int Step() const { return step_; }
  void ShowStep(int step);
  const ReplayedGame& Kept() const { return kept_; }
  const QString& File() const { return file_; }

  // The page beside the list that holds 名人's verdict on the game shown, worked out as the game
  // opens (at once from its cache on a second opening). A choice clicked there shows the table
  // before it; a step before one of the human's choices selects that choice there.
  QWidget* VerdictArea() const { return verdictArea_; }
  VerdictPanel* Verdict() const { return verdict_; }

  // The step showing the table before the choice of log line `line` (as the verdict numbers
  // lines, from 1), or -1; and the verdict's first choice made from the table of step `step`,
  // or -1.
  int StepOfChoiceLine(std::int64_t line) const;
  int ChoiceAtStep(int step) const;

  // Lays the window out again at the display scale of the moment, keeping the step shown.
  void Layout();

  // ---- for tests ----
  TableWidget* Table() const { return table_; }
  QListWidget* Lines() const { return lines_; }
  QCheckBox* FaceUpSwitch() const { return faceUp_; }
  QTabWidget* SideTabs() const { return tabs_; }
  QPushButton* PlayOnButton() const { return playOn_; }

 public slots:
  // ここから打ち直す at the step shown.
  void PlayOnFromHere();

 signals:
  // Step `step` of the game opened is shown (after an Open, a key, a click on a line).
  void StepShown(int step);

 protected:
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Every text the window shows, in the language spoken now; the game's lines are said again
  // from its log when they were said in another.
  void Retranslate();
  void ShowTitle();
  bool StepByKey(int key);
  void Draw();
  void SelectChoiceShown();

  MainWindow& form_;
  TableWidget* table_ = nullptr;
  std::unique_ptr<QtTableView> view_;
  QLabel* title_ = nullptr;
  QListWidget* lines_ = nullptr;
  QCheckBox* faceUp_ = nullptr;
  QPushButton* playOn_ = nullptr;
  QWidget* verdictArea_ = nullptr;
  QTabWidget* tabs_ = nullptr;  // the list and the verdict
  VerdictPanel* verdict_ = nullptr;
  QWidget* side_ = nullptr;  // the list and the verdict area
  QBoxLayout* sideLayout_ = nullptr;
  QGridLayout* grid_ = nullptr;
  ReplayedGame kept_;
  QString file_;
  QString verdictFile_;    // the game the verdict was asked for
  QString wordsLanguage_;  // the language the game's lines are said in
  TableState shown_ = ClearedTable();
  int step_ = 0;
};

}  // namespace yamagara
