// What the fuzz targets share: a record as the file layer would read it from any input, a
// scratch data directory on a memory file system, and a check that stops the run loudly.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace yamagara::fuzz {

// A property that must hold for every input; a failure aborts so that the fuzzer keeps the input.
inline void Check(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

// The first N bytes of the input, missing bytes as zeros: what ReadRecord gives for a file
// holding exactly the input.
template <std::size_t N>
std::array<std::uint8_t, N> Padded(const std::uint8_t* data, std::size_t size) {
  std::array<std::uint8_t, N> out{};
  std::copy_n(data, std::min(size, N), out.begin());
  return out;
}

// One data directory per process, on /dev/shm when there is one: every save flushes to disk,
// which would otherwise dominate the run.
inline const std::filesystem::path& ScratchDir() {
  static const std::filesystem::path dir = [] {
    const std::filesystem::path base = std::filesystem::exists("/dev/shm")
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    std::string tmpl = (base / "yamagara-fuzz-XXXXXX").string();
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    Check(::mkdtemp(name.data()) != nullptr, "a scratch directory can be made");
    const std::filesystem::path made(name.data());
    // Removed at exit; a crashing run leaves it behind for inspection.
    static struct Cleanup {
      std::filesystem::path path;
      ~Cleanup() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
      }
    } cleanup{made};
    return made;
  }();
  return dir;
}

// Replaces the file with exactly these bytes.
inline void WriteFile(const std::filesystem::path& file, const std::uint8_t* data,
                      std::size_t size) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  Check(static_cast<bool>(out), "the input can be written as a file");
}

inline std::vector<std::uint8_t> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace yamagara::fuzz
