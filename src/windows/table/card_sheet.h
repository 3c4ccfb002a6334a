// The 48 cards the table copies its card images from, sharp at every display scale and screen.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <map>
#include <utility>

#include "model/cards.h"

namespace yamagara {

// The card sheet's geometry, in pixels at 100 %.
struct SheetRect {
  int x;
  int y;
  int width;
  int height;
};

inline constexpr int kFudaWidth = 60;
inline constexpr int kFudaHeight = 80;
inline constexpr int kSheetWidth = 720;
inline constexpr int kSheetHeight = 320;

// Card n on the sheet: 12 columns (months) by 4 rows (places).
constexpr SheetRect SheetRectOf(FudaNo f) {
  assert(IsFuda(f));
  return {kFudaWidth * (f / 4), kFudaHeight * (f % 4), kFudaWidth, kFudaHeight};
}

class CardSheet {
 public:
  // Loads ":/cards.png" and, where the cards have no vector pictures, ":/cards@2x.png". A missing
  // sheet leaves the sheet empty; cards are then drawn as plain white cards with their month
  // written on them.
  CardSheet();

  bool IsLoaded() const { return !normal_.isNull(); }

  // Draws the card into `target` (logical pixels of the painter, whose transform may scale
  // them). At one device pixel per designed pixel the card comes from the sheet as it is; at any
  // other density it is drawn from the card's vector picture at the device pixels it covers.
  void Draw(class QPainter& painter, FudaNo fuda, const QRect& target) const;

  const QPixmap& Normal() const { return normal_; }

  // The card's vector picture drawn at exactly `pixels`, kept until Forget(); a null image when
  // the card has no vector picture.
  QImage Rendered(FudaNo fuda, QSize pixels) const;
  // Lets go of every picture drawn for a former display scale.
  void Forget() const { rendered_.clear(); }
  std::size_t RenderedCount() const { return rendered_.size(); }

 private:
  bool DrawRendered(class QPainter& painter, FudaNo fuda, const QRect& target) const;

  QPixmap normal_;
  QPixmap doubled_;
  mutable std::map<std::pair<int, std::pair<int, int>>, QImage> rendered_;
};

// Makes the pictures built into the game (sheets, mark, icons) available; the game's library is
// linked statically, so nothing would otherwise pull them in. Safe to call more than once.
void LoadGameResources();

// The process's one sheet, loaded on first use.
const CardSheet& TheCardSheet();

// The process's sheet lets go of the pictures drawn for a former display scale, if it was made.
void ForgetRenderedCards();

// Where the vector picture of card n lies among the game's resources.
QString CardPicturePath(FudaNo fuda);

}  // namespace yamagara
