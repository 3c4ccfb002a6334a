// yamagara-log-check: replays game logs (the simulator's, or the games/*.jsonl the desktop game
// keeps) by the game's rules and says whether every line is what the game would have written.
// A log is read a piece at a time, so that a file or a pipe of any size takes little memory.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "files/game_log_check.h"

namespace {

// Checks one log; false with a line on standard error when it cannot be read or is refused.
bool CheckFile(const char* name) {
  const int fd = ::open(name, O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    std::cerr << name << ": cannot be read (" << std::strerror(errno) << ")\n";
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    std::cerr << name << ": a folder, not a log\n";
    return false;
  }
  yamagara::GameLogCheck check;
  std::vector<char> buffer(std::size_t{64} * 1024);
  bool fed = true;
  for (;;) {
    const ssize_t n = ::read(fd, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      std::cerr << name << ": cannot be read (" << std::strerror(errno) << ")\n";
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    if (!check.Feed({buffer.data(), static_cast<std::size_t>(n)})) {
      fed = false;
      break;
    }
  }
  ::close(fd);
  if (!fed || !check.Finish()) {
    std::cerr << name << ": " << check.Why() << "\n";
    return false;
  }
  const yamagara::GameLogSummary& summary = check.Summary();
  std::cout << name << ": " << summary.Games << " games, " << summary.Months
            << " months; last totals " << summary.LastTotals[0] << " " << summary.LastTotals[1]
            << " " << summary.LastTotals[2] << "\n";
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr
        << "usage: yamagara-log-check LOG...\n"
           "Replays each game log by the game's rules and names the first line that is not\n"
           "what the game writes. A line may be at most "
        << yamagara::kLongestLogLine
        << " bytes long.\n"
           "Exit status: 0 every log passes, 1 a log is refused or cannot be read, 2 usage.\n";
    return 2;
  }
  int bad = 0;
  for (int i = 1; i < argc; ++i)
    if (!CheckFile(argv[i])) ++bad;
  return bad == 0 ? 0 : 1;
}
