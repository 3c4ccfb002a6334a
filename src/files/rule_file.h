// The "Rule" file: its one 80-byte record, the rule block it shares with the saved game, and
// the loads and saves of the rule set, the rule window's settings and the display speed.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "files/record_file.h"
#include "model/dekiyaku_table.h"
#include "model/rules.h"

namespace yamagara {

inline constexpr std::size_t kRuleRecordLength = 80;
using RuleFileBytes = std::array<std::uint8_t, kRuleRecordLength>;

// The one record of the "Rule" file, field by field as stored.
struct RuleFileRecord : RuleFlags {
  std::int16_t Reserved = 0;
  std::array<std::int16_t, kDekiyakuKinds> YakuEnabled{};  // 1 / 0: the check box
  std::array<std::int16_t, kDekiyakuKinds> YakuPoints{};
  std::int16_t DisplaySpeed = 0;  // hundredths of a second

  bool operator==(const RuleFileRecord&) const = default;
};

// Where a rule block stands decides two things: the order of its first two flags and how its
// enabled column is written.
enum class RuleBlockLayout {
  RuleFile,   // AmeSimaNagashi first; enabled stored as the check box's 1 / 0
  SavedGame,  // YonmaiRule first; enabled stored as in memory, -1 / 0
};

// The rule block that both "Rule" and "Progress" hold at offsets 2..77: sixteen interleaved
// (enabled, points) pairs, then the six flags. Every value is copied as stored.
inline constexpr std::size_t kRuleBlockOffset = 2;
inline constexpr std::size_t kRuleBlockEnd = 78;
void GetRuleBlock(std::span<const std::uint8_t> record, RuleBlockLayout layout,
                  std::array<YakuRuleEntry, kDekiyakuKinds>& yaku, RuleFlags& flags);
void PutRuleBlock(std::span<std::uint8_t> record, RuleBlockLayout layout,
                  const std::array<YakuRuleEntry, kDekiyakuKinds>& yaku, const RuleFlags& flags);

RuleFileRecord DecodeRuleRecord(const RuleFileBytes& bytes);
RuleFileBytes EncodeRuleRecord(const RuleFileRecord& record);

// The rule set a record holds: a dekiyaku is enabled (-1) when its stored check box is on by
// FlagIsOn, so the stored 1 reads as -1; the flags are read by FlagIsOn.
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
struct RuleSettingsValues : RuleFlags {
  std::array<std::int16_t, kDekiyakuKinds> Checked{};  // 1 / 0
  std::array<double, kDekiyakuKinds> Points{};
};

// Read-modify-write of offsets 2..77, the speed from `displaySpeed`; Reserved is kept.
FileStatus SaveRuleSettings(const std::filesystem::path& appPath, const RuleSettingsValues& values,
                            double displaySpeed);

}  // namespace yamagara
