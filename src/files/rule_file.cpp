/*
 * Reads and writes the game's rule settings and display speed as one fixed-length record, and
 * supplies the rule block codec that the saved game shares. Loading takes the bytes through
 * DecodeRuleRecord, and for play on through RuleSetFromRecord, which normalises them. The savers
 * read the present record first, change their own fields and write the whole record back, so that
 * one does not wipe out what the other stored. Points and speed pass through the same saturating
 * rounding on their way to 16 bits.
 */
#include "files/rule_file.h"

#include <cmath>
#include <limits>

namespace yamagara {
namespace {

// Offsets in the record; the rule block lies between the two.
constexpr std::size_t kOffReserved = 0;
constexpr std::size_t kOffSpeed = 78;
// The speed follows the rule block without a gap; a block that grew would otherwise overlap it.
static_assert(kRuleBlockEnd == kOffSpeed);

// Each dekiyaku takes four bytes, Enabled and then Points. With the block starting at 2, entry 3
// has Enabled at 14 and Points at 16.
constexpr std::size_t OffEnabled(int n) {
  return kRuleBlockOffset + 4 * static_cast<std::size_t>(n);
}
constexpr std::size_t OffPoints(int n) { return OffEnabled(n) + 2; }
// The flags start where a further entry would: 2 + 4 * 16 = 66. Six of them at two bytes each end
// the block at 78.
constexpr std::size_t OffFlags = OffEnabled(kDekiyakuKinds);

// The six flags in the order of the block; only the first two change places between layouts.
std::array<std::int16_t RuleFlags::*, 6> FlagOrder(RuleBlockLayout layout) {
  // Reader and writer both take their order from this list, so the two cannot drift apart within a
  // layout.
  const bool ruleFile = layout == RuleBlockLayout::RuleFile;
  return {ruleFile ? &RuleFlags::AmeSimaNagashi : &RuleFlags::YonmaiRule,
          ruleFile ? &RuleFlags::YonmaiRule : &RuleFlags::AmeSimaNagashi,
          &RuleFlags::FukeRule,
          &RuleFlags::FukeSettlement,
          &RuleFlags::Com1Strength,
          &RuleFlags::Com2Strength};
}

FileStatus ReadRuleBytes(const std::filesystem::path& appPath, RuleFileBytes& bytes,
                         OpenMode mode) {
  return ReadRecord(RuleFilePath(appPath), kRuleRecordLength, 1, bytes, mode);
}

}  // namespace

void GetRuleBlock(std::span<const std::uint8_t> b, RuleBlockLayout layout,
                  std::array<YakuRuleEntry, kDekiyakuKinds>& yaku, RuleFlags& flags) {
  for (int n = 0; n < kDekiyakuKinds; ++n)
    yaku[n] = {GetInt16(b, OffEnabled(n)), GetInt16(b, OffPoints(n))};
  std::size_t offset = OffFlags;
  // Each item is a pointer to a member, so the same loop fills the flags of any type derived from
  // RuleFlags.
  for (std::int16_t RuleFlags::*flag : FlagOrder(layout)) {
    flags.*flag = GetInt16(b, offset);
    offset += 2;
  }
}

void PutRuleBlock(std::span<std::uint8_t> b, RuleBlockLayout layout,
                  const std::array<YakuRuleEntry, kDekiyakuKinds>& yaku, const RuleFlags& flags) {
  for (int n = 0; n < kDekiyakuKinds; ++n) {
    PutInt16(b, OffEnabled(n), yaku[n].Enabled);
    PutInt16(b, OffPoints(n), yaku[n].Points);
  }
  std::size_t offset = OffFlags;
  for (std::int16_t RuleFlags::*flag : FlagOrder(layout)) {
    PutInt16(b, offset, flags.*flag);
    offset += 2;
  }
}

RuleFileRecord DecodeRuleRecord(const RuleFileBytes& b) {
  RuleFileRecord r;
  r.Reserved = GetInt16(b, kOffReserved);
  std::array<YakuRuleEntry, kDekiyakuKinds> yaku{};
  // The record keeps Enabled and Points in separate arrays while the block stores them in pairs,
  // hence the temporary. `r` itself takes the flags through its RuleFlags base.
  GetRuleBlock(b, RuleBlockLayout::RuleFile, yaku, r);
  for (int n = 0; n < kDekiyakuKinds; ++n) {
    r.YakuEnabled[n] = yaku[n].Enabled;
    r.YakuPoints[n] = yaku[n].Points;
  }
  r.DisplaySpeed = GetInt16(b, kOffSpeed);
  return r;
}

RuleFileBytes EncodeRuleRecord(const RuleFileRecord& r) {
  RuleFileBytes b{};
  PutInt16(b, kOffReserved, r.Reserved);
  std::array<YakuRuleEntry, kDekiyakuKinds> yaku{};
  for (int n = 0; n < kDekiyakuKinds; ++n) yaku[n] = {r.YakuEnabled[n], r.YakuPoints[n]};
  PutRuleBlock(b, RuleBlockLayout::RuleFile, yaku, r);
  PutInt16(b, kOffSpeed, r.DisplaySpeed);
  return b;
}

// Carries the stored values over unchanged and leaves it to NormalisedRuleSet to bring them into
// the form used in memory.
RuleSet RuleSetFromRecord(const RuleFileRecord& rec) {
  RuleSet r;
  // The cast limits the assignment to the shared flags; the other fields are set separately.
  static_cast<RuleFlags&>(r) = rec;
  for (int n = 0; n < kDekiyakuKinds; ++n) r.YakuRule[n] = {rec.YakuEnabled[n], rec.YakuPoints[n]};
  return NormalisedRuleSet(r);
}

RuleFileRecord DefaultRuleRecord(std::int16_t speedHundredths) {
  const RuleSet d = DefaultRuleSet();
  RuleFileRecord r;
  static_cast<RuleFlags&>(r) = d;
  for (int n = 0; n < kDekiyakuKinds; ++n) {
    // The file marks an enabled dekiyaku with 1, while the rule set in memory uses -1, so the
    // value is translated and not copied.
    r.YakuEnabled[n] = FlagIsOn(d.YakuRule[n].Enabled) ? 1 : 0;
    r.YakuPoints[n] = d.YakuRule[n].Points;
  }
  r.DisplaySpeed = speedHundredths;
  return r;
}

// Rounds to the nearest whole number, ties to the even one (2.5 gives 2, 3.5 gives 4), and holds
// the result within 16 bits: 40000 gives 32767.
std::int16_t RoundHalfEven16(double value) {
  // Has to come first: NaN fails both range checks below and would reach the cast, whose result is
  // then undefined.
  if (std::isnan(value)) return 0;
  const double r = std::nearbyint(value);  // the default rounding mode: half to even
  if (r >= std::numeric_limits<std::int16_t>::max())
    return std::numeric_limits<std::int16_t>::max();
  if (r <= std::numeric_limits<std::int16_t>::min())
    return std::numeric_limits<std::int16_t>::min();
  return static_cast<std::int16_t>(r);
}

// 1.5 seconds become 150. Anything above 327.67 seconds is stored as 32767.
std::int16_t SpeedToHundredths(double seconds) { return RoundHalfEven16(seconds * 100.0); }

std::filesystem::path RuleFilePath(const std::filesystem::path& appPath) {
  return appPath / "Rule";
}

// Gives no value when the file is absent or cannot be read. A file too short to hold the speed is
// no failure: the missing bytes read as zeros and the result is 0.0.
std::optional<double> LoadDisplaySpeed(const std::filesystem::path& appPath) {
  RuleFileBytes b{};
  if (!ReadRuleBytes(appPath, b, OpenMode::ReadOnly)) return std::nullopt;
  return GetInt16(b, kOffSpeed) / 100.0;
}

FileStatus SaveDisplaySpeed(const std::filesystem::path& appPath, double displaySpeed) {
  // A "Rule" file that has gone since start-up is not made again here: a record of zeros with
  // only the speed in it would silently switch off every dekiyaku at the next new game.
  RuleFileBytes b{};
  if (FileStatus s = ReadRuleBytes(appPath, b, OpenMode::ReadOnly); !s) return s;
  // Only these two bytes change; the rules go back exactly as they were read.
  PutInt16(b, kOffSpeed, SpeedToHundredths(displaySpeed));
  return WriteRecord(RuleFilePath(appPath), kRuleRecordLength, 1, b);
}

// `rules` is assigned only after a successful read, so on failure the caller keeps its present
// set.
FileStatus LoadRuleSet(const std::filesystem::path& appPath, RuleSet& rules) {
  RuleFileBytes b{};
  if (FileStatus s = ReadRuleBytes(appPath, b, OpenMode::ReadOnly); !s) return s;
  rules = RuleSetFromRecord(DecodeRuleRecord(b));
  return FileStatus::Ok();
}

// Unlike LoadRuleSet this hands out the values as stored, without normalising them.
FileStatus LoadRuleSettings(const std::filesystem::path& appPath, RuleFileRecord& record) {
  RuleFileBytes b{};
  if (FileStatus s = ReadRuleBytes(appPath, b, OpenMode::ReadOnly); !s) return s;
  record = DecodeRuleRecord(b);
  return FileStatus::Ok();
}

// Opens as ReadWrite, unlike SaveDisplaySpeed: every rule is supplied here, so an absent file can
// be made anew without leaving rules at zero.
FileStatus SaveRuleSettings(const std::filesystem::path& appPath, const RuleSettingsValues& v,
                            double displaySpeed) {
  RuleFileBytes b{};
  if (FileStatus s = ReadRuleBytes(appPath, b, OpenMode::ReadWrite); !s) return s;
  // Of what is decoded here only Reserved survives; the dekiyaku, the flags and the speed are all
  // replaced below.
  RuleFileRecord r = DecodeRuleRecord(b);
  for (int n = 0; n < kDekiyakuKinds; ++n) {
    r.YakuEnabled[n] = v.Checked[n];
    r.YakuPoints[n] = RoundHalfEven16(v.Points[n]);
  }
  static_cast<RuleFlags&>(r) = v;
  r.DisplaySpeed = SpeedToHundredths(displaySpeed);
  return WriteRecord(RuleFilePath(appPath), kRuleRecordLength, 1, EncodeRuleRecord(r));
}

}  // namespace yamagara
