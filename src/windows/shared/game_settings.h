// The game's own settings beyond the rules, kept in the user's configuration folder
// (yamagara/yamagara.conf under XDG_CONFIG_HOME), never in the Rule file. A setting that cannot
// be written is said once a run, in a message box.
#pragma once

#include <QRect>
#include <QString>

namespace yamagara {

// "取れる札を示す": frame the field cards a hand card under the pointer would take. On unless
// turned off.
bool ShowPlayHints();
void SetShowPlayHints(bool on);

// The line under the field that says whose turn it is. On unless turned off.
bool ShowTurnStatus();
void SetShowTurnStatus(bool on);

// "直前の手を示す": the cards of each player's last half turn marked, and a line that says what
// the last play did. On unless turned off.
bool ShowLastPlay();
void SetShowLastPlay(bool on);

// "コンピュータの手を一手ずつ見る": after each computer half turn the game waits for the player's
// click or key. Off unless turned on.
bool WatchComputerStepByStep();
void SetWatchComputerStepByStep(bool on);
// "名人の手を示す": mark the hand card 名人 would play now, with what it expects to gain over the
// others; a game in which it was shown is kept marked "assisted". Off unless turned on.
bool ShowMasterHint();
void SetShowMasterHint(bool on);

// 表示の大きさ in percent, as the player last chose it; 0 when never chosen (or not a number).
int RememberedDisplayScale();
void RememberDisplayScale(int percent);

// Where a window beside the table was last left under `key`: its frame's corner and its client
// size in designed pixels; an empty rectangle when never kept (or not readable as four numbers).
QRect RememberedWindowPlace(const char* key);
void RememberWindowPlace(const char* key, const QRect& place);

// The stock's count beside it and the captured cards' popup over each panel. On unless turned
// off.
bool ShowTablePanels();
void SetShowTablePanels(bool on);

// "札の動きを見せる": cards travel over the table as they are played and captured. On unless
// turned off.
bool ShowCardMoves();
void SetShowCardMoves(bool on);

// 言語 / Language: "ja" or "en" as the player chose it; empty for the desktop's language (never
// chosen, chosen so, or anything else found in the file).
QString KeptLanguage();
void KeepLanguage(const QString& language);

}  // namespace yamagara
