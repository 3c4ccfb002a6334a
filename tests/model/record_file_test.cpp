/*
 * Checks files of fixed-length records, numbered from 1, on real files in a temporary folder of
 * each test's own. Reads fill what the file lacks with zeros, and writes change one record and
 * keep the other bytes. Failures come back as a false status with a message. The last test covers
 * the 16-bit fields inside a record.
 */
#include "model/record_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "temp_dir.h"

namespace yamagara {
namespace {

using testing::TempDir;

TEST(RecordFile, ReadsRecordNWithMissingBytesAsZeros) {
  TempDir dir;
  dir.Write("F", {1, 2, 3, 4, 5, 6, 7});
  std::array<std::uint8_t, 3> rec{};
  // Record n starts at byte (n - 1) × length, so record 2 of length 3 is bytes 3 to 5. Record 3
  // finds only the 7, and record 9 would start at byte 24, past the end, yet still succeeds.
  ASSERT_TRUE(ReadRecord(dir.path() / "F", 3, 2, rec, OpenMode::ReadOnly));
  EXPECT_EQ(rec, (std::array<std::uint8_t, 3>{4, 5, 6}));
  ASSERT_TRUE(ReadRecord(dir.path() / "F", 3, 3, rec, OpenMode::ReadOnly));
  EXPECT_EQ(rec, (std::array<std::uint8_t, 3>{7, 0, 0}));
  ASSERT_TRUE(ReadRecord(dir.path() / "F", 3, 9, rec, OpenMode::ReadOnly));
  EXPECT_EQ(rec, (std::array<std::uint8_t, 3>{0, 0, 0}));
}

TEST(RecordFile, ReadWriteOpenCreatesAnAbsentFileEmptyAndReadOnlyRefusesIt) {
  TempDir dir;
  // Filled with nines, so that the zeros expected later prove that the read wrote to the buffer.
  std::array<std::uint8_t, 4> rec{9, 9, 9, 9};
  EXPECT_FALSE(ReadRecord(dir.path() / "A", 4, 1, rec, OpenMode::ReadOnly));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "A"));
  ASSERT_TRUE(ReadRecord(dir.path() / "A", 4, 1, rec, OpenMode::ReadWrite));
  EXPECT_EQ(rec, (std::array<std::uint8_t, 4>{}));
  EXPECT_EQ(std::filesystem::file_size(dir.path() / "A"), 0u);
}

TEST(RecordFile, WriteKeepsEveryOtherByteAndPadsWithZeros) {
  TempDir dir;
  dir.Write("F", {1, 2});
  const std::array<std::uint8_t, 3> rec{7, 8, 9};
  // Record 2 starts at byte 3 but the file ends after byte 1, so byte 2 is filled with 0.
  ASSERT_TRUE(WriteRecord(dir.path() / "F", 3, 2, rec));
  EXPECT_EQ(dir.Read("F"), (std::vector<std::uint8_t>{1, 2, 0, 7, 8, 9}));
  ASSERT_TRUE(WriteRecord(dir.path() / "F", 3, 1, rec));
  EXPECT_EQ(dir.Read("F"), (std::vector<std::uint8_t>{7, 8, 9, 7, 8, 9}));
  // No temporary file is left behind.
  int files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
  EXPECT_EQ(files, 1);
}

TEST(RecordFile, ALaterWriteClearsWhatAKilledWriteLeftBehind) {
  TempDir dir;
  // A leftover is named by a dot, the file's name, a dot and six characters; "notmine" has seven.
  dir.Write(".F.a1B2c3", {1});   // a killed write of F
  dir.Write(".G.a1B2c3", {1});   // another file's: not ours to remove
  dir.Write(".F.notmine", {1});  // not the shape of a leftover
  const std::array<std::uint8_t, 2> rec{1, 2};
  ASSERT_TRUE(WriteRecord(dir.path() / "F", 2, 1, rec));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / ".F.a1B2c3"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / ".G.a1B2c3"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / ".F.notmine"));
}

TEST(RecordFile, FailuresAreReportedNotSwallowed) {
  TempDir dir;
  const std::array<std::uint8_t, 2> rec{1, 2};
  std::array<std::uint8_t, 2> out{};

  // A folder standing where the file should be fails for writing and for reading alike.
  std::filesystem::create_directory(dir.path() / "D");
  EXPECT_FALSE(WriteRecord(dir.path() / "D", 2, 1, rec));
  EXPECT_FALSE(ReadRecord(dir.path() / "D", 2, 1, out, OpenMode::ReadWrite));

  EXPECT_FALSE(WriteRecord(dir.path() / "nowhere" / "F", 2, 1, rec));

  // The folder can be listed and entered but not written to, so no new file can be made in it.
  std::filesystem::create_directory(dir.path() / "ro");
  std::filesystem::permissions(
      dir.path() / "ro", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  const FileStatus s = WriteRecord(dir.path() / "ro" / "F", 2, 1, rec);
  EXPECT_FALSE(s);
  EXPECT_FALSE(s.message.empty());
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "ro" / "F"));
}

TEST(RecordFile, SixteenBitFieldsAreLittleEndianAndSigned) {
  std::array<std::uint8_t, 4> b{};
  // The offsets count bytes, not fields. -2 is 0xfffe and is stored low byte first as fe ff;
  // reading it back must restore the sign, not give 65534.
  PutInt16(b, 0, -2);
  PutInt16(b, 2, 0x1234);
  EXPECT_EQ(b, (std::array<std::uint8_t, 4>{0xfe, 0xff, 0x34, 0x12}));
  EXPECT_EQ(GetInt16(b, 0), -2);
  EXPECT_EQ(GetInt16(b, 2), 0x1234);
}

}  // namespace
}  // namespace yamagara
