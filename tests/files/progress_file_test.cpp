#include "files/progress_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "files/record_file.h"
#include "support/temp_dir.h"

namespace yamagara {
namespace {

using testing::TempDir;

TEST(ProgressCodec, ReadsEveryFieldAtItsOffset) {
  ProgressFileBytes b{};
  PutInt16(b, 0, -1);
  PutInt16(b, 2 + 4 * 3, -1);    // 七短 enabled
  PutInt16(b, 4 + 4 * 3, 70);    // its points
  PutInt16(b, 4 + 4 * 15, 300);  // 桐シマ's points, the last pair
  PutInt16(b, 66, -1);           // YonmaiRule comes before AmeSimaNagashi here
  PutInt16(b, 68, 0);
  PutInt16(b, 70, -1);
  PutInt16(b, 72, 0);
  PutInt16(b, 74, -1);
  PutInt16(b, 76, 0);
  PutInt16(b, 78, 2);
  PutInt16(b, 80, 11);
  PutInt16(b, 82, 47);
  PutInt16(b, 82 + 2 * 20, 9);
  PutInt16(b, 124, 13);
  PutInt16(b, 126 + 2 * 11, 30);
  PutInt16(b, 150 + 176 + 0, 5);             // player 1, Tefuda(0)
  PutInt16(b, 150 + 176 + 14 + 2 * 4, 44);   // player 1, Hikari(4)
  PutInt16(b, 150 + 24 + 2 * 8, 36);         // player 0, Tane(8)
  PutInt16(b, 150 + 42 + 2 * 9, 37);         // player 0, Tanzaku(9)
  PutInt16(b, 150 + 352 + 62 + 2 * 23, 19);  // player 2, Kasu(23)
  PutInt16(b, 150 + 110, -1);                // the place of player 0's Dekiyaku(0)
  PutInt16(b, 150 + 352 + 142 + 2 * 15, 4);  // player 2, DekiyakuCount(15)
  PutInt16(b, 150 + 352 + 174, -134);        // player 2, GameScore
  const ProgressFileRecord r = DecodeProgressRecord(b);

  EXPECT_EQ(r.SavedGameFlag, -1);
  EXPECT_EQ(r.Rules.YakuRule[3], (YakuRuleEntry{-1, 70}));
  EXPECT_EQ(r.Rules.YakuRule[15].Points, 300);
  EXPECT_EQ(r.Rules.YonmaiRule, -1);
  EXPECT_EQ(r.Rules.AmeSimaNagashi, 0);
  EXPECT_EQ(r.Rules.FukeRule, -1);
  EXPECT_EQ(r.Rules.FukeSettlement, 0);
  EXPECT_EQ(r.Rules.Com1Strength, -1);
  EXPECT_EQ(r.Rules.Com2Strength, 0);
  EXPECT_EQ(r.OyaNo, 2);
  EXPECT_EQ(r.TukiNo, 11);
  EXPECT_EQ(r.YamafudaCards[0], 47);
  EXPECT_EQ(r.YamafudaCards[20], 9);
  EXPECT_EQ(r.YamafudaCount, 13);
  EXPECT_EQ(r.BafudaCards[11], 30);
  EXPECT_EQ(r.Players[1].Tefuda[0], 5);
  EXPECT_EQ(r.Players[1].Hikari[4], 44);
  EXPECT_EQ(r.Players[0].Tane[8], 36);
  EXPECT_EQ(r.Players[0].Tanzaku[9], 37);
  EXPECT_EQ(r.Players[2].Kasu[23], 19);
  EXPECT_EQ(r.Players[2].DekiyakuCount[15], 4);
  EXPECT_EQ(r.Players[2].GameScore, -134);
  // The Dekiyaku place is not read, and encoding writes it back as zeros.
  ProgressFileBytes expected = b;
  PutInt16(expected, 150 + 110, 0);
  EXPECT_EQ(EncodeProgressRecord(r), expected);
}

TEST(ProbeSavedGame, OnlyAStoredMinusOneIsASavedGame) {
  struct Case {
    const char* name;
    std::optional<std::vector<std::uint8_t>> file;
    bool present;
  };
  const Case cases[] = {
      {"no file", std::nullopt, false},
      {"empty file", std::vector<std::uint8_t>{}, false},
      {"one byte 0xff: the missing byte reads as zero", std::vector<std::uint8_t>{0xff}, false},
      {"flag -1 in a short file", std::vector<std::uint8_t>{0xff, 0xff, 7}, true},
      {"flag 1", std::vector<std::uint8_t>{1, 0}, false},
      {"flag 0", std::vector<std::uint8_t>(678, 0), false},
  };
  for (const Case& c : cases) {
    TempDir dir;
    if (c.file) dir.Write("Progress", *c.file);
    bool present = !c.present;
    ASSERT_TRUE(ProbeSavedGame(dir.path(), present)) << c.name;
    EXPECT_EQ(present, c.present) << c.name;
    // The probe creates the file when it is missing, and otherwise leaves it as it was.
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.path() / "Progress")) << c.name;
    EXPECT_EQ(dir.Read("Progress"), c.file.value_or(std::vector<std::uint8_t>{})) << c.name;
  }
}

TEST(ClearSavedGame, KeepsBytesBeyondTheRecordAndWorksWithoutAFile) {
  TempDir dir;
  ASSERT_TRUE(ClearSavedGame(dir.path()));
  EXPECT_EQ(dir.Read("Progress"), std::vector<std::uint8_t>(678, 0));

  std::vector<std::uint8_t> longer(700, 0x11);
  longer[0] = longer[1] = 0xff;
  dir.Write("Progress", longer);
  ASSERT_TRUE(ClearSavedGame(dir.path()));
  std::vector<std::uint8_t> expected = longer;
  expected[0] = expected[1] = 0;
  EXPECT_EQ(dir.Read("Progress"), expected);
}

TEST(ProgressRecord, IsReadBackAsWrittenWhateverItHolds) {
  TempDir dir;
  // A record no game could resume: the file layer neither checks nor mends it.
  ProgressFileRecord written;
  written.SavedGameFlag = 1;
  written.OyaNo = 7;
  written.TukiNo = -3;
  written.YamafudaCount = 99;
  written.YamafudaCards.fill(47);
  written.Players[2].Kasu[23] = 12;
  written.Players[1].GameScore = -32768;
  written.Rules.YakuRule[15] = {5, -1};
  written.Rules.Com1Strength = 3;
  ASSERT_TRUE(WriteProgressRecord(dir.path(), written));
  EXPECT_EQ(dir.Read("Progress").size(), 678u);
  ProgressFileRecord read;
  ASSERT_TRUE(ReadProgressRecord(dir.path(), read));
  EXPECT_EQ(read, written);

  // An absent file reads as a record of zeros and is created empty.
  TempDir empty;
  read.OyaNo = 1;
  ASSERT_TRUE(ReadProgressRecord(empty.path(), read));
  EXPECT_EQ(read, ProgressFileRecord{});
  EXPECT_EQ(empty.Read("Progress"), std::vector<std::uint8_t>{});
}

}  // namespace
}  // namespace yamagara
