// The game result window "このゲームの結果": the three players ranked by their final totals.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <array>

#include "flow/table_view.h"
#include "windows/window_layout.h"

namespace yamagara {

class GameResult : public GameDialog {
  Q_OBJECT

 public:
  explicit GameResult(QWidget* parent);

  void Fill(const GameResultRows& rows);

  // Modal until "O.K." or "記録室を見る".
  GameResultChoice Run();

 private:
  std::array<QLabel*, 3> label1_{};
  std::array<QLabel*, 3> player_{};
  std::array<QLabel*, 3> score_{};
  QPushButton* command1_ = nullptr;
  QPushButton* command2_ = nullptr;
  GameResultChoice choice_ = GameResultChoice::Ok;
};

}  // namespace yamagara
