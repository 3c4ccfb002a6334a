// The main window: the game table with its cards, captured panels, dealer marks, names, month
// display and score line, the three menus, and the close request.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <array>
#include <filesystem>
#include <memory>

#include "flow/game.h"
#include "flow/random.h"
#include "model/table_state.h"
#include "windows/picture_box.h"

namespace yamagara {

class GameGuide;
class QtTableView;

class Form1 : public QMainWindow {
  Q_OBJECT

 public:
  // The window is made hidden; LayoutForm1 places everything and shows it. Shuffles and draws
  // come from the clock unless another source is given.
  Form1(std::filesystem::path appPath, double displaySpeed, bool savedGamePresent,
        std::unique_ptr<Random> random = nullptr);
  ~Form1() override;

  void LayoutForm1();

  Game& TheGame() { return *game_; }
  const Game& TheGame() const { return *game_; }
  GameGuide& Guide() { return *guide_; }
  QtTableView& View() { return *view_; }
  double DisplaySpeed() const { return displaySpeed_; }

  // ---- the controls, for the table view ----
  PictureBox* MyTefudas(int i) const { return myTefudas_[i]; }
  PictureBox* ComTefudas(int player, int i) const {
    return player == 1 ? com1Tefudas_[i] : com2Tefudas_[i];
  }
  PictureBox* Bafuda(int i) const { return bafuda_[i]; }
  PictureBox* Yamafuda() const { return yamafuda_; }
  PictureBox* ToriFudas(int p) const { return toriFudas_[p]; }
  PictureBox* OyaMark(int p) const { return oyaMark_[p]; }
  QLabel* TukiHyouzi() const { return tukiHyouzi_; }
  QLabel* ProgressResult() const { return progressResult_; }
  QMenu* GameMenu() const { return mnuGame_; }
  QAction* ResumeItem() const { return mnuGameItem_[1]; }
  QWidget* Table() const { return table_; }

  // Whether the table and the menus take input. The window itself stays enabled, so that the
  // result windows it owns keep taking theirs.
  void EnableInput(bool enabled);
  bool InputEnabled() const;

  // ---- the menu commands ----
  void NewGameCommand();
  void ResumeGameCommand();
  void ExitCommand();
  void RuleSettingsCommand();
  void RecordRoomCommand();
  void DisplaySpeedCommand();
  void VersionCommand();

 signals:
  // The program is to end now (the exit command or an accepted close request).
  void ProgramEnded();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  // The question asked before leaving a game in progress. Gives true when the program may end:
  // "はい" and the game saved, or "いいえ". A failed save is reported and the program stays.
  bool AskToLeaveGame();
  void EndProgram();

  std::filesystem::path appPath_;
  double displaySpeed_;
  bool ending_ = false;

  QWidget* table_ = nullptr;
  std::array<PictureBox*, kTefudaSlots> myTefudas_{};
  std::array<PictureBox*, kTefudaSlots> com1Tefudas_{};
  std::array<PictureBox*, kTefudaSlots> com2Tefudas_{};
  std::array<PictureBox*, kBafudaSlots> bafuda_{};
  PictureBox* yamafuda_ = nullptr;
  std::array<PictureBox*, kPlayerCount> toriFudas_{};
  std::array<PictureBox*, kPlayerCount> oyaMark_{};
  std::array<QLabel*, kPlayerCount> playerName_{};
  QLabel* tukiHyouzi_ = nullptr;
  QLabel* progressResult_ = nullptr;

  QMenu* mnuGame_ = nullptr;
  QMenu* mnuOption_ = nullptr;
  QAction* mnuVersion_ = nullptr;
  std::array<QAction*, 4> mnuGameItem_{};
  std::array<QAction*, 4> mnuOptionItem_{};

  std::unique_ptr<Random> random_;
  std::unique_ptr<QtTableView> view_;
  std::unique_ptr<Game> game_;
  GameGuide* guide_ = nullptr;  // owned by the window
};

// The window's background, RGB 255, 224, 192.
inline constexpr std::uint32_t kTableColor = 12640511;

// Where the cards of a captured panel lie: x, y of slot k of each pile.
struct PanelPlace {
  int x;
  int y;
};
PanelPlace HikariPlace(int k);
PanelPlace TanePlace(int k);
PanelPlace TanzakuPlace(int k);
PanelPlace KasuPlace(int k);

}  // namespace yamagara
