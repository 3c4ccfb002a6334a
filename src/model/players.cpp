/*
 * Maps a player's number to its fixed name and, for display, translates that name under the same
 * "Players" context it is marked with. The number must be 0 to 2.
 */
#include "model/players.h"

#include <cassert>

#include "model/words.h"

namespace yamagara {

std::string_view PlayerNameOf(int player) {
  assert(player >= 0 && player < kPlayerCount);
  static constexpr std::string_view kNames[kPlayerCount] = {YG_TR_NOOP("Players", "人間"),
                                                            YG_TR_NOOP("Players", "弥次郎兵衛"),
                                                            YG_TR_NOOP("Players", "喜多八")};
  return kNames[player];
}

std::string SaidPlayerName(int player) { return Translate("Players", PlayerNameOf(player).data()); }

}  // namespace yamagara
