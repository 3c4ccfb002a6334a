// The rule set a game is played under, the "Rule" file that keeps it with the display speed,
// and the operations that move values between the two.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "model/players.h"
#include "model/record_file.h"

namespace yamagara {

struct YakuRuleEntry {
  std::int16_t Enabled = 0;  // -1 counts, 0 does not
  std::int16_t Points = 0;   // 5..300

  bool operator==(const YakuRuleEntry&) const = default;
};

// The in-memory rule set. Flags are -1 / 0.
struct RuleSet {
  std::array<YakuRuleEntry, kDekiyakuKinds> YakuRule{};
  std::int16_t YonmaiRule = 0;      // -1 the dealer takes four of a month, 0 the ビキ
  std::int16_t AmeSimaNagashi = 0;  // -1: 雨シマ voids the month's dekiyaku
  std::int16_t FukeRule = 0;        // -1: fuke is played
  std::int16_t FukeSettlement = 0;  // -1: the fuke player gets 88 from each; 0: no contest
  std::int16_t Com1Strength = 0;    // -1 人並み, 0 お子様
  std::int16_t Com2Strength = 0;

  bool operator==(const RuleSet&) const = default;
};

// The factory rule set: every dekiyaku enabled at its default points.
RuleSet DefaultRuleSet();

// Check-box captions of the sixteen dekiyaku, by DekiyakuNo.
std::string_view DekiyakuCaption(int dekiyakuNo);

inline constexpr std::size_t kRuleRecordLength = 80;
using RuleFileBytes = std::array<std::uint8_t, kRuleRecordLength>;

// The one record of the "Rule" file, field by field as stored.
struct RuleFileRecord {
  std::int16_t Reserved = 0;
  std::array<std::int16_t, kDekiyakuKinds> YakuEnabled{};  // 1 / 0: the check box
  std::array<std::int16_t, kDekiyakuKinds> YakuPoints{};
  std::int16_t AmeSimaNagashi = 0;
  std::int16_t YonmaiRule = 0;
  std::int16_t FukeRule = 0;
  std::int16_t FukeSettlement = 0;
  std::int16_t Com1Strength = 0;
  std::int16_t Com2Strength = 0;
  std::int16_t DisplaySpeed = 0;  // hundredths of a second

  bool operator==(const RuleFileRecord&) const = default;
};

RuleFileRecord DecodeRuleRecord(const RuleFileBytes& bytes);
RuleFileBytes EncodeRuleRecord(const RuleFileRecord& record);

// The rule set a record holds (enabled flags negated: stored 1 is -1).
RuleSet RuleSetFromRecord(const RuleFileRecord& record);

// The record the game installs: the factory rules and the given speed.
RuleFileRecord DefaultRuleRecord(std::int16_t speedHundredths);

// Seconds to hundredths, rounded to the nearest (an exact half to the even neighbour).
std::int16_t SpeedToHundredths(double seconds);

// A points text's value rounded to the nearest integer, an exact half to the even neighbour,
// kept within 16 bits.
std::int16_t RoundHalfEven16(double value);

std::filesystem::path RuleFilePath(const std::filesystem::path& appPath);

// The display speed in seconds, or nothing when the file cannot be opened or read (the caller
// tells the player and ends the program).
std::optional<double> LoadDisplaySpeed(const std::filesystem::path& appPath);

FileStatus SaveDisplaySpeed(const std::filesystem::path& appPath, double displaySpeed);

// Replaces `rules` from the file; the display speed is not read. On failure `rules` is unchanged.
FileStatus LoadRuleSet(const std::filesystem::path& appPath, RuleSet& rules);

FileStatus LoadRuleSettings(const std::filesystem::path& appPath, RuleFileRecord& record);

// What the rule settings window hands over: check-box states, the points as typed (numbers,
// fractions allowed) and the flags as -1 / 0.
struct RuleSettingsValues {
  std::array<std::int16_t, kDekiyakuKinds> Checked{};  // 1 / 0
  std::array<double, kDekiyakuKinds> Points{};
  std::int16_t AmeSimaNagashi = 0;
  std::int16_t YonmaiRule = 0;
  std::int16_t FukeRule = 0;
  std::int16_t FukeSettlement = 0;
  std::int16_t Com1Strength = 0;
  std::int16_t Com2Strength = 0;
};

// Read-modify-write of offsets 2..77, the speed from `displaySpeed`; Reserved is kept.
FileStatus SaveRuleSettings(const std::filesystem::path& appPath, const RuleSettingsValues& values,
                            double displaySpeed);

}  // namespace yamagara
