// The rule set a game is played under: the dekiyaku's points and whether each counts, and the
// six flags.
#pragma once

#include <array>
#include <cstdint>

#include "model/dekiyaku_table.h"
#include "model/players.h"

namespace yamagara {

struct YakuRuleEntry {
  std::int16_t Enabled = 0;  // -1 counts, 0 does not
  std::int16_t Points = 0;   // 5..300

  bool operator==(const YakuRuleEntry&) const = default;
};

// How every stored flag is read, in the game, the rule window and the saved game alike: zero is
// off and any other value on. The game itself writes -1 and 0; a hand-edited 1 reads as on.
constexpr bool FlagIsOn(std::int16_t stored) { return stored != 0; }
constexpr std::int16_t FlagOf(bool on) { return on ? kTrue : kFalse; }

// The six flags of a rule set, as the "Rule" file, the saved game and the rule window hold them.
// The strengths are -1 人並み and 0 お子様; any value but -1 plays as お子様.
struct RuleFlags {
  std::int16_t YonmaiRule = 0;      // on: the dealer takes four of a month; off: the ビキ
  std::int16_t AmeSimaNagashi = 0;  // on: 雨シマ voids the month's dekiyaku
  std::int16_t FukeRule = 0;        // on: fuke is played
  std::int16_t FukeSettlement = 0;  // on: the fuke player gets 88 from each; off: no contest
  std::int16_t Com1Strength = 0;    // -1 人並み, 0 お子様
  std::int16_t Com2Strength = 0;

  bool operator==(const RuleFlags&) const = default;
};

// The in-memory rule set. A rule set read from a file holds its flags as -1 / 0.
struct RuleSet : RuleFlags {
  std::array<YakuRuleEntry, kDekiyakuKinds> YakuRule{};

  bool operator==(const RuleSet&) const = default;
};

// The same rule set with every flag and every enabled column written as -1 / 0 by FlagIsOn; the
// strengths and the points are kept as they are.
RuleSet NormalisedRuleSet(const RuleSet& rules);

// The factory rule set: every dekiyaku enabled at its default points.
RuleSet DefaultRuleSet();

}  // namespace yamagara
