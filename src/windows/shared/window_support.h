// What every window of the game shares: pixel layout kept at the designed size in pixels, the fonts
// the windows are designed with, colours given as 0x00BBGGRR, the window icon and message boxes.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QString>
#include <cstdint>

class QWidget;

namespace yamagara {

// One pixel of the primary screen in twentieths of a point: 1440 / logical dpi, rounded (15 at
// 96 dpi, the screen the windows were designed on).
int PointTwentiethsPerPixel();

// A designed point size n kept at the same height in pixels: Int(t x n / 15).
int FontPoints(int designPoints);

// The size every window is laid out at, as a factor of its designed size (1.0 as designed).
// Controls placed and fonts made after a change take the new size.
double DisplayScale();
void SetDisplayScale(double scale);

// A designed length in pixels at the display scale, rounded.
int Scaled(int designPixels);

// A designed point size n at the display scale: FontPoints(n) times the scale.
double ScaledFontPoints(int designPoints);

// Sets width, height, left and top, in that order, in designed pixels: the control lies at the
// display scale's place, its edges rounded, so that controls that touch as designed still touch.
void PlaceControl(QWidget* control, int width, int height, int left, int top);

// Maps the Windows faces the windows are designed with to the Debian faces that stand in for
// them: ＭＳ Ｐ明朝 -> IPAPMincho, ＭＳ Ｐゴシック -> IPAPGothic, ＭＳ 明朝 -> IPAMincho,
// ＭＳ ゴシック -> IPAGothic, Times New Roman -> Liberation Serif. Call once after QApplication.
void InstallFontSubstitutions();

// A font by its designed face and point size (scaled by FontPoints and the display scale).
QFont GameFont(const char* face, int designPoints, bool bold);

inline constexpr const char* kMsPMincho = "ＭＳ Ｐ明朝";
inline constexpr const char* kMsPGothic = "ＭＳ Ｐゴシック";
inline constexpr const char* kMsMincho = "ＭＳ 明朝";
inline constexpr const char* kMsGothic = "ＭＳ ゴシック";
inline constexpr const char* kTimesNewRoman = "Times New Roman";

// The colour of a value laid out 0x00BBGGRR, as the game's colours are written.
QColor ColorFromBgr(std::uint32_t bgr);

// The game's icon (the varied tit), for every window.
QIcon GameIcon();

enum class MessageButtons { Ok, OkCancel, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// A modal message box with the game's icon, button texts in the player's language (in Japanese
// "OK", "キャンセル", "はい", "いいえ"), the given default button and optionally the exclamation
// icon. Closing it with Escape or the close box answers Cancel (or Ok when there is only OK). The
// text is shown as it is, never read as rich text.
MessageAnswer AskMessage(QWidget* parent, const QString& title, const QString& text,
                         MessageButtons buttons, MessageAnswer defaultButton,
                         bool exclamation = false);

// Text from outside the game (what a launcher or the system says) cut to what a message box can
// show and a player read: at most kOutsideTextLines lines of at most kOutsideTextLineLength
// characters each. A line cut short ends in "…", and a line "…" follows the last one kept when
// lines were left out.
inline constexpr int kOutsideTextLines = 20;
inline constexpr int kOutsideTextLineLength = 160;
QString CutOutsideText(const QString& text);

}  // namespace yamagara
