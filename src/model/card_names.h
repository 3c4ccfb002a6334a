// What players call the cards: each card's name and its reading, each month's plant, and the
// names of the four kinds of card by points.
#pragma once

#include <string>
#include <string_view>

#include "model/cards.h"

namespace yamagara {

// "松に鶴", "松に赤短", "松のカス", ...
std::string_view FudaName(FudaNo f);

// The name in hiragana: "まつにつる".
std::string_view FudaReading(FudaNo f);

// The plant of month 1..12: "松", "梅", ... "桐".
std::string_view TukiPlantName(int tuki);

// The plant's reading: "まつ", "うめ", ...
std::string_view TukiPlantReading(int tuki);

// The kind of card by its points: "光" (20), "タネ" (10), "短冊" (5), "カス" (1).
std::string_view FudaKindName(FudaNo f);

// The card's name and the month's plant in the player's language (see model/words.h).
std::string SaidFudaName(FudaNo f);
std::string SaidPlantName(int tuki);

}  // namespace yamagara
