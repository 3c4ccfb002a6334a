// A file descriptor owned by a scope: the file layer's reads and writes open with the system's
// calls, and whatever way they leave, the descriptor is closed.
#pragma once

#include <unistd.h>

namespace yamagara {

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // Closes now, so that a failure of the close itself can be reported.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return fd < 0 || ::close(fd) == 0;
  }

 private:
  int fd_;
};

}  // namespace yamagara
