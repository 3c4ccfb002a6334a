// 表示の大きさ: the sizes the main window can be shown at, and which of them fit a screen.
#pragma once

#include <QRect>
#include <QSize>
#include <array>
#include <functional>

namespace yamagara {

// The steps in percent, smallest first; 100 is the table as designed.
inline constexpr std::array<int, 9> kDisplayScaleSteps = {75, 80, 90, 100, 110, 125, 150, 175, 200};
inline constexpr int kSmallestScale = kDisplayScaleSteps.front();
inline constexpr int kLargestScale = kDisplayScaleSteps.back();

bool IsDisplayScaleStep(int percent);

// The step one above (direction 1) or below (-1) `percent`; `percent` itself at either end.
int NextDisplayScaleStep(int percent, int direction);

// The largest step no larger than `upTo` at which a window of `outerAt(step)` fits in `area`;
// 0 when none does.
int LargestFittingStep(const std::function<QSize(int)>& outerAt, QSize area,
                       int upTo = kLargestScale);

// The main window's size at a step, as it will be laid out: the table and a menu bar in the
// application's menu font at that step, frame not included.
QSize MainWindowSizeAt(int percent);

// The room the main window has: the primary screen's area less panels and docks.
QSize ScreenRoom();

}  // namespace yamagara
