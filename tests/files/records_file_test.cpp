/*
 * Checks the file "Record", which keeps running results for three players: placings, total score,
 * highest and lowest scores, and dekiyaku counters. RecordTukiScores and RecordGameResult each
 * take the stored records, add to them and write all three back, while ReadRecords only looks and
 * EraseRecords starts over. The tests call them in sequence on one folder, since what each call
 * must leave depends on what was there before. The last group makes the disk refuse or interrupts
 * a writer, and expects the old records or a complete new set.
 */
#include "files/records_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <limits>
#include <random>

#include "files/record_file.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace yamagara {
namespace {

using testing::TempDir;

// A finished game's table: final totals and this game's dekiyaku counters.
TableState Finished(std::int16_t g0, std::int16_t g1, std::int16_t g2) {
  // 13 is one past the last of a game's twelve months.
  TableState t;
  t.Players[0].GameScore = g0;
  t.Players[1].GameScore = g1;
  t.Players[2].GameScore = g2;
  t.TukiNo = 13;
  return t;
}

// Uses EXPECT because a function that returns a value cannot contain ASSERT; after a failed read
// the caller still gets records to compare.
RecordFileRecords Read(const TempDir& dir) {
  RecordFileRecords r;
  const FileStatus s = ReadRecords(dir.path(), r);
  EXPECT_TRUE(s) << s.message;
  return r;
}

// Each record takes 82 bytes: four placing counts at 0, the total at 8, four highs and lows at 10,
// sixteen DekiyakuMade at 18 and sixteen DekiyakuTuki at 50. Records 2 and 3 therefore start at 82
// and 164. Entry 15 of DekiyakuMade lies at 18 + 2 * 15 = 48 within its record.
TEST(RecordCodec, ReadsEveryFieldAtItsOffsetInEachOfTheThreeRecords) {
  RecordFileBytes b{};
  PutInt16(b, 0, 3);             // record 1, TyakujunCount(1)
  PutInt16(b, 82 + 4, 5);        // record 2, TyakujunCount(3)
  PutInt16(b, 164 + 6, 2);       // record 3, TyakujunCount(4)
  PutInt16(b, 8, -300);          // record 1, TotalScore
  PutInt16(b, 82 + 10, 150);     // record 2, HighLow(1)
  PutInt16(b, 82 + 16, -411);    // record 2, HighLow(4)
  PutInt16(b, 82 + 18 + 30, 9);  // record 2, DekiyakuMade(15)
  PutInt16(b, 164 + 50, 24);     // record 3, DekiyakuTuki(0)
  PutInt16(b, 164 + 80, 32767);  // record 3, DekiyakuTuki(15), the record's last field
  const RecordFileRecords r = DecodeRecords(b);
  EXPECT_EQ(r[0].TyakujunCount[kTyakujun1], 3);
  EXPECT_EQ(r[1].TyakujunCount[kTyakujun3], 5);
  EXPECT_EQ(r[2].TyakujunCount[kTyakujunAllEqual], 2);
  EXPECT_EQ(r[0].TotalScore, -300);
  EXPECT_EQ(r[1].HighLow[kTukiHigh], 150);
  EXPECT_EQ(r[1].HighLow[kGameLow], -411);
  EXPECT_EQ(r[1].DekiyakuMade[15], 9);
  EXPECT_EQ(r[2].DekiyakuTuki[0], 24);
  EXPECT_EQ(r[2].DekiyakuTuki[15], 32767);
  EXPECT_EQ(r[0].TyakujunCount[kTyakujun2], 0);
  // Encoding must give back the same 246 bytes, with the fields that were never set still zero.
  EXPECT_EQ(EncodeRecords(r), b);
}

// A new record holds zeros, and those take part in the comparison like real scores. After a first
// month of -10 the high is therefore 0 and not -10, and after 30 the low is 0.
TEST(RecordTukiScores, TheFirstMonthEverIsComparedAgainstZero) {
  TempDir dir;
  ASSERT_TRUE(RecordTukiScores(dir.path(), {30, -10, -20}));
  EXPECT_EQ(dir.Read("Record").size(), 246u);
  RecordFileRecords r = Read(dir);
  EXPECT_EQ(r[0].HighLow[kTukiHigh], 30);
  EXPECT_EQ(r[1].HighLow[kTukiHigh], 0);
  EXPECT_EQ(r[2].HighLow[kTukiHigh], 0);
  EXPECT_EQ(r[0].HighLow[kTukiLow], 0);
  EXPECT_EQ(r[1].HighLow[kTukiLow], -10);
  EXPECT_EQ(r[2].HighLow[kTukiLow], -20);

  // Later months only move a high up and a low down.
  ASSERT_TRUE(RecordTukiScores(dir.path(), {12, 40, -5}));
  r = Read(dir);
  EXPECT_EQ(r[0].HighLow[kTukiHigh], 30);
  EXPECT_EQ(r[1].HighLow[kTukiHigh], 40);
  EXPECT_EQ(r[2].HighLow[kTukiLow], -20);
  for (const auto& rec : r) {
    EXPECT_EQ(rec.TyakujunCount, (std::array<std::int16_t, 4>{}));  // months add no placing
    EXPECT_EQ(rec.TotalScore, 0);
    EXPECT_EQ(rec.HighLow[kGameHigh], 0);
  }
}

TEST(RecordGameResult, AddsPlacingsTotalsHighsLowsAndDekiyaku) {
  TempDir dir;
  RuleSet rules = DefaultRuleSet();
  rules.YakuRule[7].Enabled = kFalse;  // のみ not played in this game
  // Two players tie at the top, so both take a first place, nobody is second, and the last player
  // is third.
  TableState t = Finished(100, 100, -200);
  t.Players[0].DekiyakuCount[0] = 1;
  t.Players[2].DekiyakuCount[14] = 3;
  t.Players[1].DekiyakuCount[7] = 2;  // impossible with のみ off, yet counted as made
  ASSERT_TRUE(RecordGameResult(dir.path(), t, rules));
  RecordFileRecords r = Read(dir);
  EXPECT_EQ(r[0].TyakujunCount, (std::array<std::int16_t, 4>{1, 0, 0, 0}));
  EXPECT_EQ(r[1].TyakujunCount, (std::array<std::int16_t, 4>{1, 0, 0, 0}));
  EXPECT_EQ(r[2].TyakujunCount, (std::array<std::int16_t, 4>{0, 0, 1, 0}));
  EXPECT_EQ(r[0].TotalScore, 100);
  EXPECT_EQ(r[2].TotalScore, -200);
  EXPECT_EQ(r[0].HighLow[kGameHigh], 100);
  EXPECT_EQ(r[0].HighLow[kGameLow], 0);  // against the zero of a new record
  EXPECT_EQ(r[2].HighLow[kGameHigh], 0);
  EXPECT_EQ(r[2].HighLow[kGameLow], -200);
  EXPECT_EQ(r[0].HighLow[kTukiHigh], 0);  // a game result adds no month score
  EXPECT_EQ(r[0].DekiyakuMade[0], 1);
  EXPECT_EQ(r[2].DekiyakuMade[14], 3);
  EXPECT_EQ(r[1].DekiyakuMade[7], 2);
  // DekiyakuTuki grows by the game's twelve months for each kind the rules enable, in all three
  // records alike, whether or not anyone made it. Kind 7 was off and stays at 0.
  for (const auto& rec : r)
    for (int j = 0; j < kDekiyakuKinds; ++j) EXPECT_EQ(rec.DekiyakuTuki[j], j == 7 ? 0 : 12) << j;

  // A second game, all three equal, accumulates on top.
  ASSERT_TRUE(RecordGameResult(dir.path(), Finished(0, 0, 0), DefaultRuleSet()));
  r = Read(dir);
  EXPECT_EQ(r[0].TyakujunCount, (std::array<std::int16_t, 4>{1, 0, 0, 1}));
  EXPECT_EQ(r[2].TyakujunCount, (std::array<std::int16_t, 4>{0, 0, 1, 1}));
  EXPECT_EQ(r[0].TotalScore, 100);
  // The default rules have kind 7 on, so it gets its first 12 while the other kinds reach 24.
  EXPECT_EQ(r[0].DekiyakuTuki[7], 12);
  EXPECT_EQ(r[1].DekiyakuTuki[0], 24);
  // An all-equal game still counts as played: one first place in two games is 50 percent.
  EXPECT_EQ(WinRateText(r[0]), "50％");
  EXPECT_EQ(WinRateText(r[2]), "0％");

  // The bottom two tying are both second.
  ASSERT_TRUE(RecordGameResult(dir.path(), Finished(50, -25, -25), DefaultRuleSet()));
  r = Read(dir);
  EXPECT_EQ(r[1].TyakujunCount, (std::array<std::int16_t, 4>{1, 1, 0, 1}));
  EXPECT_EQ(r[2].TyakujunCount, (std::array<std::int16_t, 4>{0, 1, 1, 1}));
  EXPECT_EQ(r[0].TotalScore, 150);
  // 100 + 0 - 25 over the three games.
  EXPECT_EQ(r[1].TotalScore, 75);
  // One first place in three games is 33.3 percent, shown as 33.
  EXPECT_EQ(WinRatePercent(r[1]), 33);
}

TEST(ReadRecords, MissingShortAndEmptyFilesReadAsZeros) {
  TempDir dir;
  RecordFileRecords r;
  // A stale value, which a successful read of a missing file must overwrite with zero.
  r[1].TotalScore = 5;
  ASSERT_TRUE(ReadRecords(dir.path(), r));
  EXPECT_EQ(r, RecordFileRecords{});
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "Record"));  // looking creates nothing

  dir.Write("Record", {});
  r[1].TotalScore = 5;
  EXPECT_EQ(Read(dir), RecordFileRecords{});

  // 84 bytes: record 1 whole and the first field of record 2; the rest reads as zeros.
  std::vector<std::uint8_t> shortFile(84, 0);
  PutInt16(shortFile, 8, 77);
  PutInt16(shortFile, 82, 4);
  dir.Write("Record", shortFile);
  r = Read(dir);
  EXPECT_EQ(r[0].TotalScore, 77);
  EXPECT_EQ(r[1].TyakujunCount[kTyakujun1], 4);
  EXPECT_EQ(r[2], RecordFileRecord{});

  // The writers fill the short file out to three whole records and keep what it held.
  ASSERT_TRUE(RecordTukiScores(dir.path(), {-1, 2, 3}));
  const std::vector<std::uint8_t> after = dir.Read("Record");
  ASSERT_EQ(after.size(), 246u);
  r = Read(dir);
  EXPECT_EQ(r[0].TotalScore, 77);
  EXPECT_EQ(r[1].TyakujunCount[kTyakujun1], 4);
  EXPECT_EQ(r[2].HighLow[kTukiHigh], 3);
}

TEST(EraseRecords, TheNextMonthStartsANewFileAtZero) {
  TempDir dir;
  // Erasing can be repeated freely, since an absent file already is the wanted result.
  ASSERT_TRUE(EraseRecords(dir.path()));  // nothing to erase is no error
  ASSERT_TRUE(RecordGameResult(dir.path(), Finished(10, -5, -5), DefaultRuleSet()));
  ASSERT_TRUE(EraseRecords(dir.path()));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "Record"));
  EXPECT_EQ(Read(dir), RecordFileRecords{});
  ASSERT_TRUE(RecordTukiScores(dir.path(), {-8, 4, 4}));
  const RecordFileRecords r = Read(dir);
  // The first place won before the erase must not reappear.
  EXPECT_EQ(r[0].TyakujunCount[kTyakujun1], 0);
  EXPECT_EQ(r[0].HighLow[kTukiLow], -8);
  EXPECT_EQ(r[0].TotalScore, 0);
}

// The link starts out dangling, and the first write creates the file it points to. Erasing removes
// that file and not the link, so the next write again lands in "elsewhere".
TEST(EraseRecords, ALinkedRecordKeepsItsLink) {
  TempDir dir;
  std::filesystem::create_directory(dir.path() / "elsewhere");
  std::filesystem::create_symlink("elsewhere/Record", dir.path() / "Record");
  ASSERT_TRUE(RecordGameResult(dir.path(), Finished(10, -5, -5), DefaultRuleSet()));
  ASSERT_TRUE(std::filesystem::is_regular_file(dir.path() / "elsewhere" / "Record"));
  ASSERT_TRUE(EraseRecords(dir.path()));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / "Record"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "elsewhere" / "Record"));
  ASSERT_TRUE(RecordTukiScores(dir.path(), {-8, 4, 4}));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / "Record"));
  EXPECT_EQ(Read(dir)[0].HighLow[kTukiLow], -8);
  EXPECT_EQ(Read(dir)[0].TyakujunCount[kTyakujun1], 0);
}

// ---- faults on disk ----

using testing::ExitStatusUnderFileSizeLimit;
using testing::KillWriterMidway;

TEST(RecordFaults, RecordAsAFolderIsReportedByEveryOperation) {
  TempDir dir;
  std::filesystem::create_directory(dir.path() / "Record");
  RecordFileRecords r;
  EXPECT_FALSE(ReadRecords(dir.path(), r));
  EXPECT_FALSE(RecordTukiScores(dir.path(), {1, 2, 3}));
  const FileStatus s = RecordGameResult(dir.path(), Finished(1, 2, 3), DefaultRuleSet());
  EXPECT_FALSE(s);
  EXPECT_FALSE(s.message.empty());
  // The folder is empty, so a plain remove would succeed in deleting it; erasing must refuse
  // anything that is not a file.
  EXPECT_FALSE(EraseRecords(dir.path()));
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "Record"));
}

TEST(RecordFaults, AReadOnlyFolderRefusesTheWritersAndKeepsTheRecords) {
  TempDir dir;
  // The records have to be written before the folder loses its write permission. The file keeps
  // its own permissions, so the refusal comes from the folder alone. As root the writes would go
  // through.
  ASSERT_TRUE(RecordTukiScores(dir.path(), {30, -10, -20}));
  const std::vector<std::uint8_t> old = dir.Read("Record");
  std::filesystem::permissions(
      dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  EXPECT_FALSE(RecordTukiScores(dir.path(), {99, -99, 0}));
  EXPECT_FALSE(RecordGameResult(dir.path(), Finished(1, 2, 3), DefaultRuleSet()));
  EXPECT_EQ(dir.Read("Record"), old);
  EXPECT_EQ(Read(dir)[0].HighLow[kTukiHigh], 30);
}

TEST(RecordFaults, AFullDiskRefusesTheWriteAndKeepsTheRecords) {
  TempDir dir;
  ASSERT_TRUE(RecordTukiScores(dir.path(), {30, -10, -20}));
  const std::vector<std::uint8_t> old = dir.Read("Record");
  // less than the 246 bytes of the three records
  const int status = ExitStatusUnderFileSizeLimit(200, [&] {
    // 99 and -99 would move player 0's high and player 1's low, so a write that got through would
    // show in the bytes.
    const FileStatus s = RecordTukiScores(dir.path(), {99, -99, 0});
    return s ? 0 : s.message.empty() ? 2 : 1;
  });
  EXPECT_EQ(status, 1) << "0: reported success; 2: no message";
  EXPECT_EQ(dir.Read("Record"), old);
}

// Since every score exceeds the one before, each completed write changes all three records
// together: score 7 leaves high 7, low -7 and high 7. A file mixing two writes would break that
// agreement.
TEST(RecordFaults, AWriterKilledAtAnyMomentLeavesThreeWholeRecords) {
  // The writer adds one month score after another, +1 and -1 for players 0 and 1 and the same
  // number for player 2's high: a file where the three records disagree was torn.
  TempDir dir;
  // A fixed seed gives the same sequence of random numbers on every run.
  std::mt19937 rng(11);
  std::int16_t last = 0;
  for (int round = 0; round < 40; ++round) {
    // Continues from the high found on disk. Starting again at 0 would repeat scores that move
    // nothing, and the check for growth below would fail.
    std::int16_t i = last;
    ASSERT_TRUE(KillWriterMidway(
        [&] {
          ++i;
          return static_cast<bool>(
              RecordTukiScores(dir.path(), {i, static_cast<std::int16_t>(-i), i}));
        },
        rng))
        << "the writer stopped by itself: a write failed";
    ASSERT_EQ(std::filesystem::file_size(dir.path() / "Record"), 246u);
    const RecordFileRecords r = Read(dir);
    ASSERT_EQ(r[1].HighLow[kTukiLow], -r[0].HighLow[kTukiHigh]) << "round " << round;
    ASSERT_EQ(r[2].HighLow[kTukiHigh], r[0].HighLow[kTukiHigh]) << "round " << round;
    // At least one write must have completed in this round, otherwise the kill proved nothing.
    ASSERT_GT(r[0].HighLow[kTukiHigh], last);
    last = r[0].HighLow[kTukiHigh];
  }
  EXPECT_GT(last, 0);
}

}  // namespace
}  // namespace yamagara
