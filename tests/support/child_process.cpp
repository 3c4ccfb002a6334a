#include "support/child_process.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace yamagara::testing {

bool KillWriterMidway(const std::function<bool()>& write, std::mt19937& rng) {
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

int ExitStatusUnderFileSizeLimit(std::size_t bytes, const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) {
    // A write past the limit then fails with EFBIG instead of ending the process.
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::_exit(body());
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace yamagara::testing
