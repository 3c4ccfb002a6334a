// The "Rule" file when the disk misbehaves: a folder in its place, the file gone after start-up,
// a read-only folder, a full disk, and a writer killed in the middle of a save.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <random>

#include "files/rule_file.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace yamagara {
namespace {

using testing::TempDir;

// Each test prepares a temporary folder, brings about one failure, then checks both the returned
// status and what is left on disk. Where a valid file was installed first, a refused save must
// leave its bytes equal to what this helper builds. The size-limit and kill cases pass their saves
// as lambdas to the process helpers, and the folder is inspected after those helpers return.
std::vector<std::uint8_t> Installed() {
  const RuleFileBytes b = EncodeRuleRecord(DefaultRuleRecord(30));
  return {b.begin(), b.end()};
}

// One points value goes into all the points and one flag into all six switches, so two settings
// built from different arguments can be told apart by sampling a few fields.
RuleSettingsValues Settings(double points, std::int16_t flag) {
  RuleSettingsValues v;
  v.Checked.fill(1);
  v.Points.fill(points);
  v.AmeSimaNagashi = v.YonmaiRule = v.FukeRule = v.FukeSettlement = flag;
  v.Com1Strength = v.Com2Strength = flag;
  return v;
}

// Hidden names count too, as directory_iterator skips just the dot and dot-dot entries; a leftover
// temporary file therefore raises the result.
int Entries(const std::filesystem::path& dir) {
  int n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++n;
  return n;
}

using testing::ExitStatusUnderFileSizeLimit;
using testing::KillWriterMidway;

TEST(RuleFileFaults, AFolderNamedRuleIsAnErrorForEveryOperation) {
  TempDir dir;
  std::filesystem::create_directory(dir.path() / "Rule");
  EXPECT_FALSE(LoadDisplaySpeed(dir.path()).has_value());
  RuleSet rules = DefaultRuleSet();
  EXPECT_FALSE(LoadRuleSet(dir.path(), rules));
  // The output argument must come back untouched from a failed load.
  EXPECT_EQ(rules, DefaultRuleSet());
  RuleFileRecord record;
  EXPECT_FALSE(LoadRuleSettings(dir.path(), record));
  EXPECT_FALSE(SaveDisplaySpeed(dir.path(), 1.0));
  const FileStatus s = SaveRuleSettings(dir.path(), Settings(50, kTrue), 1.0);
  EXPECT_FALSE(s);
  EXPECT_FALSE(s.message.empty());
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "Rule"));
}

TEST(RuleFileFaults, AFileDeletedAfterStartUpIsReportedAndNotRecreatedByReading) {
  TempDir dir;
  dir.Write("Rule", Installed());
  // A successful load first shows that the later failures come from the removal and not from a bad
  // file.
  ASSERT_TRUE(LoadDisplaySpeed(dir.path()).has_value());
  std::filesystem::remove(dir.path() / "Rule");
  RuleSet rules = DefaultRuleSet();
  // Moved off the factory value, so a failed load that filled in defaults would be noticed.
  rules.FukeRule = kFalse;
  const RuleSet before = rules;
  const FileStatus s = LoadRuleSet(dir.path(), rules);
  EXPECT_FALSE(s);
  EXPECT_FALSE(s.message.empty());
  EXPECT_EQ(rules, before);
  RuleFileRecord record;
  EXPECT_FALSE(LoadRuleSettings(dir.path(), record));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "Rule"));
}

TEST(RuleFileFaults, AReadOnlyFolderRefusesEverySaveAndKeepsTheFile) {
  TempDir dir;
  dir.Write("Rule", Installed());
  // Read and execute let the file be found and opened; without write permission no entry can be
  // created or renamed in the folder.
  std::filesystem::permissions(
      dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  EXPECT_FALSE(SaveDisplaySpeed(dir.path(), 2.0));
  EXPECT_FALSE(SaveRuleSettings(dir.path(), Settings(50, kTrue), 2.0));
  EXPECT_EQ(dir.Read("Rule"), Installed());
  // The record was installed with 30, which is held in hundredths: 30 / 100 = 0.3.
  EXPECT_EQ(LoadDisplaySpeed(dir.path()), 0.3);  // reading still works
}

TEST(RuleFileFaults, AFullDiskRefusesTheSaveAndKeepsTheFile) {
  TempDir dir;
  dir.Write("Rule", Installed());
  const int status = ExitStatusUnderFileSizeLimit(40, [&] {  // half a record
    const FileStatus a = SaveRuleSettings(dir.path(), Settings(77, kFalse), 1.5);
    const FileStatus b = SaveDisplaySpeed(dir.path(), 1.5);
    // One exit status carries the outcome of both saves: 1 means that both were refused and both
    // gave a message.
    return a || b ? 0 : a.message.empty() || b.message.empty() ? 2 : 1;
  });
  EXPECT_EQ(status, 1) << "0: a save reported success; 2: no message";
  EXPECT_EQ(dir.Read("Rule"), Installed());
  EXPECT_EQ(Entries(dir.path()), 1) << "a temporary file was left behind";
}

TEST(RuleFileFaults, AWriterKilledAtAnyMomentLeavesOneWholeRecord) {
  // The writer alternates two rule settings that differ in every field it owns; a file that
  // mixes them, or is shorter than a record, was torn.
  TempDir dir;
  dir.Write("Rule", Installed());
  const RuleSettingsValues first = Settings(100, kTrue);
  const RuleSettingsValues second = Settings(200, kFalse);
  std::mt19937 rng(5);
  for (int round = 0; round < 40; ++round) {
    // Counting restarts in each round, and the increment comes before the choice, so the first
    // save of a round writes the 100-point settings with speed 1.0.
    int i = 0;
    ASSERT_TRUE(KillWriterMidway(
        [&] {
          ++i;
          return static_cast<bool>(
              SaveRuleSettings(dir.path(), i % 2 ? first : second, i % 2 ? 1.0 : 2.0));
        },
        rng))
        << "the writer stopped by itself: a save failed";
    const std::vector<std::uint8_t> bytes = dir.Read("Rule");
    // The length must be settled before the copy below, which would run past the fixed array if
    // the file were longer.
    ASSERT_EQ(bytes.size(), kRuleRecordLength);
    RuleFileBytes b{};
    std::copy(bytes.begin(), bytes.end(), b.begin());
    const RuleFileRecord r = DecodeRuleRecord(b);
    const bool isFirst =
        r.YakuPoints[15] == 100 && r.Com2Strength == kTrue && r.DisplaySpeed == 100;
    const bool isSecond =
        r.YakuPoints[15] == 200 && r.Com2Strength == kFalse && r.DisplaySpeed == 200;
    ASSERT_TRUE(isFirst || isSecond) << "round " << round;
    // The points are 100 throughout or 200 throughout, so one slot that differs from slot 15
    // reveals a mixture.
    for (int n = 0; n < kDekiyakuKinds; ++n)
      ASSERT_EQ(r.YakuPoints[n], r.YakuPoints[15]) << "round " << round << " dekiyaku " << n;
  }
  // A killed save can leave its temporary file, never a damaged Rule; the next save succeeds.
  EXPECT_TRUE(SaveDisplaySpeed(dir.path(), 0.5));
}

}  // namespace
}  // namespace yamagara
