/*
 * Builds the factory rule set and brings the flags of a given one to the stored form.
 */
#include "model/rules.h"

namespace yamagara {

RuleSet DefaultRuleSet() {
  RuleSet r;
  for (int n = 0; n < kDekiyakuKinds; ++n) r.YakuRule[n] = {kTrue, DekiyakuOf(n).DefaultPoints};
  r.AmeSimaNagashi = kFalse;
  r.YonmaiRule = kFalse;
  r.FukeRule = kTrue;
  r.FukeSettlement = kTrue;
  r.Com1Strength = kTrue;
  r.Com2Strength = kTrue;
  return r;
}

RuleSet NormalisedRuleSet(const RuleSet& rules) {
  RuleSet r = rules;
  for (YakuRuleEntry& y : r.YakuRule) y.Enabled = FlagOf(FlagIsOn(y.Enabled));
  // The strengths are left out: a stored 1 plays as お子様, but normalising would make it -1, which
  // is 人並み.
  for (std::int16_t RuleFlags::*flag : {&RuleFlags::YonmaiRule, &RuleFlags::AmeSimaNagashi,
                                        &RuleFlags::FukeRule, &RuleFlags::FukeSettlement})
    r.*flag = FlagOf(FlagIsOn(r.*flag));
  return r;
}

}  // namespace yamagara
