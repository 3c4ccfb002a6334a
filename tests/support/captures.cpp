#include "support/captures.h"

#include "model/half_turn.h"

namespace yamagara::testing {

void Capture(TableState& t, int player, std::initializer_list<int> cards) {
  for (int c : cards) AppendToPile(t, player, static_cast<FudaNo>(c));
}

}  // namespace yamagara::testing
