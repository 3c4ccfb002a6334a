// What a hand card would do if the human played it now: the field cards it would take (or the
// two it would choose between) and a line that says so.
#pragma once

#include <array>
#include <string>

#include "model/table_state.h"

namespace yamagara {

struct PlayHint {
  // The field slots to frame, in slot order; -1 past the count. Two slots mean a choice.
  std::array<int, 3> Slots{-1, -1, -1};
  int Count = 0;
  // "松のカスを取ります", "場に出します", ...
  std::string Text;
};

// The hint for the human's hand slot 0..6; no slots and no text for an empty slot.
PlayHint HintForTefuda(const TableState& t, int slot);

}  // namespace yamagara
