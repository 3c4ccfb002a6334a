#include "files/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <utility>

namespace yamagara {
namespace fs = std::filesystem;

namespace {

enum class Try { Locked, Busy, Failed };

// Locks an open descriptor without waiting; closes it unless it now holds the lock.
Try LockFd(int fd) {
  if (fd < 0) return Try::Failed;
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    const bool busy = errno == EWOULDBLOCK;
    ::close(fd);
    return busy ? Try::Busy : Try::Failed;
  }
  return Try::Locked;
}

// FNV-1a, 64 bits: a stable name for a path, not a secret.
std::uint64_t Digest(const std::string& text) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

}  // namespace

DataFolderLock DataFolderLock::Acquire(const fs::path& dataFolder,
                                       const std::vector<fs::path>& fallbackFiles) {
  int fd = ::open(dataFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  switch (LockFd(fd)) {
    case Try::Locked:
      return DataFolderLock(Outcome::Held, fd);
    case Try::Busy:
      return DataFolderLock(Outcome::HeldElsewhere, -1);
    case Try::Failed:
      break;
  }
  // A folder that cannot be opened for reading (or a file system without flock on folders):
  // a lock file elsewhere, named for the folder, keeps copies apart instead.
  for (const fs::path& file : fallbackFiles) {
    fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);  // another user's, say
    switch (LockFd(fd)) {
      case Try::Locked:
        return DataFolderLock(Outcome::Held, fd);
      case Try::Busy:
        return DataFolderLock(Outcome::HeldElsewhere, -1);
      case Try::Failed:
        break;
    }
  }
  return DataFolderLock(Outcome::Unavailable, -1);
}

std::string DataFolderLock::FallbackLockName(const fs::path& dataFolder) {
  std::error_code ec;
  fs::path canonical = fs::weakly_canonical(fs::absolute(dataFolder, ec), ec);
  if (canonical.empty()) canonical = dataFolder;
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx",
                static_cast<unsigned long long>(Digest(canonical.string())));
  return std::string("yamagara-") + hex + ".lock";
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : outcome_(other.outcome_), fd_(std::exchange(other.fd_, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    outcome_ = other.outcome_;
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing drops the lock
}

}  // namespace yamagara
