#include "support/kept_game_text.h"

#include <sstream>

#include "scoring/records.h"

namespace yamagara::testing {

std::string GameText::Text() const {
  std::ostringstream s;
  s << R"({"ev":"game","game":1,"seat0":"human","rules":{"YakuRule":[)";
  for (int n = 0; n < kDekiyakuKinds; ++n)
    s << (n ? "," : "") << "[" << rules.YakuRule[n].Enabled << "," << rules.YakuRule[n].Points
      << "]";
  s << R"(],"YonmaiRule":)" << rules.YonmaiRule << R"(,"AmeSimaNagashi":)" << rules.AmeSimaNagashi
    << R"(,"FukeRule":)" << rules.FukeRule << R"(,"FukeSettlement":)" << rules.FukeSettlement
    << R"(,"Com1Strength":)" << com1 << R"(,"Com2Strength":)" << com2 << "}" << gameExtra << "}\n";
  s << R"({"ev":"oyakime","cards":[0,1,3,2],"picks":[0,1,3],"oya":0})"
    << "\n";
  for (int m = 1; m <= 12; ++m) {
    s << R"({"ev":"deal","month":)" << m << R"(,"oya":0,"deck":[0]})"
      << "\n";
    s << R"({"ev":"play","player":0,"slot":0,"card":0,"took":[],"to":0})"
      << "\n";
    s << R"({"ev":"draw","player":0,"card":1,"took":[0],"to":-1})"
      << "\n";
    const auto& t = m == 12 ? finals : std::array<std::int16_t, 3>{0, 0, 0};
    s << R"({"ev":"settle","month":)" << m
      << R"(,"mode":"ordinary","torifuda":[0,0,0],"score":[0,0,0],"total":[)" << t[0] << "," << t[1]
      << "," << t[2] << R"(],"dekiyaku":[[)";
    for (std::size_t i = 0; i < made[m - 1].size(); ++i) s << (i ? "," : "") << made[m - 1][i];
    s << R"(],[],[]],"nextoya":0})"
      << "\n";
  }
  const std::array<int, 3> p = GamePlacings(finals);
  s << R"({"ev":"end","total":[)" << finals[0] << "," << finals[1] << "," << finals[2]
    << R"(],"placing":[)" << p[0] << "," << p[1] << "," << p[2] << "]}\n";
  return s.str();
}

}  // namespace yamagara::testing
