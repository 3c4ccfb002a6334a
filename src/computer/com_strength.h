// The four strengths a computer player can play at, and how the Rule file and the saved game
// store each one in Com1Strength / Com2Strength.
#pragma once

#include <cstdint>

namespace yamagara {

enum class ComStrength {
  Ordinary,  // 人並み
  Child,     // お子様
  Master,    // 名人: looks ahead over the cards it cannot see
  Beginner,  // 入門: takes what it sees at a glance
};

inline constexpr std::int16_t kStrengthOrdinary = -1;
inline constexpr std::int16_t kStrengthChild = 0;
inline constexpr std::int16_t kStrengthMaster = 1;
inline constexpr std::int16_t kStrengthBeginner = 2;

// -1 人並み, 1 名人, 2 入門; every other value is お子様, as it always was.
constexpr ComStrength ComStrengthOf(std::int16_t stored) {
  switch (stored) {
    case kStrengthOrdinary:
      return ComStrength::Ordinary;
    case kStrengthMaster:
      return ComStrength::Master;
    case kStrengthBeginner:
      return ComStrength::Beginner;
    default:
      return ComStrength::Child;
  }
}

constexpr std::int16_t StoredStrengthOf(ComStrength s) {
  switch (s) {
    case ComStrength::Ordinary:
      return kStrengthOrdinary;
    case ComStrength::Master:
      return kStrengthMaster;
    case ComStrength::Beginner:
      return kStrengthBeginner;
    case ComStrength::Child:
      break;
  }
  return kStrengthChild;
}

// Whether a stored value is one the game writes (-1, 0, 1, 2).
constexpr bool IsStoredStrength(std::int16_t stored) {
  return stored >= kStrengthOrdinary && stored <= kStrengthBeginner;
}

}  // namespace yamagara
