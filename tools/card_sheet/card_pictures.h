// The pictures of the deck, the dealer mark and the game icon, written as SVG documents.
#pragma once

#include <string>

namespace yamagara::art {

// Card faces are drawn on a 120 x 160 canvas: twice the 60 x 80 of the sheet, so one unit is
// half a pixel on the ordinary sheet and one pixel on the sharp one.
inline constexpr double kCardWidth = 120;
inline constexpr double kCardHeight = 160;

// The SVG document of card n (0 to 47): month n / 4 + 1, place n mod 4.
std::string CardSvg(int fudaNo);

// The dealer mark: a brush-written 親, black on white, drawn on a 62 x 66 canvas.
inline constexpr double kMarkWidth = 62;
inline constexpr double kMarkHeight = 66;
std::string DealerMarkSvg();

// The game icon, the varied tit (ヤマガラ) on a branch, on a 256 x 256 canvas.
inline constexpr double kIconSize = 256;
std::string IconSvg();

}  // namespace yamagara::art
