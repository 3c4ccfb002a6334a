// Which dekiyaku each player has made so far this month and which are one or two cards away,
// judged from the captured cards alone: what everyone at the table can see.
#pragma once

#include <vector>

#include "model/rules.h"
#include "model/table_state.h"

namespace yamagara {

struct YakuReach {
  int DekiyakuNo = 0;
  // 0: made (as the month's settlement would count it now); 1 or 2: cards still wanted.
  int Missing = 0;
  // The cards still wanted, for the dekiyaku of named cards; empty for 七短 and 六短.
  std::vector<FudaNo> Wanted;
};

// The player's made dekiyaku first, then those in reach, each group in DekiyakuNo order. Only
// enabled dekiyaku count; one that needs a card another player has captured is out of reach,
// and one that a made larger dekiyaku would withdraw is not listed.
std::vector<YakuReach> YakuInReach(const TableState& t, const RuleSet& rules, int player);

}  // namespace yamagara
