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

// "名人の手を示す": mark the hand card 名人 would play now, with what it expects to gain over the
// others; a game in which it was shown is kept marked "assisted". Off unless turned on.
bool ShowMasterHint();
void SetShowMasterHint(bool on);

// 表示の大きさ in percent, as the player last chose it; 0 when never chosen (or not a number).
int RememberedDisplayScale();
void RememberDisplayScale(int percent);

}  // namespace yamagara
