// Kills a writer at a random moment, for the tests that show a killed save never leaves half a
// record behind.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <random>

namespace yamagara::testing {

// Runs `write` over and over in a child process and kills it with SIGKILL at a random moment
// after its first write has finished. False if the child stopped by itself (a write failed).
inline bool KillWriterMidway(const std::function<bool()>& write, std::mt19937& rng) {
  int ready[2];
  if (::pipe(ready) != 0) return false;
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    ::close(ready[0]);
    if (!write()) ::_exit(1);
    const char one = 1;
    if (::write(ready[1], &one, 1) != 1) ::_exit(1);
    for (;;)
      if (!write()) ::_exit(1);
  }
  ::close(ready[1]);
  char got = 0;
  const bool started = ::read(ready[0], &got, 1) == 1;
  ::close(ready[0]);
  if (started) ::usleep(static_cast<useconds_t>(rng() % 3000));
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  return started && WIFSIGNALED(status);
}

}  // namespace yamagara::testing
