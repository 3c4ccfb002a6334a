// The sheet of the 48 cards the table copies its card images from, at the screen's scale.
#pragma once

#include <QPixmap>
#include <QRect>

#include "model/cards.h"

namespace yamagara {

class CardSheet {
 public:
  // Loads ":/cards.png" and, for high-density screens, ":/cards@2x.png". A missing sheet leaves
  // the sheet empty; cards are then drawn as plain white cards with their month written on them.
  CardSheet();

  bool IsLoaded() const { return !normal_.isNull(); }

  // Draws the card into `target` (logical pixels of the painter's device).
  void Draw(class QPainter& painter, FudaNo fuda, const QRect& target) const;

  const QPixmap& Normal() const { return normal_; }

 private:
  QPixmap normal_;
  QPixmap doubled_;
};

// Makes the pictures built into the game (sheets, mark, icons) available; the game's library is
// linked statically, so nothing would otherwise pull them in. Safe to call more than once.
void LoadGameResources();

// The process's one sheet, loaded on first use.
const CardSheet& TheCardSheet();

}  // namespace yamagara
