// Fixed-length records in small data files: read record n (missing bytes read as zeros) and
// write record n, replacing the file atomically so that a crash never leaves half a record.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace yamagara {

// The outcome of a file operation; `message` says in plain words what went wrong.
struct FileStatus {
  bool ok = true;
  std::string message;

  explicit operator bool() const { return ok; }
  static FileStatus Ok() { return {}; }
  static FileStatus Fail(std::string why) { return {false, std::move(why)}; }
};

enum class OpenMode {
  ReadOnly,   // an absent file is an error
  ReadWrite,  // an absent file is created empty
};

// Reads record `number` (1 for the first) of `length` bytes into `out`, which must be `length`
// bytes long. Bytes past the end of the file read as zeros.
FileStatus ReadRecord(const std::filesystem::path& file, std::size_t length, int number,
                      std::span<std::uint8_t> out, OpenMode mode);

// Writes record `number`; every byte of the file outside it is kept, and a file shorter than the
// record's end is padded with zeros. The new contents go to a temporary file in the same
// directory, are flushed, and then renamed over the old file. A file or directory without write
// permission is refused, whoever runs the game.
FileStatus WriteRecord(const std::filesystem::path& file, std::size_t length, int number,
                       std::span<const std::uint8_t> record);

// Removes the file; an absent file is no error.
FileStatus RemoveFile(const std::filesystem::path& file);

// Little-endian 16-bit fields of a record.
std::int16_t GetInt16(std::span<const std::uint8_t> bytes, std::size_t offset);
void PutInt16(std::span<std::uint8_t> bytes, std::size_t offset, std::int16_t value);

}  // namespace yamagara
