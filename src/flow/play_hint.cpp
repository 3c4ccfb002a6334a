/*
 * Plans the half turn a human hand card would make, on a table it only reads, and turns that plan
 * into the field slots to frame and a line of text picked by the number of matches.
 */
#include "flow/play_hint.h"

#include "model/card_names.h"
#include "model/half_turn.h"
#include "model/words.h"

namespace yamagara {

PlayHint HintForTefuda(const TableState& t, int slot) {
  PlayHint hint;
  // The range test comes before the index, so a slot of -1 returns the empty hint without reading
  // the hand.
  if (slot < 0 || slot >= kTefudaSlots || !IsFuda(t.Players[kHuman].Tefuda[slot])) return hint;
  // The game's own rule of a half turn says what the card would meet.
  const HalfTurn plan = PlanTefudaPlay(t, kHuman, slot);
  const std::string plant = SaidPlantName(TukiOf(plan.Card));
  // Slots has room for three; entries past the count keep their -1.
  hint.Count = plan.Match.Count < 3 ? plan.Match.Count : 3;
  for (int i = 0; i < hint.Count; ++i) hint.Slots[i] = plan.Match.Slots[i];
  switch (hint.Count) {
    case 0:
      hint.Text = plan.FullField ? YG_TR("PlayHint", "場に空きがないので、この札は取り札になります")
                                 : YG_TR("PlayHint", "場に出します");
      break;
    case 1:
      hint.Text = Fill(YG_TR("PlayHint", "%1を取ります"), {SaidFudaName(plan.Took.Cards[0])});
      break;
    case 2:
      hint.Text =
          Fill(YG_TR("PlayHint", "%1の札が２枚あります。出したあと、取る札をクリックして選びます"),
               {plant});
      break;
    default:
      hint.Text = Fill(YG_TR("PlayHint", "%1の札を３枚とも取ります"), {plant});
      break;
  }
  return hint;
}

}  // namespace yamagara
