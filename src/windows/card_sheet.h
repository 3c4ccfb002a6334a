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

// The process's one sheet, loaded on first use.
const CardSheet& TheCardSheet();

}  // namespace yamagara
