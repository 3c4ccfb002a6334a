// The computer players' ranking of the cards: position 1 is most wanted, 48 least minded.
#pragma once

#include <array>

#include "model/cards.h"

namespace yamagara {

// Positions 1..48; index 0 is unused so that positions read as they are counted.
using FudaOrderTable = std::array<FudaNo, kFudaCount + 1>;

void InitFudaOrder(FudaOrderTable& order);

// The fixed ranking, filled as InitFudaOrder fills it.
const FudaOrderTable& StandardFudaOrder();

// Position 1..48 of a card in the ranking.
int FudaOrderPos(FudaNo f);

}  // namespace yamagara
