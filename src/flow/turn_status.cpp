/*
 * Picks the status line in two steps: a GameState that waits for the human or for a new game
 * decides first, and in any other state `mover` does.
 */
#include "flow/turn_status.h"

#include "model/players.h"
#include "model/words.h"

namespace yamagara {

std::string TurnStatusText(const TableState& t, int mover) {
  switch (t.GameState) {
    case kStateHumanToPlay:
      return YG_TR("TurnStatus", "あなたの番です。手札をダブルクリックして出してください");
    case kStateChooseBafuda:
      return YG_TR("TurnStatus", "取る札を選んでください（枠で囲んだ場札のどちらかをクリック）");
    case kStateNoGame:
      return YG_TR("TurnStatus", "「ゲーム」の「新規ゲーム」で始めます");
    default:
      break;
  }
  if (mover == kHuman) return YG_TR("TurnStatus", "あなたの番です");
  // The -1 for no turn in play fails this range and gives an empty line.
  if (mover > 0 && mover < kPlayerCount)
    return Fill(YG_TR("TurnStatus", "%1の番です"), {SaidPlayerName(mover)});
  return "";
}

}  // namespace yamagara
