// The dealer draw window: four face-down cards, one pick from the human, the names of who took
// which card.
#pragma once

#include <QLabel>
#include <array>
#include <string_view>

#include "model/cards.h"
#include "windows/shared/window_layout.h"
#include "windows/table/picture_box.h"

namespace yamagara {

class OyaKime : public GameDialog {
  Q_OBJECT

 public:
  explicit OyaKime(QWidget* parent);

  // The human takes card `index`, as a click on it does; from then on the cards take no pick.
  void Pick(int index);
  void DisableFudas();
  void ShowFuda(int index, FudaNo card);
  void SetPlayer(int index, std::string_view name);

  PictureBox* Fuda(int index) const { return fuda_[index]; }

 protected:
  // The focus starts on the first card; the arrows move it over the four.
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 signals:
  void FudaPicked(int index);

 private:
  QLabel* promptLabel_ = nullptr;
  std::array<PictureBox*, 4> fuda_{};
  std::array<QLabel*, 4> player_{};
};

}  // namespace yamagara
