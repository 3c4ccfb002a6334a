// yamagara-rule-preset: writes a "Rule" file with one of a few rule sets, for the soak runs.
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "files/record_file.h"
#include "files/rule_file.h"

int main(int argc, char** argv) {
  using namespace yamagara;
  if (argc != 3) {
    std::fprintf(stderr,
                 "usage: yamagara-rule-preset default|nodekiyaku|nofuke|amesima|yonmai-oya|"
                 "nocontest|child OUTPUT\n");
    return 2;
  }
  const std::string_view preset = argv[1];
  // A preset starts from the default record and changes only the fields named in its branch, so
  // "default" needs no branch of its own beyond passing the check at the end of the chain.
  RuleFileRecord r = DefaultRuleRecord(0);
  if (preset == "nodekiyaku") {
    r.YakuEnabled.fill(0);
  } else if (preset == "nofuke") {
    r.FukeRule = kFalse;
  } else if (preset == "amesima") {
    r.AmeSimaNagashi = kTrue;
  } else if (preset == "yonmai-oya") {
    r.YonmaiRule = kTrue;
  } else if (preset == "nocontest") {
    r.FukeSettlement = kFalse;
  } else if (preset == "child") {
    r.Com1Strength = kFalse;
    r.Com2Strength = kFalse;
  } else if (preset != "default") {
    // An unknown name leaves before the output is touched, so a mistyped preset does not cost an
    // existing file.
    std::fprintf(stderr, "unknown preset %s\n", argv[1]);
    return 2;
  }
  const std::filesystem::path out = argv[2];
  std::error_code ec;
  // A file that does not exist yet is no error here, and the code is not looked at; the status of
  // WriteRecord decides the exit status.
  std::filesystem::remove(out, ec);
  const FileStatus s = WriteRecord(out, kRuleRecordLength, 1, EncodeRuleRecord(r));
  if (!s) {
    std::fprintf(stderr, "%s\n", s.message.c_str());
    return 1;
  }
  return 0;
}
