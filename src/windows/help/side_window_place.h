// Where a window beside the table opens (遊び方, 役の進み, 対局の記録): beside the main window
// where the screen has room for it, otherwise over the part of the table the player needs least;
// then wherever the player last left it, at the size they gave it. Escape and Ctrl+W close it.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <vector>

namespace yamagara {

// A part of the table and how much the player needs to see it while playing: a higher weight,
// more.
struct BusyPart {
  QRect Area;
  int Weight = 1;
};

// The table's parts in its designed pixels: the field and the stock, the turn line and the
// human's hand and captured cards weigh most; the computers' face-down hands least.
std::vector<BusyPart> TableBusyParts();

// The top-left corner for a window whose frame is `frame` big: beside `mainFrame` where it fits
// whole on `screen` clear of the windows already standing there (`taken`), to the right, to the
// left, below, above, in that order, level with the main window or else just past one of the
// taken; else over `mainFrame` where it hides the least of `busy` (given on the same
// coordinates), kept on `screen` either way.
QPoint SideWindowPlace(const QRect& mainFrame, QSize frame, const QRect& screen,
                       const std::vector<BusyPart>& busy, const std::vector<QRect>& taken = {});

// Whether a window kept at `place` (frame's corner and client size) can be shown there again on
// `screen`: enough of it on the screen to take hold of, no larger than the screen.
bool KeptPlaceUsable(const QRect& place, const QRect& screen);

// Makes `window`, a top-level window owned by the main window, one that stands beside the
// table: it opens where SideWindowPlace says (or where it was last left, kept under
// `settingsKey` in the settings file), keeps its place and size there, and closes with Escape
// and Ctrl+W.
void KeepBesideTable(QWidget* window, const char* settingsKey);

}  // namespace yamagara
