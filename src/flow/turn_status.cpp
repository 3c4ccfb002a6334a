#include "flow/turn_status.h"

#include "model/players.h"

namespace yamagara {

std::string TurnStatusText(const TableState& t, int mover) {
  switch (t.GameState) {
    case kStateHumanToPlay:
      return "あなたの番です。手札をダブルクリックして出してください";
    case kStateChooseBafuda:
      return "取る札を選んでください（枠で囲んだ場札のどちらかをクリック）";
    case kStateNoGame:
      return "「ゲーム」の「新規ゲーム」で始めます";
    default:
      break;
  }
  if (mover == kHuman) return "あなたの番です";
  if (mover > 0 && mover < kPlayerCount) return std::string(PlayerNameOf(mover)) + "の番です";
  return "";
}

}  // namespace yamagara
