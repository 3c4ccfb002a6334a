// Fixed-length records in small data files: read record n (missing bytes read as zeros) and
// write record n, replacing the file atomically so that a crash never leaves half a record.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace yamagara {

// What went wrong with a data file.
enum class FileFault {
  None,
  Missing,         // an absent file where one must be
  NotRegular,      // a folder or another kind of file in its place
  NoFolder,        // the folder the file is to be written in does not exist
  FolderReadOnly,  // that folder cannot be written
  ReadOnly,        // the file's permissions forbid writing
  Unreadable,      // the file's permissions forbid reading
  NoAccess,        // the file's permissions forbid both
  CannotCreate,    // creating the absent file failed (errno)
  CannotRead,      // opening or reading failed (errno)
  CannotWrite,     // writing the new contents or putting them in place failed (errno)
  CannotRemove,    // removing or renaming the file failed (errno)
  Damaged,         // the file was read, but what it holds cannot be used (detail says why)
};

// The outcome of a file operation: the kind of failure, the file, the system's error number
// where there was one, and for a damaged file what is wrong with it. The windows compose what
// the player reads from these; `message` is a one-line technical account for logs, tools and
// test output.
struct FileStatus {
  bool ok = true;  // fault is None
  FileFault fault = FileFault::None;
  std::filesystem::path file;
  int error = 0;
  std::string detail;
  std::string message;

  explicit operator bool() const { return ok; }
  static FileStatus Ok() { return {}; }
  static FileStatus Fail(FileFault fault, const std::filesystem::path& file, int error = 0,
                         std::string detail = {});
};

enum class OpenMode {
  ReadOnly,   // an absent file is an error
  ReadWrite,  // an absent file is created empty
};

// Reads record `number` (1 for the first) of `length` bytes into `out`, which must be `length`
// bytes long. Bytes past the end of the file read as zeros. Only the record's bytes are read,
// however large the file is.
FileStatus ReadRecord(const std::filesystem::path& file, std::size_t length, int number,
                      std::span<std::uint8_t> out, OpenMode mode);

// Writes record `number`; every byte of the file outside it is kept, and a file shorter than the
// record's end is padded with zeros. The new contents go to a temporary file in the same
// directory, are flushed, and then renamed over the old file; the bytes outside the record are
// streamed across in pieces, holes of a sparse file staying holes. A symbolic link stays a link:
// the file it points to is the one replaced. A file or directory without write permission is
// refused, whoever runs the game.
FileStatus WriteRecord(const std::filesystem::path& file, std::size_t length, int number,
                       std::span<const std::uint8_t> record);

// Removes the file; an absent file is no error.
FileStatus RemoveFile(const std::filesystem::path& file);

// The file a path names once every symbolic link on the way has been followed (the path itself
// when it is no link). A dangling link gives the path the link points to.
std::filesystem::path LinkTarget(const std::filesystem::path& file);

// Little-endian 16-bit fields of a record.
std::int16_t GetInt16(std::span<const std::uint8_t> bytes, std::size_t offset);
void PutInt16(std::span<std::uint8_t> bytes, std::size_t offset, std::int16_t value);

// An array of 16-bit fields stored one after the other, element 0 first.
template <std::size_t N>
void GetInt16Array(std::span<const std::uint8_t> bytes, std::size_t offset,
                   std::array<std::int16_t, N>& values) {
  for (std::size_t i = 0; i < N; ++i) values[i] = GetInt16(bytes, offset + 2 * i);
}

template <std::size_t N>
void PutInt16Array(std::span<std::uint8_t> bytes, std::size_t offset,
                   const std::array<std::int16_t, N>& values) {
  for (std::size_t i = 0; i < N; ++i) PutInt16(bytes, offset + 2 * i, values[i]);
}

}  // namespace yamagara
