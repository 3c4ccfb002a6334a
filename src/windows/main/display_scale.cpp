/*
 * Finds which of the fixed scale steps comes next or still fits an area, and works out the two
 * sizes that question needs: the main window's at a step and the screen's free room.
 */
#include "windows/main/display_scale.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <map>

namespace yamagara {

bool IsDisplayScaleStep(int percent) {
  return std::find(kDisplayScaleSteps.begin(), kDisplayScaleSteps.end(), percent) !=
         kDisplayScaleSteps.end();
}

int NextDisplayScaleStep(int percent, int direction) {
  if (direction > 0) {
    for (int step : kDisplayScaleSteps)
      if (step > percent) return step;
    // A percent past the last step is kept, not pulled back: 210 going up stays 210, while 105
    // between steps goes to 110.
    return std::max(percent, kLargestScale);
  }
  for (auto it = kDisplayScaleSteps.rbegin(); it != kDisplayScaleSteps.rend(); ++it)
    if (*it < percent) return *it;
  return std::min(percent, kSmallestScale);
}

int LargestFittingStep(const std::function<QSize(int)>& outerAt, QSize area, int upTo) {
  for (auto it = kDisplayScaleSteps.rbegin(); it != kDisplayScaleSteps.rend(); ++it) {
    // Steps are tried from the largest down, so the first fit is the answer; with upTo 130 the
    // trial starts at 125.
    if (*it > upTo) continue;
    const QSize outer = outerAt(*it);
    if (outer.width() <= area.width() && outer.height() <= area.height()) return *it;
  }
  return 0;
}

namespace {

int MenuBarHeightAt(int percent) {
  // A menu bar of the game's titles in the menu font at that size stands in for the window's;
  // the fonts do not change while the game runs, so each size is measured once.
  static std::map<int, int> measured;
  if (const auto found = measured.find(percent); found != measured.end()) return found->second;
  QMenuBar bar;
  QFont font = bar.font();
  font.setPointSizeF(font.pointSizeF() * percent / 100.0);
  bar.setFont(font);
  for (const char* title : {"ゲーム", "オプション", "バージョン情報", "ヘルプ"})
    bar.addAction(QString::fromUtf8(title));
  return measured[percent] = bar.sizeHint().height();
}

}  // namespace

QSize MainWindowSizeAt(int percent) {
  const auto scaled = [percent](int designed) {
    return static_cast<int>(std::lround(designed * percent / 100.0));
  };
  return {scaled(1000), scaled(680) + MenuBarHeightAt(percent)};
}

QSize ScreenRoom() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a screen the size is Qt's invalid one, -1 by -1, which no real window fits, so
  // LargestFittingStep gives 0.
  return screen ? screen->availableGeometry().size() : QSize();
}

}  // namespace yamagara
