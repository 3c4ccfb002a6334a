#include "files/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cstring>
#include <vector>

#include "files/file_descriptor.h"

namespace yamagara {
namespace fs = std::filesystem;

namespace {

// How much of a file's bytes outside the record is held at once while it is copied.
constexpr std::size_t kCopyChunk = std::size_t{64} * 1024;

std::string FaultText(const FileStatus& s) {
  const std::string why = s.error != 0 ? std::string(" (") + std::strerror(s.error) + ")" : "";
  switch (s.fault) {
    case FileFault::None:
      return "ok";
    case FileFault::Missing:
      return "missing";
    case FileFault::NotRegular:
      return "not a regular file";
    case FileFault::NoFolder:
      return "its folder does not exist";
    case FileFault::FolderReadOnly:
      return "its folder is not writable";
    case FileFault::ReadOnly:
      return "read-only";
    case FileFault::Unreadable:
      return "not readable";
    case FileFault::NoAccess:
      return "neither readable nor writable";
    case FileFault::CannotCreate:
      return "cannot be created" + why;
    case FileFault::CannotRead:
      return "cannot be read" + why;
    case FileFault::CannotWrite:
      return "cannot be written" + why;
    case FileFault::CannotRemove:
      return "cannot be removed" + why;
    case FileFault::Damaged:
      return "damaged: " + s.detail;
  }
  return "unknown fault";
}

bool WriteFully(int fd, const std::uint8_t* data, std::size_t size, off_t at) {
  while (size > 0) {
    const ssize_t n = ::pwrite(fd, data, size, at);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    at += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Reads up to `size` bytes at `at`; fewer only at the end of the file. -1 on an error.
ssize_t ReadFully(int fd, std::uint8_t* data, std::size_t size, off_t at) {
  std::size_t got = 0;
  while (got < size) {
    const ssize_t n = ::pread(fd, data + got, size - got, at + static_cast<off_t>(got));
    if (n < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return static_cast<ssize_t>(got);
}

// Copies the bytes [from, to) of `in` to the same offsets of `out`, a piece at a time. Holes of
// a sparse file are skipped, so that they stay holes in the copy (the copy's size is set by the
// caller); a file system that cannot tell holes gives the whole range as data.
bool CopyRange(int in, int out, off_t from, off_t to) {
  std::vector<std::uint8_t> buffer(kCopyChunk);
  off_t at = from;
  while (at < to) {
    off_t data = ::lseek(in, at, SEEK_DATA);
    if (data < 0) {
      if (errno == ENXIO) return true;  // nothing but a hole up to the end
      data = at;                        // holes unknown here: copy everything
    }
    if (data >= to) return true;
    off_t hole = ::lseek(in, data, SEEK_HOLE);
    if (hole < 0 || hole > to) hole = to;
    for (off_t p = data; p < hole;) {
      const std::size_t want = static_cast<std::size_t>(std::min<off_t>(hole - p, kCopyChunk));
      const ssize_t n = ReadFully(in, buffer.data(), want, p);
      if (n <= 0) return n == 0;  // the file shrank under us: what is left reads as zeros
      if (!WriteFully(out, buffer.data(), static_cast<std::size_t>(n), p)) return false;
      p += n;
    }
    at = hole;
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

bool Allows(const fs::file_status& st, fs::perms p) {
  return (st.permissions() & p) != fs::perms::none;
}

// What the permissions of an existing regular file forbid for a read-modify-write.
FileFault PermissionFault(const fs::file_status& st, bool needWrite) {
  const bool canRead = Allows(st, fs::perms::owner_read);
  const bool canWrite = Allows(st, fs::perms::owner_write);
  if (!canRead && needWrite && !canWrite) return FileFault::NoAccess;
  if (!canRead) return FileFault::Unreadable;
  if (needWrite && !canWrite) return FileFault::ReadOnly;
  return FileFault::None;
}

// Writes the new contents of `target` into a fresh temporary file beside it and renames it
// into place. `source` is the old file (or -1), `oldSize` its size.
FileStatus ReplaceFile(const fs::path& target, const fs::path& dir, int source, off_t oldSize,
                       mode_t fileMode, off_t start, std::span<const std::uint8_t> record) {
  const off_t end = start + static_cast<off_t>(record.size());
  std::string leaf = ".";
  leaf += target.filename().string();
  leaf += ".XXXXXX";
  const std::string tmpl = (dir / leaf).string();
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  Fd tmp(::mkstemp(name.data()));
  if (tmp.get() < 0) return FileStatus::Fail(FileFault::CannotWrite, target, errno);
  bool ok = true;
  if (source >= 0) ok = CopyRange(source, tmp.get(), 0, std::min(start, oldSize));
  if (ok) ok = WriteFully(tmp.get(), record.data(), record.size(), start);
  if (ok && source >= 0 && oldSize > end) ok = CopyRange(source, tmp.get(), end, oldSize);
  if (ok) ok = ::ftruncate(tmp.get(), std::max(oldSize, end)) == 0;
  if (ok) ok = ::fchmod(tmp.get(), fileMode) == 0;
  if (ok) ok = ::fsync(tmp.get()) == 0;
  if (ok) ok = tmp.Close();
  if (ok) ok = ::rename(name.data(), target.c_str()) == 0;
  if (!ok) {
    const int error = errno;
    ::unlink(name.data());
    return FileStatus::Fail(FileFault::CannotWrite, target, error);
  }
  // Make the rename itself durable.
  Fd dirFd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dirFd.get() >= 0) ::fsync(dirFd.get());
  RemoveStaleTemporaries(dir, target.filename().string());
  return FileStatus::Ok();
}

}  // namespace

FileStatus FileStatus::Fail(FileFault fault, const fs::path& file, int error, std::string detail) {
  FileStatus s;
  s.ok = false;
  s.fault = fault;
  s.file = file;
  s.error = error;
  s.detail = std::move(detail);
  s.message = file.empty() ? FaultText(s) : file.filename().string() + ": " + FaultText(s);
  return s;
}

fs::path LinkTarget(const fs::path& file) {
  fs::path p = file;
  std::error_code ec;
  // A loop of links ends here too; opening the path then reports it.
  for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(p, ec)); ++hops) {
    const fs::path to = fs::read_symlink(p, ec);
    if (ec) break;
    p = to.is_absolute() ? to : p.parent_path() / to;
  }
  return p;
}

FileStatus ReadRecord(const fs::path& file, std::size_t length, int number,
                      std::span<std::uint8_t> out, OpenMode mode) {
  assert(number >= 1 && out.size() == length);
  std::fill(out.begin(), out.end(), 0);
  std::error_code ec;
  const fs::file_status st = fs::status(file, ec);
  if (!fs::exists(st)) {
    if (mode == OpenMode::ReadOnly) return FileStatus::Fail(FileFault::Missing, file);
    Fd create(::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    if (create.get() < 0) return FileStatus::Fail(FileFault::CannotCreate, file, errno);
    return FileStatus::Ok();
  }
  if (!fs::is_regular_file(st)) return FileStatus::Fail(FileFault::NotRegular, file);
  // Judged by the permissions, as a write is, so that the game says the same for everyone.
  if (const FileFault f = PermissionFault(st, false); f != FileFault::None)
    return FileStatus::Fail(f, file);
  Fd in(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (in.get() < 0) {
    const int error = errno;
    if (error == EACCES) return FileStatus::Fail(FileFault::Unreadable, file);
    return FileStatus::Fail(FileFault::CannotRead, file, error);
  }
  const off_t start = static_cast<off_t>(length) * (number - 1);
  if (ReadFully(in.get(), out.data(), length, start) < 0) {
    const int error = errno;
    std::fill(out.begin(), out.end(), 0);
    return FileStatus::Fail(FileFault::CannotRead, file, error);
  }
  return FileStatus::Ok();
}

FileStatus WriteRecord(const fs::path& file, std::size_t length, int number,
                       std::span<const std::uint8_t> record) {
  assert(number >= 1 && record.size() == length);
  const fs::path target = LinkTarget(file);
  std::error_code ec;
  const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const fs::file_status dirStatus = fs::status(dir, ec);
  if (!fs::is_directory(dirStatus)) return FileStatus::Fail(FileFault::NoFolder, file);
  if (!Allows(dirStatus, fs::perms::owner_write))
    return FileStatus::Fail(FileFault::FolderReadOnly, file);

  const off_t start = static_cast<off_t>(length) * (number - 1);
  const fs::file_status st = fs::status(target, ec);
  if (!fs::exists(st)) return ReplaceFile(target, dir, -1, 0, 0644, start, record);
  if (!fs::is_regular_file(st)) return FileStatus::Fail(FileFault::NotRegular, file);
  if (const FileFault f = PermissionFault(st, true); f != FileFault::None)
    return FileStatus::Fail(f, file);
  Fd in(::open(target.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat sb {};
  if (in.get() < 0 || ::fstat(in.get(), &sb) != 0)
    return FileStatus::Fail(FileFault::CannotRead, file, errno);
  const auto fileMode = static_cast<mode_t>(st.permissions() & fs::perms::all);
  return ReplaceFile(target, dir, in.get(), sb.st_size, fileMode, start, record);
}

FileStatus RemoveFile(const fs::path& file) {
  std::error_code ec;
  fs::remove(file, ec);
  if (ec) return FileStatus::Fail(FileFault::CannotRemove, file, ec.value());
  return FileStatus::Ok();
}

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
