// The play log told in words: a line for each month's deal, each half turn and each month's
// result, as the play log window lists them.
#pragma once

#include <array>
#include <string>

#include "files/game_events.h"

namespace yamagara {

// "３月　親：喜多八"
std::string DealLogText(int month, int oya);

// "喜多八：場に松が４枚そろい、４枚とも取りました"
std::string YonmaiLogText(int taker, const std::array<FudaNo, 4>& cards);

// "人間：桜に幕を出して、桜のカスを取りました" or
// "弥次郎兵衛：山札から梅のカスを引いて、場に置きました".
std::string HalfTurnLogText(const HalfTurn& turn);

// "３月の結果　人間 32点（計 32）　弥次郎兵衛 12点（計 12）　喜多八 -44点（計 -44）", with
// what decided the month (フケ, 雨シマ) and each player's dekiyaku.
std::string SettleLogText(const MonthSettlement& settled);

}  // namespace yamagara
