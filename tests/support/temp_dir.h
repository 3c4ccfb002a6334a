// A scratch data directory for one test, removed afterwards.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace yamagara::testing {

class TempDir {
 public:
  TempDir();
  // Removed with everything in it, even after a test took away its write permission.
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

  void Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const;
  std::vector<std::uint8_t> Read(const std::string& name) const;

 private:
  std::filesystem::path path_;
};

}  // namespace yamagara::testing
