// A kept game's file as the game writes it, made up for the tests of the library: the lines the
// library reads in full (the game line, every settlement, the end) with the finals, strengths,
// rules and dekiyaku a test chooses, and one of each other line a month holds.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/rules.h"

namespace yamagara::testing {

struct GameText {
  std::array<std::int16_t, 3> finals{0, 0, 0};
  std::int16_t com1 = -1, com2 = -1;  // stand for the rules' strengths
  RuleSet rules = DefaultRuleSet();
  // The dekiyaku seat 0 made, by month (index 0 is month 1).
  std::array<std::vector<int>, 12> made{};
  std::string gameExtra;  // members added to the game line, e.g. ,"practice":true

  std::string Text() const;
};

}  // namespace yamagara::testing
