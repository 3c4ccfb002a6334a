/*
 * Checks the file "Rule", an 80-byte record of rule settings, and the block of it that a saved
 * game shares. The same bytes are read in three ways: LoadRuleSet gives the rules a game plays by,
 * LoadRuleSettings the values as stored, and LoadDisplaySpeed the speed in seconds.
 * SaveRuleSettings and SaveDisplaySpeed change their own fields and keep the remaining bytes. The
 * tests build files byte by byte at fixed offsets, so a mistake made alike in reading and writing
 * would still show.
 */
#include "files/rule_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "files/record_file.h"
#include "support/temp_dir.h"

namespace yamagara {
namespace {

using testing::TempDir;

// Builds a file image from pairs of offset and value, zero elsewhere. The bytes are split here by
// hand, not with PutInt16, to stay independent of the code under test. Each offset needs room for
// two bytes within size, which may be shorter than a record to imitate a cut-off file.
std::vector<std::uint8_t> Bytes(std::initializer_list<std::pair<std::size_t, std::int16_t>> fields,
                                std::size_t size = kRuleRecordLength) {
  std::vector<std::uint8_t> b(size, 0);
  for (auto [offset, value] : fields) {
    // Going through uint16_t gives negative values their two's complement bytes: -2 becomes
    // 0xfffe, stored as fe ff.
    b[offset] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(value) & 0xff);
    b[offset + 1] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(value) >> 8);
  }
  return b;
}

RuleFileRecord Decode(const std::vector<std::uint8_t>& file) {
  RuleFileBytes b{};
  // Copies at most one record: a longer file loses its tail here and a shorter one leaves zeros
  // behind.
  std::copy_n(file.begin(), std::min(file.size(), b.size()), b.begin());
  return DecodeRuleRecord(b);
}

// Offset 0 is reserved, entry n has its enabled flag at 2 + 4 * n and its points at 4 + 4 * n, six
// flags run from 66 to 76, and the speed sits at 78. Entry 15 thus lies at 62 and 64.
TEST(RuleFile, LoadsEveryFieldFromItsOffsetAndNegatesTheEnabledFlags) {
  TempDir dir;
  dir.Write("Rule", Bytes({{0, 0x1234},
                           {2, 1},
                           {4, 200},  // dekiyaku 0 enabled at 200
                           {6, 0},
                           {8, 60},  // dekiyaku 1 disabled
                           {62, 1},
                           {64, 15},  // dekiyaku 15
                           {66, -1},
                           {68, 0},
                           {70, -1},
                           {72, 0},
                           {74, -1},
                           {76, 0},
                           {78, 50}}));
  RuleSet r;
  ASSERT_TRUE(LoadRuleSet(dir.path(), r));
  EXPECT_EQ(r.YakuRule[0], (YakuRuleEntry{-1, 200}));
  EXPECT_EQ(r.YakuRule[1], (YakuRuleEntry{0, 60}));
  EXPECT_EQ(r.YakuRule[15], (YakuRuleEntry{-1, 15}));
  EXPECT_EQ(r.AmeSimaNagashi, -1);
  EXPECT_EQ(r.YonmaiRule, 0);
  EXPECT_EQ(r.FukeRule, -1);
  EXPECT_EQ(r.FukeSettlement, 0);
  EXPECT_EQ(r.Com1Strength, -1);
  EXPECT_EQ(r.Com2Strength, 0);
  // An empty result never equals a number, so this also proves that the load succeeded.
  EXPECT_EQ(LoadDisplaySpeed(dir.path()), 0.5);

  RuleFileRecord rec;
  ASSERT_TRUE(LoadRuleSettings(dir.path(), rec));
  // The raw record keeps the stored 1 that the rule set above turned into -1.
  EXPECT_EQ(rec.Reserved, 0x1234);
  EXPECT_EQ(rec.YakuEnabled[0], 1);
  EXPECT_EQ(rec.DisplaySpeed, 50);
}

// Hand-edited values: every flag and enabled column reads as on exactly when it is non-zero,
// and the rule set the game plays holds them as -1 / 0; the strengths are kept as stored.
TEST(RuleFile, EveryStoredFlagReadsAsOnWhenNonZero) {
  for (std::int16_t stored : {1, 2, -1, -7, 32767, -32768, 0}) {
    TempDir dir;
    dir.Write("Rule", Bytes({{2 + 4 * 9, stored},
                             {66, stored},
                             {68, stored},
                             {70, stored},
                             {72, stored},
                             {74, stored},
                             {76, stored}}));
    RuleSet r;
    ASSERT_TRUE(LoadRuleSet(dir.path(), r));
    // Changing the sign would not be enough: 2 would become -2, and -32768 has no positive
    // counterpart in 16 bits. Any non-zero value has to end up as kTrue.
    const std::int16_t read = stored != 0 ? kTrue : kFalse;
    EXPECT_EQ(r.YakuRule[9].Enabled, read) << stored;
    // The neighbouring entry stays off, so the flag was taken from its own column.
    EXPECT_EQ(r.YakuRule[8].Enabled, kFalse) << stored;
    EXPECT_EQ(r.AmeSimaNagashi, read) << stored;
    EXPECT_EQ(r.YonmaiRule, read) << stored;
    EXPECT_EQ(r.FukeRule, read) << stored;
    EXPECT_EQ(r.FukeSettlement, read) << stored;
    EXPECT_EQ(r.Com1Strength, stored) << stored;
    EXPECT_EQ(r.Com2Strength, stored) << stored;
    EXPECT_EQ(FlagIsOn(stored), stored != 0);
  }
}

// The rule block is one codec for both files: the same values land at the same offsets except
// the first two flags, which change places.
TEST(RuleBlock, BothLayoutsShareTheBlockButForTheFirstTwoFlags) {
  // Every value is different, so two fields that change places cannot go unnoticed.
  std::array<YakuRuleEntry, kDekiyakuKinds> yaku{};
  for (int n = 0; n < kDekiyakuKinds; ++n)
    yaku[n] = {static_cast<std::int16_t>(-n), static_cast<std::int16_t>(100 + n)};
  RuleFlags flags;
  flags.YonmaiRule = 11;
  flags.AmeSimaNagashi = 22;
  flags.FukeRule = 33;
  flags.FukeSettlement = 44;
  flags.Com1Strength = 55;
  flags.Com2Strength = 66;
  // Whole 80-byte buffers, although the block fills only bytes 2 to 77; the two fields around it
  // must stay zero.
  std::array<std::uint8_t, 80> ruleFile{}, savedGame{};
  PutRuleBlock(ruleFile, RuleBlockLayout::RuleFile, yaku, flags);
  PutRuleBlock(savedGame, RuleBlockLayout::SavedGame, yaku, flags);
  EXPECT_EQ(GetInt16(ruleFile, 2 + 4 * 15), -15);
  EXPECT_EQ(GetInt16(ruleFile, 4 + 4 * 15), 115);
  EXPECT_EQ(GetInt16(ruleFile, 66), 22);
  EXPECT_EQ(GetInt16(ruleFile, 68), 11);
  EXPECT_EQ(GetInt16(savedGame, 66), 11);
  EXPECT_EQ(GetInt16(savedGame, 68), 22);
  for (std::size_t at : {70, 72, 74, 76})
    EXPECT_EQ(GetInt16(ruleFile, at), GetInt16(savedGame, at)) << at;
  EXPECT_EQ(GetInt16(ruleFile, 76), 66);
  EXPECT_EQ(GetInt16(ruleFile, 0), 0);   // outside the block
  EXPECT_EQ(GetInt16(ruleFile, 78), 0);  // outside the block
  for (RuleBlockLayout layout : {RuleBlockLayout::RuleFile, RuleBlockLayout::SavedGame}) {
    std::array<YakuRuleEntry, kDekiyakuKinds> yakuBack{};
    RuleFlags flagsBack;
    // Each buffer is read with the layout it was written in; the other layout would exchange 11
    // and 22. The values come back as they were put, since the block does not turn flags into -1
    // or 0.
    GetRuleBlock(layout == RuleBlockLayout::RuleFile ? ruleFile : savedGame, layout, yakuBack,
                 flagsBack);
    EXPECT_EQ(yakuBack, yaku);
    EXPECT_EQ(flagsBack, flags);
  }
}

// Speeds are stored in hundredths of a second. 0.29 has no exact binary form and 0.29 * 100 comes
// out just below 29, so cutting off the fraction would store 28; saving has to round.
TEST(RuleFile, SpeedsSurviveTheHundredthsEncoding) {
  struct Case {
    std::int16_t stored;
    double seconds;
  };
  for (Case c : {Case{0, 0.0}, Case{29, 0.29}, Case{300, 3.0}}) {
    TempDir dir;
    dir.Write("Rule", Bytes({{78, c.stored}}));
    EXPECT_DOUBLE_EQ(*LoadDisplaySpeed(dir.path()), c.seconds);
    ASSERT_TRUE(SaveDisplaySpeed(dir.path(), *LoadDisplaySpeed(dir.path())));
    EXPECT_EQ(Decode(dir.Read("Rule")).DisplaySpeed, c.stored);
  }
}

TEST(RuleFile, SavesKeepReservedAndEveryOtherByte) {
  TempDir dir;
  auto original = Bytes({{0, -2}, {2, 1}, {4, 200}, {66, -1}, {78, 10}});
  // The file becomes 90 bytes long, ten more than the record.
  original.resize(90, 0x5a);  // bytes beyond the record are kept too
  dir.Write("Rule", original);

  ASSERT_TRUE(SaveDisplaySpeed(dir.path(), 1.5));
  auto after = dir.Read("Rule");
  ASSERT_EQ(after.size(), 90u);
  auto expected = original;
  // 1.5 seconds is 150 hundredths, which fits in the low byte.
  expected[78] = 150;
  expected[79] = 0;
  EXPECT_EQ(after, expected);

  RuleSettingsValues v;
  v.Checked.fill(1);
  v.Checked[3] = 0;
  for (int n = 0; n < kDekiyakuKinds; ++n) v.Points[n] = 10 + n;
  // 12.5 becomes 12 and 13.5 becomes 14, while rounding halves up would make the first one 13.
  v.Points[0] = 12.5;  // an exact half goes to the even neighbour
  v.Points[1] = 13.5;
  v.Points[2] = 20.4;
  v.AmeSimaNagashi = 0;
  v.YonmaiRule = -1;
  v.FukeRule = -1;
  v.FukeSettlement = 0;
  v.Com1Strength = 0;
  v.Com2Strength = -1;
  // Both the rules and the speed go into the file in this one call.
  ASSERT_TRUE(SaveRuleSettings(dir.path(), v, 0.29));
  after = dir.Read("Rule");
  const RuleFileRecord r = Decode(after);
  // The reserved field has no place in RuleSettingsValues, so -2 can only have been carried over
  // from the old file.
  EXPECT_EQ(r.Reserved, -2);
  EXPECT_EQ(r.YakuEnabled[3], 0);
  EXPECT_EQ(r.YakuEnabled[4], 1);
  EXPECT_EQ(r.YakuPoints[0], 12);
  EXPECT_EQ(r.YakuPoints[1], 14);
  EXPECT_EQ(r.YakuPoints[2], 20);
  EXPECT_EQ(r.YakuPoints[15], 25);
  EXPECT_EQ(r.YonmaiRule, -1);
  EXPECT_EQ(r.AmeSimaNagashi, 0);
  EXPECT_EQ(r.Com2Strength, -1);
  EXPECT_EQ(r.DisplaySpeed, 29);
  EXPECT_EQ(std::vector<std::uint8_t>(after.begin() + 80, after.end()),
            std::vector<std::uint8_t>(10, 0x5a));
}

TEST(RuleFile, ShortAndEmptyFilesReadAsZeros) {
  TempDir dir;
  dir.Write("Rule", {});
  // Starts from the defaults so that the zeros expected next must have come from the load.
  RuleSet r = DefaultRuleSet();
  ASSERT_TRUE(LoadRuleSet(dir.path(), r));
  EXPECT_EQ(r, RuleSet{});  // every dekiyaku off at 0 points, all six flags 0
  EXPECT_EQ(LoadDisplaySpeed(dir.path()), 0.0);

  // Six bytes hold the reserved field and the two fields of entry 0; from entry 1 on nothing is
  // stored.
  dir.Write("Rule", Bytes({{2, 1}, {4, 200}}, 6));  // only dekiyaku 0 is there
  ASSERT_TRUE(LoadRuleSet(dir.path(), r));
  EXPECT_EQ(r.YakuRule[0], (YakuRuleEntry{-1, 200}));
  EXPECT_EQ(r.YakuRule[1], (YakuRuleEntry{0, 0}));
  EXPECT_EQ(LoadDisplaySpeed(dir.path()), 0.0);
}

// A missing file differs from an empty one: the empty file loads as zeros, while the missing one
// is an error and leaves the caller's rules as they were.
TEST(RuleFile, AMissingFileIsAnErrorAndIsNeverCreatedByReading) {
  TempDir dir;
  EXPECT_FALSE(LoadDisplaySpeed(dir.path()).has_value());
  RuleSet r = DefaultRuleSet();
  EXPECT_FALSE(LoadRuleSet(dir.path(), r));
  EXPECT_EQ(r, DefaultRuleSet());  // untouched on failure
  RuleFileRecord rec;
  EXPECT_FALSE(LoadRuleSettings(dir.path(), rec));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "Rule"));
}

// A file made up from a speed alone would read back with every dekiyaku off, so the save fails
// instead.
TEST(RuleFile, SavingTheSpeedNeverMakesUpAFileThatHasGone) {
  TempDir dir;
  const FileStatus s = SaveDisplaySpeed(dir.path(), 0.5);
  EXPECT_FALSE(s);
  EXPECT_FALSE(s.message.empty());
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "Rule"));
}

TEST(RuleFile, LoadRuleSetLeavesTheDisplaySpeedAlone) {
  // The speed lives outside RuleSet: a new game's load cannot change it.
  TempDir dir;
  dir.Write("Rule", Bytes({{78, 250}}));
  RuleSet r;
  ASSERT_TRUE(LoadRuleSet(dir.path(), r));
  EXPECT_EQ(LoadDisplaySpeed(dir.path()), 2.5);
}

TEST(RuleFile, AWriteToAReadOnlyFileIsReportedAndChangesNothing) {
  TempDir dir;
  const auto original = Bytes({{78, 10}});
  dir.Write("Rule", original);
  // Reading is still allowed, so only the write can be what fails. As root the save would go
  // through.
  std::filesystem::permissions(
      dir.path() / "Rule", std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
  const FileStatus s = SaveDisplaySpeed(dir.path(), 2.0);
  EXPECT_FALSE(s);
  EXPECT_FALSE(s.message.empty());
  EXPECT_EQ(dir.Read("Rule"), original);
}

TEST(RuleFile, TheInstalledFileIsTheFactoryRuleSet) {
  // The build has to define YAMAGARA_BUILD_DIR and put "Rule" there before this test runs.
  const std::filesystem::path built = std::filesystem::path(YAMAGARA_BUILD_DIR) / "Rule";
  ASSERT_TRUE(std::filesystem::exists(built));
  TempDir dir;
  std::filesystem::copy_file(built, dir.path() / "Rule");
  const auto bytes = dir.Read("Rule");
  ASSERT_EQ(bytes.size(), kRuleRecordLength);

  // Byte for byte: the defaults table, stored flags 1, speed 0.30 s.
  const std::int16_t points[16] = {200, 60, 20, 70, 30, 40, 40, 30, 20, 20, 30, 30, 20, 10, 10, 10};
  std::vector<std::pair<std::size_t, std::int16_t>> fields;
  for (int n = 0; n < 16; ++n) {
    fields.push_back({2 + 4 * n, 1});
    fields.push_back({4 + 4 * n, points[n]});
  }
  // Entries store on as 1 and the flags store it as -1; both read as on.
  auto expected = Bytes({{66, 0}, {68, 0}, {70, -1}, {72, -1}, {74, -1}, {76, -1}, {78, 30}});
  for (auto [offset, value] : fields) {
    expected[offset] = static_cast<std::uint8_t>(value & 0xff);
    expected[offset + 1] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(value) >> 8);
  }
  EXPECT_EQ(bytes, expected);

  RuleSet loaded;
  ASSERT_TRUE(LoadRuleSet(dir.path(), loaded));
  // Ties the table written out above to DefaultRuleSet: changing the defaults in one place only
  // makes this test fail.
  EXPECT_EQ(loaded, DefaultRuleSet());
}

}  // namespace
}  // namespace yamagara
