/*
 * Checks how fixed-length records are read from and written to a file by ReadRecord and
 * WriteRecord, and how 16-bit fields are laid out inside a record. The file tests build their
 * files in a fresh TempDir, call one of the two functions, then compare the returned FileStatus
 * and the bytes left on disk. Records count from 1, so record n starts at byte (n - 1) * length.
 * The huge-file test makes its calls in a child process under a memory limit and inspects the
 * resulting file from the parent.
 */
#include "files/record_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "support/temp_dir.h"

namespace yamagara {
namespace {

using testing::TempDir;

// With length 3, record 2 covers bytes 3 to 5. Record 3 starts at byte 6, where a single byte is
// left, so two zeros follow the 7. Record 9 would start at byte 24, past the end, and still
// succeeds with zeros alone.
TEST(RecordFile, ReadsRecordNWithMissingBytesAsZeros) {
  TempDir dir;
  dir.Write("F", {1, 2, 3, 4, 5, 6, 7});
  std::array<std::uint8_t, 3> rec{};
  ASSERT_TRUE(ReadRecord(dir.path() / "F", 3, 2, rec, OpenMode::ReadOnly));
  EXPECT_EQ(rec, (std::array<std::uint8_t, 3>{4, 5, 6}));
  ASSERT_TRUE(ReadRecord(dir.path() / "F", 3, 3, rec, OpenMode::ReadOnly));
  EXPECT_EQ(rec, (std::array<std::uint8_t, 3>{7, 0, 0}));
  ASSERT_TRUE(ReadRecord(dir.path() / "F", 3, 9, rec, OpenMode::ReadOnly));
  EXPECT_EQ(rec, (std::array<std::uint8_t, 3>{0, 0, 0}));
}

TEST(RecordFile, ReadWriteOpenCreatesAnAbsentFileEmptyAndReadOnlyRefusesIt) {
  TempDir dir;
  // Filled with nines so that the zeros expected after the second read can only have been put
  // there by ReadRecord.
  std::array<std::uint8_t, 4> rec{9, 9, 9, 9};
  EXPECT_FALSE(ReadRecord(dir.path() / "A", 4, 1, rec, OpenMode::ReadOnly));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "A"));
  ASSERT_TRUE(ReadRecord(dir.path() / "A", 4, 1, rec, OpenMode::ReadWrite));
  EXPECT_EQ(rec, (std::array<std::uint8_t, 4>{}));
  EXPECT_EQ(std::filesystem::file_size(dir.path() / "A"), 0u);
}

// Record 2 of length 3 starts at byte 3 but the file ends after byte 1, so byte 2 has to be filled
// with a zero. Rewriting record 1 then replaces bytes 0 to 2 and must leave 3 to 5 alone.
TEST(RecordFile, WriteKeepsEveryOtherByteAndPadsWithZeros) {
  TempDir dir;
  dir.Write("F", {1, 2});
  const std::array<std::uint8_t, 3> rec{7, 8, 9};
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
  // The leftover's name is a dot, the target's file name, a dot and six characters; "notmine"
  // below has seven.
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

  std::filesystem::create_directory(dir.path() / "D");
  EXPECT_FALSE(WriteRecord(dir.path() / "D", 2, 1, rec));
  EXPECT_FALSE(ReadRecord(dir.path() / "D", 2, 1, out, OpenMode::ReadWrite));

  EXPECT_FALSE(WriteRecord(dir.path() / "nowhere" / "F", 2, 1, rec));

  // The folder stays searchable, because exists() below would throw if it could not look inside.
  // Taking away the write permission is what stops a new file from being made. This needs an
  // ordinary user, as root is not bound by these bits.
  std::filesystem::create_directory(dir.path() / "ro");
  std::filesystem::permissions(
      dir.path() / "ro", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  const FileStatus s = WriteRecord(dir.path() / "ro" / "F", 2, 1, rec);
  EXPECT_FALSE(s);
  EXPECT_FALSE(s.message.empty());
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "ro" / "F"));
}

// Writes `bytes` at `offset` of a file, making it at least that long (holes elsewhere).
void Poke(const std::filesystem::path& file, std::uintmax_t offset,
          std::vector<std::uint8_t> bytes) {
  // Opening with in | out neither creates nor truncates, so the file must already exist and keeps
  // its other bytes.
  std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
  f.seekp(static_cast<std::streamoff>(offset));
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> Peek(const std::filesystem::path& file, std::uintmax_t offset,
                               std::size_t n) {
  std::ifstream f(file, std::ios::binary);
  f.seekg(static_cast<std::streamoff>(offset));
  // Zeroed beforehand, so positions past the end of the file come back as 0.
  std::vector<std::uint8_t> out(n);
  f.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(n));
  return out;
}

// Runs `body` in a child whose address space may grow by at most `headroom` bytes; true when
// it returned true without running out.
bool InLimitedMemory(std::size_t headroom, const std::function<bool()>& body) {
  // The limit cannot be tried in the test process itself, since it would stay in force for every
  // later test.
  const pid_t child = ::fork();
  if (child == 0) {
    // The first number in statm is the total size of the address space in pages. Adding the
    // headroom to what is already mapped matters because RLIMIT_AS counts the whole space,
    // including what the child inherited from the test program.
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    statm >> pages;
    const rlim_t limit = pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)) + headroom;
    const rlimit r{limit, limit};
    ::setrlimit(RLIMIT_AS, &r);
    // Both paths leave through _exit, so the child never unwinds into the parent's destructors or
    // runs its exit handlers.
    try {
      ::_exit(body() ? 0 : 1);
    } catch (...) {
      ::_exit(2);  // std::bad_alloc: the file was held whole
    }
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child ended by a signal has no exit code, so WIFEXITED is asked first and such an end counts
  // as failure.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(RecordFile, AHugeSparseFileIsNeitherHeldNorFilledIn) {
  TempDir dir;
  const std::filesystem::path file = dir.path() / "Rule";
  constexpr std::uintmax_t kHuge = 3ull << 30;  // 3 GiB, nearly all of it a hole
  dir.Write("Rule", {1, 2, 3, 4});
  Poke(file, kHuge / 2, {0x55, 0x66});
  // One byte at the last offset makes the size exactly kHuge.
  Poke(file, kHuge - 1, {0x77});
  const std::array<std::uint8_t, 4> rec{9, 8, 7, 6};
  // 64 MiB of headroom: far less than the file, plenty for a record and a copy buffer.
  EXPECT_TRUE(InLimitedMemory(64 << 20, [&] {
    // A failed EXPECT in the child would not be recorded in the parent, so every check is folded
    // into the returned bool.
    std::array<std::uint8_t, 4> got{};
    return ReadRecord(file, 4, 1, got, OpenMode::ReadOnly) &&
           got == std::array<std::uint8_t, 4>{1, 2, 3, 4} && WriteRecord(file, 4, 1, rec);
  }));
  EXPECT_EQ(std::filesystem::file_size(file), kHuge);
  EXPECT_EQ(Peek(file, 0, 4), (std::vector<std::uint8_t>{9, 8, 7, 6}));
  // The window starts one byte early and ends one byte late, to show that the hole on both sides
  // still reads as zeros.
  EXPECT_EQ(Peek(file, kHuge / 2 - 1, 4), (std::vector<std::uint8_t>{0, 0x55, 0x66, 0}));
  EXPECT_EQ(Peek(file, kHuge - 1, 1), (std::vector<std::uint8_t>{0x77}));
  // st_blocks counts units of 512 bytes actually allocated, whereas file_size counts holes too.
  // Only the former tells a sparse file from one filled with zeros.
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_LT(st.st_blocks * 512, 16 << 20) << "the holes were written out as zeros";
}

TEST(RecordFile, ALinkStaysALinkAndItsTargetIsWritten) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;  // makes "F" a link
    const char* target;                                      // the file written, from the dir
  };
  const Case cases[] = {
      {"relative link into a folder",
       [](const std::filesystem::path& d) {
         // The link's target is relative to the folder holding the link, so resolving it against
         // the working directory would miss the file.
         std::filesystem::create_directory(d / "sub");
         std::ofstream(d / "sub" / "real") << "ab";
         std::filesystem::create_symlink("sub/real", d / "F");
       },
       "sub/real"},
      {"a link to a link",
       [](const std::filesystem::path& d) {
         std::ofstream(d / "real") << "ab";
         std::filesystem::create_symlink("real", d / "mid");
         std::filesystem::create_symlink(d / "mid", d / "F");
       },
       "real"},
      {"a dangling link",
       [](const std::filesystem::path& d) { std::filesystem::create_symlink("later", d / "F"); },
       "later"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    c.make(dir.path());
    const std::array<std::uint8_t, 3> rec{7, 8, 9};
    ASSERT_TRUE(WriteRecord(dir.path() / "F", 3, 1, rec)) << c.name;
    // Renaming a new file over "F" itself would replace the link with a regular file; the write
    // has to go to the end of the chain instead.
    EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / "F")) << c.name;
    EXPECT_EQ(dir.Read(c.target), (std::vector<std::uint8_t>{7, 8, 9})) << c.name;
    std::array<std::uint8_t, 3> got{};
    ASSERT_TRUE(ReadRecord(dir.path() / "F", 3, 1, got, OpenMode::ReadOnly)) << c.name;
    EXPECT_EQ(got, rec) << c.name;
  }
}

// A write needs read permission as well, because the bytes around the record must be kept. A
// write-only file is therefore Unreadable for both operations, while NoAccess is told only when a
// write finds neither permission.
TEST(RecordFile, PermissionsAreToldForWhatTheyForbid) {
  using std::filesystem::perms;
  struct Case {
    perms mode;
    FileFault read;
    FileFault write;
  };
  const Case cases[] = {
      {perms::owner_read | perms::owner_write, FileFault::None, FileFault::None},
      {perms::owner_read, FileFault::None, FileFault::ReadOnly},
      {perms::owner_write, FileFault::Unreadable, FileFault::Unreadable},
      {perms::none, FileFault::Unreadable, FileFault::NoAccess},
  };
  for (const Case& c : cases) {
    TempDir dir;
    dir.Write("F", {1, 2});
    std::filesystem::permissions(dir.path() / "F", c.mode);
    std::array<std::uint8_t, 2> got{};
    // ReadWrite is asked for even on the read-only file, and the read is still expected to succeed
    // there.
    const FileStatus r = ReadRecord(dir.path() / "F", 2, 1, got, OpenMode::ReadWrite);
    EXPECT_EQ(r.fault, c.read) << static_cast<int>(c.mode);
    EXPECT_EQ(static_cast<bool>(r), c.read == FileFault::None);
    const std::array<std::uint8_t, 2> rec{5, 6};
    const FileStatus w = WriteRecord(dir.path() / "F", 2, 1, rec);
    EXPECT_EQ(w.fault, c.write) << static_cast<int>(c.mode);
    if (!w) {
      EXPECT_EQ(w.file, dir.path() / "F");
      EXPECT_NE(w.message.find("F: "), std::string::npos) << w.message;
    }
  }
}

TEST(RecordFile, SixteenBitFieldsAreLittleEndianAndSigned) {
  std::array<std::uint8_t, 4> b{};
  // -2 is 0xfffe as 16 bits, stored low byte first as fe ff.
  PutInt16(b, 0, -2);
  PutInt16(b, 2, 0x1234);
  EXPECT_EQ(b, (std::array<std::uint8_t, 4>{0xfe, 0xff, 0x34, 0x12}));
  EXPECT_EQ(GetInt16(b, 0), -2);
  EXPECT_EQ(GetInt16(b, 2), 0x1234);

  std::array<std::uint8_t, 8> c{};
  // Starting at offset 2 leaves bytes 0 and 1 untouched. -32768 is 0x8000 and becomes 00 80, which
  // shows that the sign bit survives the round trip.
  PutInt16Array(c, 2, std::array<std::int16_t, 3>{-1, 2, -32768});
  EXPECT_EQ(c, (std::array<std::uint8_t, 8>{0, 0, 0xff, 0xff, 2, 0, 0, 0x80}));
  std::array<std::int16_t, 3> back{};
  GetInt16Array(c, 2, back);
  EXPECT_EQ(back, (std::array<std::int16_t, 3>{-1, 2, -32768}));
}

}  // namespace
}  // namespace yamagara
