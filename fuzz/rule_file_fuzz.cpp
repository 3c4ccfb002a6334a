// The "Rule" file from any bytes: the codec, the rule set a game would get, the display speed,
// and the two writers, which must keep every byte they do not own.
#include <cstring>

#include "files/rule_file.h"
#include "fuzz/fuzz_support.h"

using namespace yamagara;
using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const RuleFileBytes bytes = fuzz::Padded<kRuleRecordLength>(data, size);
  const RuleFileRecord record = DecodeRuleRecord(bytes);
  Check(EncodeRuleRecord(record) == bytes, "the Rule record encodes back to its bytes");

  const RuleSet rules = RuleSetFromRecord(record);
  for (int n = 0; n < kDekiyakuKinds; ++n) {
    // The check box's 1 loads as -1; any non-zero value is a ticked box.
    Check(rules.YakuRule[n].Enabled == (record.YakuEnabled[n] != 0 ? kTrue : kFalse),
          "a stored enabled flag loads as -1 / 0");
    Check(rules.YakuRule[n].Points == record.YakuPoints[n], "points load unchanged");
  }
  auto read = [](std::int16_t stored) { return stored != 0 ? kTrue : kFalse; };
  Check(rules.AmeSimaNagashi == read(record.AmeSimaNagashi) &&
            rules.YonmaiRule == read(record.YonmaiRule) &&
            rules.FukeRule == read(record.FukeRule) &&
            rules.FukeSettlement == read(record.FukeSettlement),
        "every flag is read as non-zero");
  Check(rules.Com1Strength == record.Com1Strength && rules.Com2Strength == record.Com2Strength,
        "strengths load as stored");
  Check(SpeedToHundredths(record.DisplaySpeed / 100.0) == record.DisplaySpeed,
        "every stored speed saves back as itself");

  // Through the file: the readers see what the codec sees, whatever the file's length.
  const std::filesystem::path& dir = fuzz::ScratchDir();
  fuzz::WriteFile(RuleFilePath(dir), data, size);
  RuleSet loaded = DefaultRuleSet();
  loaded.FukeRule = 7;
  Check(static_cast<bool>(LoadRuleSet(dir, loaded)), "any regular Rule file loads");
  Check(loaded == rules, "LoadRuleSet gives the decoded rule set");
  const std::optional<double> speed = LoadDisplaySpeed(dir);
  Check(speed && *speed == record.DisplaySpeed / 100.0, "LoadDisplaySpeed reads offset 78");

  // Saving the speed changes offset 78 only and keeps a longer file's tail.
  const double newSpeed = (size > 0 ? data[0] % 31 : 0) / 10.0;
  Check(static_cast<bool>(SaveDisplaySpeed(dir, newSpeed)), "the speed saves");
  const std::vector<std::uint8_t> after = fuzz::ReadFile(RuleFilePath(dir));
  Check(after.size() == std::max(size, kRuleRecordLength), "the file keeps its length");
  for (std::size_t i = 0; i < after.size(); ++i) {
    if (i == 78 || i == 79) continue;
    const std::uint8_t was = i < size ? data[i] : 0;
    Check(after[i] == was, "SaveDisplaySpeed keeps every other byte");
  }
  Check(
      DecodeRuleRecord(fuzz::Padded<kRuleRecordLength>(after.data(), after.size())).DisplaySpeed ==
          SpeedToHundredths(newSpeed),
      "the saved speed reads back");
  return 0;
}
