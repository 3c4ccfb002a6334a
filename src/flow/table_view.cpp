#include "flow/table_view.h"

namespace yamagara {

std::string ScoreLineText(const TableState& t) {
  return "人間： " + std::to_string(t.Players[0].GameScore) + "点    弥次朗兵衛： " +
         std::to_string(t.Players[1].GameScore) + "点    喜多八： " +
         std::to_string(t.Players[2].GameScore) + "点";
}

std::string TukiText(int tukiNo) { return std::to_string(tukiNo) + "月"; }

}  // namespace yamagara
