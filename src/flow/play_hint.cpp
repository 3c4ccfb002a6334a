#include "flow/play_hint.h"

#include "flow/game.h"
#include "model/card_names.h"

namespace yamagara {

PlayHint HintForTefuda(const TableState& t, int slot) {
  PlayHint hint;
  if (slot < 0 || slot >= kTefudaSlots) return hint;
  const FudaNo card = t.Players[kHuman].Tefuda[slot];
  if (!IsFuda(card)) return hint;
  const BafudaMatch m = MatchBafuda(t, card);
  const std::string plant(TukiPlantName(TukiOf(card)));
  for (int i = 0; i < m.Count && i < 3; ++i) hint.Slots[i] = m.Slots[i];
  hint.Count = m.Count < 3 ? m.Count : 3;
  switch (hint.Count) {
    case 0: {
      bool fieldFull = true;
      for (FudaNo f : t.BafudaCards) fieldFull = fieldFull && f != kNoFuda;
      hint.Text = fieldFull ? "場に空きがないので、この札は取り札になります" : "場に出します";
      break;
    }
    case 1:
      hint.Text = std::string(FudaName(t.BafudaCards[m.Slots[0]])) + "を取ります";
      break;
    case 2:
      hint.Text = plant + "の札が２枚あります。出したあと、取る札をクリックして選びます";
      break;
    default:
      hint.Text = plant + "の札を３枚とも取ります";
      break;
  }
  return hint;
}

}  // namespace yamagara
