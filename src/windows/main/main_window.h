// The main window: the game table, the menus and their commands, and the close request.
#pragma once

#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <array>
#include <memory>

#include "flow/data_folder.h"
#include "flow/game.h"
#include "flow/random.h"
#include "model/table_state.h"
#include "windows/main/display_scale.h"
#include "windows/table/table_widget.h"

namespace yamagara {

class GameGuide;
class QtTableView;
class ReplayWindow;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // The window is made hidden; LayoutMainWindow places everything and shows it. Shuffles and draws
  // come from the clock unless another source is given.
  MainWindow(DataFolder folder, double displaySpeed, bool savedGamePresent,
             std::unique_ptr<Random> random = nullptr);
  ~MainWindow() override;

  // Lays the window out at the remembered display scale, or with none remembered at the
  // largest that fits the screen (a remembered one too large for it is lowered), and shows it.
  void LayoutMainWindow();

  // 表示の大きさ: lays the window and everything on it out again at `percent`, keeping what the
  // table shows and the window on the screen. ChooseDisplayScale also remembers it.
  void SetDisplayScale(int percent);
  void ChooseDisplayScale(int percent);
  int DisplayScalePercent() const { return scalePercent_; }
  // Whether the whole window, its frame included, fits the screen at `percent`.
  bool FitsScreenAt(int percent) const;
  QMenu* DisplayScaleMenu() const { return mnuScale_; }
  QMenu* LanguageMenu() const { return mnuLanguage_; }

  const DataFolder& Folder() const { return folder_; }
  Game& TheGame() { return *game_; }
  const Game& TheGame() const { return *game_; }
  GameGuide& Guide() { return *guide_; }
  QtTableView& View() { return *view_; }
  TableWidget* Table() const { return table_; }
  QMenu* GameMenu() const { return mnuGame_; }
  QAction* ResumeItem() const { return mnuGameItem_[1]; }

  // Whether the table and the menus take input. The window itself stays enabled, so that the
  // result windows it owns keep taking theirs.
  void EnableInput(bool enabled);
  bool InputEnabled() const;
  void EnableGameMenu(bool enabled);
  void EnableResumeItem(bool enabled);

  // ---- the menu commands ----
  void NewGameCommand();
  void ResumeGameCommand();
  void ExitCommand();
  void RuleSettingsCommand();
  void RecordRoomCommand();
  void DisplaySpeedCommand();
  void VersionCommand();
  // 振り返り…: a kept game chosen in the games folder, shown in the replay window.
  void ReplayCommand();
  QAction* ReplayItem() const { return mnuReplay_; }
  // The replay window while it is open (null otherwise).
  ReplayWindow* ReplayWindowShown() const;

 public slots:
  // The kept game in `file` in the replay window, opened (and brought up) for it; false, with
  // the player told why, when the file is not a whole game.
  bool OpenReplay(const QString& file);

 signals:
  // The program is to end now (the exit command or an accepted close request).
  void ProgramEnded();
  // The window was laid out at another display scale.
  void DisplayScaleChanged(int percent);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  void BuildKeys();
  void BuildScaleMenu();
  void BuildLanguageMenu();
  void RetranslateMenus();
  void CheckScaleItem();
  void OfferFittingScales();
  void StepDisplayScale(int direction);
  void ScaleMenuFonts();
  void KeepOnScreen();
  void FitFrameToScreen();
  // The question asked before leaving a game in progress. Gives true when the program may end:
  // "はい" and the game saved, or "いいえ". A failed save is reported and the program stays.
  bool AskToLeaveGame();
  // The same for a practice game, which is never saved: true when the player leaves it.
  bool AskToLeavePractice();
  void EndProgram();

  DataFolder folder_;
  bool ending_ = false;

  TableWidget* table_ = nullptr;

  QMenu* mnuGame_ = nullptr;
  QMenu* mnuOption_ = nullptr;
  QAction* mnuVersion_ = nullptr;
  std::array<QAction*, 4> mnuGameItem_{};
  std::array<QAction*, 4> mnuOptionItem_{};
  QMenu* mnuScale_ = nullptr;
  QMenu* mnuLanguage_ = nullptr;
  std::array<QAction*, 3> mnuLanguageItem_{};
  std::array<QAction*, kDisplayScaleSteps.size()> mnuScaleItem_{};
  int scalePercent_ = 100;
  bool fittingFrame_ = false;
  QRect fittedFrame_;
  QFont barFont_;
  QFont menuFont_;

  std::unique_ptr<Random> random_;
  std::unique_ptr<QtTableView> view_;
  std::unique_ptr<Game> game_;
  GameGuide* guide_ = nullptr;  // owned by the window
  QAction* mnuReplay_ = nullptr;
  QPointer<ReplayWindow> replay_;
};

}  // namespace yamagara
