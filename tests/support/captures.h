// Builds tables in which players have captured given cards.
#pragma once

#include <initializer_list>

#include "model/table_state.h"

namespace yamagara::testing {

// Files each card into the player's pile of its value, after the cards already there.
void Capture(TableState& t, int player, std::initializer_list<int> cards);

}  // namespace yamagara::testing
