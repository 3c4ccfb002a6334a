// The text of the 遊び方 window: its contents, the dealer draw and the table's places, how a
// turn goes, the keys, the card chart, the month's settlement with a worked month, the dekiyaku
// with the points of the rules given, and the strengths of the computer players.
#pragma once

#include <QString>

#include "model/rules.h"

namespace yamagara {

// Anchors of the sections, for opening the window at one of them.
inline constexpr const char* kHelpTurnAnchor = "turn";
inline constexpr const char* kHelpFudaAnchor = "fuda";
inline constexpr const char* kHelpYakuAnchor = "yaku";
inline constexpr const char* kHelpKeysAnchor = "keys";
inline constexpr const char* kHelpSettleAnchor = "settle";
inline constexpr const char* kHelpExampleAnchor = "example";
inline constexpr const char* kHelpStrengthAnchor = "strength";
inline constexpr const char* kHelpLookBackAnchor = "lookback";

// Rich text for a FudaTextBrowser, in which the image "fuda:n" is card n.
QString HelpHtml(const RuleSet& rules);

// An image of card n, `width` designed pixels wide at the display scale, for such rich text.
QString FudaImageHtml(int fuda, int width);

}  // namespace yamagara
