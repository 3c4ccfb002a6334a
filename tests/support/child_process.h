// Work done in a child process, for the tests of killed writers and full disks: whatever the
// child suffers (a kill, a size limit) leaves the test process whole.
#pragma once

#include <cstddef>
#include <functional>
#include <random>

namespace yamagara::testing {

// Runs `write` over and over in a child process and kills it with SIGKILL at a random moment
// after its first write has finished. False if the child stopped by itself (a write failed).
bool KillWriterMidway(const std::function<bool()>& write, std::mt19937& rng);

// Runs `body` in a child that may write files of at most `bytes` bytes (a write past that fails
// as on a full disk) and returns the child's exit status, `body`'s result; -1 when the child
// could not be started or did not exit.
int ExitStatusUnderFileSizeLimit(std::size_t bytes, const std::function<int()>& body);

}  // namespace yamagara::testing
