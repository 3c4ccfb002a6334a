#include "files/records_file.h"

#include <span>
#include <system_error>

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
