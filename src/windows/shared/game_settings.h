// The game's own settings beyond the rules, kept in the user's configuration folder
// (yamagara/yamagara.conf under XDG_CONFIG_HOME), never in the Rule file. A setting that cannot
// be written is said once a run, in a message box.
#pragma once

#include <QString>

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

// 言語 / Language: "ja" or "en" as the player chose it; empty for the desktop's language (never
// chosen, chosen so, or anything else found in the file).
QString KeptLanguage();
void KeepLanguage(const QString& language);

}  // namespace yamagara
