/*
 * Treats a small file as an array of equal-length records and reports failures as a FileStatus
 * whose message names the file. A read copies one record out of the loaded file. A write loads the
 * whole file, changes the record in memory and goes through a temporary file, a flush and a
 * rename, so a failure before the rename leaves the old file in place. No state is kept between
 * calls.
 */
#include "model/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

namespace yamagara {
namespace fs = std::filesystem;

namespace {

std::string Describe(const fs::path& file, const std::string& what) {
  return file.filename().string() + ": " + what;
}

// Call it right after the failing call, since later library calls may change errno.
std::string ErrnoText() { return std::strerror(errno); }

// Reads the whole file; false if it cannot be opened or read.
bool ReadAll(const fs::path& file, std::vector<std::uint8_t>& out, std::string& why) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    why = "開けません (" + ErrnoText() + ")";
    return false;
  }
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) {
    why = "読めません";
    return false;
  }
  return true;
}

// write may accept only part of the data: if 60 of 100 bytes go out, the next pass sends the
// remaining 40 from data + 60. EINTR means nothing was written, so the same range is tried again.
bool WriteFully(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// A write that was killed before its rename leaves ".<name>.XXXXXX" behind; once a later write
// of the same file has gone through, such leftovers are of no use to anyone.
void RemoveStaleTemporaries(const fs::path& dir, const std::string& name) {
  const std::string prefix = "." + name + ".";
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(dir, ec)) {
    const std::string n = e.path().filename().string();
    if (n.size() == prefix.size() + 6 && n.compare(0, prefix.size(), prefix) == 0 &&
        e.is_regular_file(ec))
      fs::remove(e.path(), ec);
  }
}

}  // namespace

FileStatus ReadRecord(const fs::path& file, std::size_t length, int number,
                      std::span<std::uint8_t> out, OpenMode mode) {
  assert(number >= 1 && out.size() == length);
  // Zeroed first, so a failure, a new file or a short file all leave defined bytes in out.
  std::fill(out.begin(), out.end(), 0);
  std::error_code ec;
  const fs::file_status st = fs::status(file, ec);
  if (!fs::exists(st)) {
    if (mode == OpenMode::ReadOnly) return FileStatus::Fail(Describe(file, "ファイルがありません"));
    std::ofstream create(file, std::ios::binary | std::ios::app);
    if (!create) return FileStatus::Fail(Describe(file, "作成できません (" + ErrnoText() + ")"));
    return FileStatus::Ok();
  }
  if (!fs::is_regular_file(st))
    return FileStatus::Fail(Describe(file, "通常のファイルではありません"));
  std::vector<std::uint8_t> all;
  std::string why;
  if (!ReadAll(file, all, why)) return FileStatus::Fail(Describe(file, why));
  // With length 100 and number 3, start is 200; a 250-byte file supplies 50 bytes and the other 50
  // stay zero.
  const std::size_t start = length * static_cast<std::size_t>(number - 1);
  if (start < all.size()) {
    const std::size_t n = std::min(length, all.size() - start);
    std::copy_n(all.begin() + static_cast<std::ptrdiff_t>(start), n, out.begin());
  }
  return FileStatus::Ok();
}

FileStatus WriteRecord(const fs::path& file, std::size_t length, int number,
                       std::span<const std::uint8_t> record) {
  assert(number >= 1 && record.size() == length);
  std::error_code ec;
  const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
  const fs::file_status dirStatus = fs::status(dir, ec);
  if (!fs::is_directory(dirStatus))
    return FileStatus::Fail(Describe(file, "保存先のフォルダがありません"));
  // The mode bits are tested because the system's own access checks do not stop a privileged user.
  if ((dirStatus.permissions() & fs::perms::owner_write) == fs::perms::none)
    return FileStatus::Fail(Describe(file, "保存先のフォルダに書き込めません"));

  std::vector<std::uint8_t> all;
  mode_t fileMode = 0644;
  const fs::file_status st = fs::status(file, ec);
  if (fs::exists(st)) {
    if (!fs::is_regular_file(st))
      return FileStatus::Fail(Describe(file, "通常のファイルではありません"));
    // rename needs write permission on the directory, not on the file, so a read-only file would
    // otherwise be replaced.
    if ((st.permissions() & fs::perms::owner_write) == fs::perms::none)
      return FileStatus::Fail(Describe(file, "読み取り専用です"));
    std::string why;
    if (!ReadAll(file, all, why)) return FileStatus::Fail(Describe(file, why));
    fileMode = static_cast<mode_t>(st.permissions() & fs::perms::all);
  }
  const std::size_t start = length * static_cast<std::size_t>(number - 1);
  if (all.size() < start + length) all.resize(start + length, 0);
  std::copy(record.begin(), record.end(), all.begin() + static_cast<std::ptrdiff_t>(start));

  // rename is atomic only within one filesystem, hence the same directory.
  std::string tmpl = (dir / ("." + file.filename().string() + ".XXXXXX")).string();
  // mkstemp overwrites the X's in place, so it needs a writable, null-terminated buffer.
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return FileStatus::Fail(Describe(file, "書き込めません (" + ErrnoText() + ")"));
  bool ok = WriteFully(fd, all.data(), all.size());
  std::string why = ok ? "" : ErrnoText();
  // mkstemp creates the file for its owner alone; this restores the old file's mode, or sets 0644
  // for a new one.
  if (ok && ::fchmod(fd, fileMode) != 0) {
    ok = false;
    why = ErrnoText();
  }
  // The data must reach the disk before the rename, or a crash could leave the new name on
  // incomplete contents.
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    why = ErrnoText();
  }
  // The descriptor is closed even after a failure, but an earlier error text is kept.
  if (::close(fd) != 0 && ok) {
    ok = false;
    why = ErrnoText();
  }
  if (ok && ::rename(name.data(), file.c_str()) != 0) {
    ok = false;
    why = ErrnoText();
  }
  if (!ok) {
    ::unlink(name.data());
    return FileStatus::Fail(Describe(file, "書き込めません (" + why + ")"));
  }
  // Make the rename itself durable.
  const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  RemoveStaleTemporaries(dir, file.filename().string());
  return FileStatus::Ok();
}

FileStatus RemoveFile(const fs::path& file) {
  std::error_code ec;
  // An absent file makes remove return false without setting ec, so it counts as success.
  fs::remove(file, ec);
  if (ec) return FileStatus::Fail(Describe(file, "削除できません (" + ec.message() + ")"));
  return FileStatus::Ok();
}

// The low byte comes first: FE FF gives 0xFFFE, which is -2 as int16_t.
std::int16_t GetInt16(std::span<const std::uint8_t> bytes, std::size_t offset) {
  assert(offset + 2 <= bytes.size());
  const auto v = static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
  return static_cast<std::int16_t>(v);
}

void PutInt16(std::span<std::uint8_t> bytes, std::size_t offset, std::int16_t value) {
  assert(offset + 2 <= bytes.size());
  const auto v = static_cast<std::uint16_t>(value);
  bytes[offset] = static_cast<std::uint8_t>(v & 0xff);
  bytes[offset + 1] = static_cast<std::uint8_t>(v >> 8);
}

}  // namespace yamagara
