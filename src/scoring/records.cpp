#include "scoring/records.h"

#include <algorithm>
#include <span>
#include <system_error>

#include "model/int16.h"

namespace yamagara {
namespace {

// Offsets within one player's record.
constexpr std::size_t kOffTyakujun = 0;
constexpr std::size_t kOffTotalScore = 8;
constexpr std::size_t kOffHighLow = 10;
constexpr std::size_t kOffDekiyakuMade = 18;
constexpr std::size_t kOffDekiyakuTuki = 50;
static_assert(kOffDekiyakuTuki + std::size_t{2} * kDekiyakuKinds == kRecordRecordLength);

// The three records are read and written as one block, so that a month's scores reach all three
// players or none of them.
FileStatus ReadBlock(const std::filesystem::path& appPath, RecordFileBytes& bytes, OpenMode mode) {
  return ReadRecord(RecordFilePath(appPath), kRecordFileLength, 1, bytes, mode);
}

FileStatus WriteBlock(const std::filesystem::path& appPath, const RecordFileBytes& bytes) {
  return WriteRecord(RecordFilePath(appPath), kRecordFileLength, 1, bytes);
}

template <typename Change>
FileStatus Update(const std::filesystem::path& appPath, Change change) {
  RecordFileBytes b{};
  if (FileStatus s = ReadBlock(appPath, b, OpenMode::ReadWrite); !s) return s;
  RecordFileRecords records = DecodeRecords(b);
  change(records);
  return WriteBlock(appPath, EncodeRecords(records));
}

void Raise(std::int16_t& counter, long long by) { counter = Add16(counter, by); }

}  // namespace

RecordFileRecords DecodeRecords(const RecordFileBytes& bytes) {
  RecordFileRecords records;
  for (int i = 0; i < kRecordCount; ++i) {
    const auto b = std::span<const std::uint8_t>(bytes).subspan(
        kRecordRecordLength * static_cast<std::size_t>(i), kRecordRecordLength);
    RecordFileRecord& r = records[i];
    GetInt16Array(b, kOffTyakujun, r.TyakujunCount);
    r.TotalScore = GetInt16(b, kOffTotalScore);
    GetInt16Array(b, kOffHighLow, r.HighLow);
    GetInt16Array(b, kOffDekiyakuMade, r.DekiyakuMade);
    GetInt16Array(b, kOffDekiyakuTuki, r.DekiyakuTuki);
  }
  return records;
}

RecordFileBytes EncodeRecords(const RecordFileRecords& records) {
  RecordFileBytes bytes{};
  for (int i = 0; i < kRecordCount; ++i) {
    const auto b = std::span<std::uint8_t>(bytes).subspan(
        kRecordRecordLength * static_cast<std::size_t>(i), kRecordRecordLength);
    const RecordFileRecord& r = records[i];
    PutInt16Array(b, kOffTyakujun, r.TyakujunCount);
    PutInt16(b, kOffTotalScore, r.TotalScore);
    PutInt16Array(b, kOffHighLow, r.HighLow);
    PutInt16Array(b, kOffDekiyakuMade, r.DekiyakuMade);
    PutInt16Array(b, kOffDekiyakuTuki, r.DekiyakuTuki);
  }
  return bytes;
}

void AddTukiScores(RecordFileRecords& records, const std::array<std::int16_t, 3>& scores) {
  for (int i = 0; i < kRecordCount; ++i) {
    auto& hl = records[i].HighLow;
    if (hl[kTukiHigh] < scores[i]) hl[kTukiHigh] = scores[i];
    if (scores[i] < hl[kTukiLow]) hl[kTukiLow] = scores[i];
  }
}

std::array<int, 3> GamePlacings(const std::array<std::int16_t, 3>& g) {
  if (g[0] == g[1] && g[1] == g[2]) return {4, 4, 4};
  std::array<std::int16_t, 3> s = g;
  std::sort(s.begin(), s.end());
  std::array<int, 3> placing{};
  for (int i = 0; i < 3; ++i) placing[i] = g[i] == s[2] ? 1 : g[i] == s[1] ? 2 : 3;
  return placing;
}

void AddGameResult(RecordFileRecords& records, const TableState& t, const RuleSet& rules) {
  std::array<std::int16_t, 3> g{};
  for (int i = 0; i < kRecordCount; ++i) g[i] = t.Players[i].GameScore;
  const std::array<int, 3> placing = GamePlacings(g);
  for (int i = 0; i < kRecordCount; ++i) {
    RecordFileRecord& r = records[i];
    Raise(r.TyakujunCount[placing[i] - 1], 1);
    Raise(r.TotalScore, g[i]);
    if (r.HighLow[kGameHigh] < g[i]) r.HighLow[kGameHigh] = g[i];
    if (g[i] < r.HighLow[kGameLow]) r.HighLow[kGameLow] = g[i];
    for (int j = 0; j < kDekiyakuKinds; ++j) {
      Raise(r.DekiyakuMade[j], t.Players[i].DekiyakuCount[j]);
      if (FlagIsOn(rules.YakuRule[j].Enabled)) Raise(r.DekiyakuTuki[j], 12);
    }
  }
}

int WinRatePercent(const RecordFileRecord& r) {
  // The games are the sum of the four placings as stored, negative counters of a hand-edited
  // file included; with no games (or a sum below one) the rate is 0. The sum and the product
  // are taken in 64 bits, so no 16-bit values can overflow them.
  long long n = 0;
  for (std::int16_t c : r.TyakujunCount) n += c;
  if (n <= 0) return 0;
  return static_cast<int>(r.TyakujunCount[kTyakujun1] * 100LL / n);
}

std::string WinRateText(const RecordFileRecord& r) {
  return std::to_string(WinRatePercent(r)) + "％";
}

std::filesystem::path RecordFilePath(const std::filesystem::path& appPath) {
  return appPath / "Record";
}

FileStatus RecordTukiScores(const std::filesystem::path& appPath,
                            const std::array<std::int16_t, 3>& scores) {
  return Update(appPath, [&](RecordFileRecords& r) { AddTukiScores(r, scores); });
}

FileStatus RecordGameResult(const std::filesystem::path& appPath, const TableState& table,
                            const RuleSet& rules) {
  return Update(appPath, [&](RecordFileRecords& r) { AddGameResult(r, table, rules); });
}

FileStatus ReadRecords(const std::filesystem::path& appPath, RecordFileRecords& records) {
  std::error_code ec;
  const auto st = std::filesystem::status(RecordFilePath(appPath), ec);
  if (st.type() == std::filesystem::file_type::not_found) {
    // Before the first settled month, or after an erase: every count is zero, and looking at
    // the records is no reason to create the file.
    records = RecordFileRecords{};
    return FileStatus::Ok();
  }
  if (st.type() == std::filesystem::file_type::none)
    return FileStatus::Fail(FileFault::CannotRead, RecordFilePath(appPath), ec.value());
  RecordFileBytes b{};
  if (FileStatus s = ReadBlock(appPath, b, OpenMode::ReadOnly); !s) return s;
  records = DecodeRecords(b);
  return FileStatus::Ok();
}

FileStatus EraseRecords(const std::filesystem::path& appPath) {
  const std::filesystem::path file = RecordFilePath(appPath);
  // A linked "Record" keeps its link: the records it points to are the ones erased, and the next
  // month starts them again at the same place.
  const std::filesystem::path target = LinkTarget(file);
  std::error_code ec;
  const auto st = std::filesystem::symlink_status(target, ec);
  // Only the game's own file is removed; a folder of that name is not the records.
  if (std::filesystem::exists(st) && std::filesystem::is_directory(st))
    return FileStatus::Fail(FileFault::NotRegular, file);
  return RemoveFile(target);
}

}  // namespace yamagara
