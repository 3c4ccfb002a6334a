// The one line under the field that says whose turn it is and what the human is to do.
#pragma once

#include <string>

#include "model/table_state.h"

namespace yamagara {

// `mover` is the player whose turn is being played while the table is busy (-1 when none is).
std::string TurnStatusText(const TableState& t, int mover);

}  // namespace yamagara
