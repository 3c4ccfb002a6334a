// One copy of the game per data folder: an advisory lock on the folder, dropped by the system
// when the process ends, however it ends.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

namespace yamagara {

class DataFolderLock {
 public:
  enum class Outcome {
    Held,           // this copy holds the lock
    HeldElsewhere,  // another live copy holds it
    Unavailable,    // nothing could be locked: the game runs unguarded rather than not at all
  };

  // Locks the data folder itself (flock on the folder, so that every path to it, whatever the
  // environment, meets the same lock). Where the folder cannot be opened or locked, the first of
  // `fallbackFiles` that can be created and locked stands in for it; their names should be
  // derived from the folder's canonical path (FallbackLockName).
  static DataFolderLock Acquire(const std::filesystem::path& dataFolder,
                                const std::vector<std::filesystem::path>& fallbackFiles);

  // A file name that stands for one data folder: "yamagara-" and a digest of its canonical path.
  static std::string FallbackLockName(const std::filesystem::path& dataFolder);

  DataFolderLock(DataFolderLock&& other) noexcept;
  DataFolderLock& operator=(DataFolderLock&& other) noexcept;
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

  Outcome outcome() const { return outcome_; }

 private:
  DataFolderLock(Outcome outcome, int fd) : outcome_(outcome), fd_(fd) {}
  Outcome outcome_;
  int fd_;
};

}  // namespace yamagara
