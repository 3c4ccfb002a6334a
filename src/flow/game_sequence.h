// What the Game's parts share about a sequence of play under way: the flag that keeps a second
// sequence from starting inside the waits of the first, and the answer such a call gets.
#pragma once

#include "files/record_file.h"

namespace yamagara {

// Marks a sequence of play as running, so that nothing nested inside its waits can start another.
class Running {
 public:
  explicit Running(bool& flag) : flag_(flag) { flag_ = true; }
  ~Running() { flag_ = false; }
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;

 private:
  bool& flag_;
};

inline const FileStatus kBusy = FileStatus::Fail(FileFault::Busy, {});

}  // namespace yamagara
