// The rule set a game is played under, the "Rule" file that keeps it with the display speed,
// and the operations that move values between the two.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "model/dekiyaku_table.h"
#include "model/players.h"
#include "model/record_file.h"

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
