#include "model/players.h"

#include <cassert>

namespace yamagara {

std::string_view PlayerNameOf(int player) {
  assert(player >= 0 && player < kPlayerCount);
  static constexpr std::string_view kNames[kPlayerCount] = {"人間", "弥次郎兵衛", "喜多八"};
  return kNames[player];
}

}  // namespace yamagara
