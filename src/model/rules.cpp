#include "model/rules.h"

#include <cassert>
#include <cmath>
#include <limits>

#include "model/int16.h"

namespace yamagara {
namespace {

struct DefaultYaku {
  std::string_view caption;
  std::int16_t points;
};

constexpr std::array<DefaultYaku, kDekiyakuKinds> kDefaultYaku = {{
    {"五光", 200},
    {"四光", 60},
    {"松桐坊主", 20},
    {"七短", 70},
    {"六短", 30},
    {"青短", 40},
    {"赤短", 40},
    {"のみ", 30},
    {"月見", 20},
    {"花見", 20},
    {"表菅原", 30},
    {"猪鹿蝶", 30},
    {"くさ", 20},
    {"藤シマ", 10},
    {"雨シマ", 10},
    {"桐シマ", 10},
}};

// Offsets in the record.
constexpr std::size_t kOffReserved = 0;
constexpr std::size_t OffEnabled(int n) { return 2 + 4 * static_cast<std::size_t>(n); }
constexpr std::size_t OffPoints(int n) { return 4 + 4 * static_cast<std::size_t>(n); }
constexpr std::size_t kOffAmeSima = 66;
constexpr std::size_t kOffYonmai = 68;
constexpr std::size_t kOffFukeRule = 70;
constexpr std::size_t kOffFukeSettlement = 72;
constexpr std::size_t kOffCom1 = 74;
constexpr std::size_t kOffCom2 = 76;
constexpr std::size_t kOffSpeed = 78;

FileStatus ReadRuleBytes(const std::filesystem::path& appPath, RuleFileBytes& bytes,
                         OpenMode mode) {
  return ReadRecord(RuleFilePath(appPath), kRuleRecordLength, 1, bytes, mode);
}

}  // namespace

RuleSet DefaultRuleSet() {
  RuleSet r;
  for (int n = 0; n < kDekiyakuKinds; ++n) r.YakuRule[n] = {kTrue, kDefaultYaku[n].points};
  r.AmeSimaNagashi = kFalse;
  r.YonmaiRule = kFalse;
  r.FukeRule = kTrue;
  r.FukeSettlement = kTrue;
  r.Com1Strength = kTrue;
  r.Com2Strength = kTrue;
  return r;
}

std::string_view DekiyakuCaption(int dekiyakuNo) {
  assert(dekiyakuNo >= 0 && dekiyakuNo < kDekiyakuKinds);
  return kDefaultYaku[dekiyakuNo].caption;
}

RuleFileRecord DecodeRuleRecord(const RuleFileBytes& b) {
  RuleFileRecord r;
  r.Reserved = GetInt16(b, kOffReserved);
  for (int n = 0; n < kDekiyakuKinds; ++n) {
    r.YakuEnabled[n] = GetInt16(b, OffEnabled(n));
    r.YakuPoints[n] = GetInt16(b, OffPoints(n));
  }
  r.AmeSimaNagashi = GetInt16(b, kOffAmeSima);
  r.YonmaiRule = GetInt16(b, kOffYonmai);
  r.FukeRule = GetInt16(b, kOffFukeRule);
  r.FukeSettlement = GetInt16(b, kOffFukeSettlement);
  r.Com1Strength = GetInt16(b, kOffCom1);
  r.Com2Strength = GetInt16(b, kOffCom2);
  r.DisplaySpeed = GetInt16(b, kOffSpeed);
  return r;
}

RuleFileBytes EncodeRuleRecord(const RuleFileRecord& r) {
  RuleFileBytes b{};
  PutInt16(b, kOffReserved, r.Reserved);
  for (int n = 0; n < kDekiyakuKinds; ++n) {
    PutInt16(b, OffEnabled(n), r.YakuEnabled[n]);
    PutInt16(b, OffPoints(n), r.YakuPoints[n]);
  }
  PutInt16(b, kOffAmeSima, r.AmeSimaNagashi);
  PutInt16(b, kOffYonmai, r.YonmaiRule);
  PutInt16(b, kOffFukeRule, r.FukeRule);
  PutInt16(b, kOffFukeSettlement, r.FukeSettlement);
  PutInt16(b, kOffCom1, r.Com1Strength);
  PutInt16(b, kOffCom2, r.Com2Strength);
  PutInt16(b, kOffSpeed, r.DisplaySpeed);
  return b;
}

RuleSet RuleSetFromRecord(const RuleFileRecord& rec) {
  RuleSet r;
  for (int n = 0; n < kDekiyakuKinds; ++n)
    r.YakuRule[n] = {Saturate16(-static_cast<int>(rec.YakuEnabled[n])), rec.YakuPoints[n]};
  r.AmeSimaNagashi = rec.AmeSimaNagashi;
  r.YonmaiRule = rec.YonmaiRule;
  r.FukeRule = rec.FukeRule;
  r.FukeSettlement = rec.FukeSettlement;
  r.Com1Strength = rec.Com1Strength;
  r.Com2Strength = rec.Com2Strength;
  return r;
}

RuleFileRecord DefaultRuleRecord(std::int16_t speedHundredths) {
  const RuleSet d = DefaultRuleSet();
  RuleFileRecord r;
  for (int n = 0; n < kDekiyakuKinds; ++n) {
    r.YakuEnabled[n] = d.YakuRule[n].Enabled == kTrue ? 1 : 0;
    r.YakuPoints[n] = d.YakuRule[n].Points;
  }
  r.AmeSimaNagashi = d.AmeSimaNagashi;
  r.YonmaiRule = d.YonmaiRule;
  r.FukeRule = d.FukeRule;
  r.FukeSettlement = d.FukeSettlement;
  r.Com1Strength = d.Com1Strength;
  r.Com2Strength = d.Com2Strength;
  r.DisplaySpeed = speedHundredths;
  return r;
}

std::int16_t RoundHalfEven16(double value) {
  if (std::isnan(value)) return 0;
  const double r = std::nearbyint(value);  // the default rounding mode: half to even
  if (r >= std::numeric_limits<std::int16_t>::max())
    return std::numeric_limits<std::int16_t>::max();
  if (r <= std::numeric_limits<std::int16_t>::min())
    return std::numeric_limits<std::int16_t>::min();
  return static_cast<std::int16_t>(r);
}

std::int16_t SpeedToHundredths(double seconds) { return RoundHalfEven16(seconds * 100.0); }

std::filesystem::path RuleFilePath(const std::filesystem::path& appPath) {
  return appPath / "Rule";
}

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
  PutInt16(b, kOffSpeed, SpeedToHundredths(displaySpeed));
  return WriteRecord(RuleFilePath(appPath), kRuleRecordLength, 1, b);
}

FileStatus LoadRuleSet(const std::filesystem::path& appPath, RuleSet& rules) {
  RuleFileBytes b{};
  if (FileStatus s = ReadRuleBytes(appPath, b, OpenMode::ReadOnly); !s) return s;
  rules = RuleSetFromRecord(DecodeRuleRecord(b));
  return FileStatus::Ok();
}

FileStatus LoadRuleSettings(const std::filesystem::path& appPath, RuleFileRecord& record) {
  RuleFileBytes b{};
  if (FileStatus s = ReadRuleBytes(appPath, b, OpenMode::ReadOnly); !s) return s;
  record = DecodeRuleRecord(b);
  return FileStatus::Ok();
}

FileStatus SaveRuleSettings(const std::filesystem::path& appPath, const RuleSettingsValues& v,
                            double displaySpeed) {
  RuleFileBytes b{};
  if (FileStatus s = ReadRuleBytes(appPath, b, OpenMode::ReadWrite); !s) return s;
  RuleFileRecord r = DecodeRuleRecord(b);
  for (int n = 0; n < kDekiyakuKinds; ++n) {
    r.YakuEnabled[n] = v.Checked[n];
    r.YakuPoints[n] = RoundHalfEven16(v.Points[n]);
  }
  r.AmeSimaNagashi = v.AmeSimaNagashi;
  r.YonmaiRule = v.YonmaiRule;
  r.FukeRule = v.FukeRule;
  r.FukeSettlement = v.FukeSettlement;
  r.Com1Strength = v.Com1Strength;
  r.Com2Strength = v.Com2Strength;
  r.DisplaySpeed = SpeedToHundredths(displaySpeed);
  return WriteRecord(RuleFilePath(appPath), kRuleRecordLength, 1, EncodeRuleRecord(r));
}

}  // namespace yamagara
