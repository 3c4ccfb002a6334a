// The game's own settings beyond the rules, kept in the user's configuration folder
// (yamagara/yamagara.conf under XDG_CONFIG_HOME), never in the Rule file. A setting that cannot
// be written is said once a run, in a message box.
#pragma once

namespace yamagara {

// "取れる札を示す": frame the field cards a hand card under the pointer would take. On unless
// turned off.
bool ShowPlayHints();
void SetShowPlayHints(bool on);

// The line under the field that says whose turn it is. On unless turned off.
bool ShowTurnStatus();
void SetShowTurnStatus(bool on);

// 表示の大きさ in percent, as the player last chose it; 0 when never chosen (or not a number).
int RememberedDisplayScale();
void RememberDisplayScale(int percent);

// "札の動きを見せる": cards travel over the table as they are played and captured. On unless
// turned off.
bool ShowCardMoves();
void SetShowCardMoves(bool on);

}  // namespace yamagara
