// The game result window "このゲームの結果": the three players ranked by their final totals.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <array>

#include "flow/table_view.h"
#include "windows/shared/window_layout.h"

namespace yamagara {

class GameResult : public GameDialog {
  Q_OBJECT

 public:
  explicit GameResult(QWidget* parent);

  void Fill(const GameResultRows& rows);

  // Modal until "O.K." or "記録室を見る".
  GameResultChoice Run();

  // A third button, "振り返る", for a game that was kept: it closes the window as "O.K." does,
  // and ReplayChosen then says so. The window grows by a row to hold it.
  void OfferReplay();
  bool ReplayChosen() const { return replayChosen_; }
  QPushButton* ReplayButton() const { return replayButton_; }

 private:
  // Object names as designed: Label1_0.., Player0.., Score0.., Command1, Command2.
  std::array<QLabel*, 3> placings_{};
  std::array<QLabel*, 3> playerNames_{};
  std::array<QLabel*, 3> scores_{};
  QPushButton* okButton_ = nullptr;
  QPushButton* recordRoomButton_ = nullptr;
  QPushButton* replayButton_ = nullptr;
  GameResultChoice choice_ = GameResultChoice::Ok;
  bool replayChosen_ = false;
};

}  // namespace yamagara
