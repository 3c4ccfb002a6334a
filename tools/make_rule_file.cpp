// Writes the "Rule" file the game is installed with: the factory rule set and a display speed.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "files/record_file.h"
#include "files/rule_file.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s OUTPUT SPEED_HUNDREDTHS\n", argv[0]);
    return 2;
  }
  const long speed = std::strtol(argv[2], nullptr, 10);
  // The range also makes the later cast to 16 bits lossless. A value of 150 means one and a half
  // seconds.
  if (speed < 0 || speed > 300) {
    std::fprintf(stderr, "speed must be 0..300 hundredths of a second\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::error_code ec;
  // The error code overload keeps a missing old file from stopping the run; the result that counts
  // is that of WriteRecord below.
  std::filesystem::remove(out, ec);
  const auto bytes =
      yamagara::EncodeRuleRecord(yamagara::DefaultRuleRecord(static_cast<std::int16_t>(speed)));
  const yamagara::FileStatus s = yamagara::WriteRecord(out, yamagara::kRuleRecordLength, 1, bytes);
  if (!s) {
    // Status 1 marks a failed write, while 2 is kept for wrong arguments.
    std::fprintf(stderr, "%s\n", s.message.c_str());
    return 1;
  }
  return 0;
}
