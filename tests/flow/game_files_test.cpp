// The game and its files: the records written at the month's end and the game's end, a failed
// write told to the player, the saved game's round trip and the refusal of a damaged one.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "files/records_file.h"
#include "files/rule_file.h"
#include "flow/recording_view.h"
#include "flow/saved_game.h"
#include "scoring/dekiyaku.h"

namespace yamagara::testing {
namespace {

using ::testing::Each;

// The first slot of the human's hand that holds a card, or -1 once the hand is empty. It takes the
// game as an argument because the saved-game tests play on a second game beside the fixture's own.
int FirstHandSlotOf(const Game& g) {
  for (int s = 0; s < kTefudaSlots; ++s)
    if (g.Table().Players[0].Tefuda[s] != kNoFuda) return s;
  return -1;
}

class GameFilesTest : public GameFixture {
 protected:
  // One double-click carries play through the computer players' turns, and over a month's end, to
  // the human's next turn. The count is therefore looked at only between clicks. It is the total
  // held by the view since the test began, not the months played by this call. A finished game
  // leaves kStateHumanToPlay, which ends the loop even when fewer results came in.
  void PlayUntilMonths(std::size_t months) {
    while (game.Table().GameState == kStateHumanToPlay && view.monthResults.size() < months)
      game.OnTefudaDoubleClick(FirstHandSlot());
  }
};

TEST_F(GameFilesTest, FirstMonthsScoresBecomeTheRecordsHighsAndLows) {
  ASSERT_TRUE(game.NewGame());
  PlayUntilMonths(1);
  ASSERT_EQ(view.monthResults.size(), 1u);
  const auto& score = view.monthResults[0].Score;
  RecordFileRecords records{};
  ASSERT_TRUE(ReadRecords(dir, records));
  for (int p = 0; p < 3; ++p) {
    // The highs and lows start from zero, so a single month can move only one of them: a score of
    // -30 leaves the high at 0 and makes the low -30. The template argument is needed because the
    // literal is an int and the score a 16-bit value.
    EXPECT_EQ(records[p].HighLow[kTukiHigh], std::max<std::int16_t>(0, score[p])) << p;
    EXPECT_EQ(records[p].HighLow[kTukiLow], std::min<std::int16_t>(0, score[p])) << p;
    EXPECT_THAT(records[p].TyakujunCount, Each(0));  // no game finished yet
  }
}

TEST_F(GameFilesTest, AFinishedGameAddsPlacingsTotalsAndDekiyaku) {
  // NewGame without a rule set plays by the "Rule" file, so the record has to be on disk before
  // that call. Switching one yaku off gives the check of DekiyakuTuki below a kind that must stay
  // at 0.
  RuleFileRecord r = DefaultRuleRecord(0);
  r.YakuEnabled[kNanaTan] = 0;
  ASSERT_TRUE(WriteRecord(dir / "Rule", kRuleRecordLength, 1, EncodeRuleRecord(r)));
  ASSERT_TRUE(game.NewGame());
  PlayUntilMonths(12);
  ASSERT_EQ(game.Table().GameState, kStateNoGame);
  ASSERT_EQ(view.monthResults.size(), 12u);

  // Starting the expected highs and lows at zero matches the record's own start: twelve losing
  // months give a high of 0, not the smallest loss.
  std::array<std::int16_t, 3> totals{}, high{}, low{};
  for (const MonthSettlement& m : view.monthResults)
    for (int p = 0; p < 3; ++p) {
      high[p] = std::max(high[p], m.Score[p]);
      low[p] = std::min(low[p], m.Score[p]);
    }
  // The final totals are read from the table after the game is over; ending it sets kStateNoGame
  // but leaves GameScore in place.
  for (int p = 0; p < 3; ++p) totals[p] = game.Table().Players[p].GameScore;
  const std::array<int, 3> placing = GamePlacings(totals);

  RecordFileRecords records{};
  ASSERT_TRUE(ReadRecords(dir, records));
  for (int p = 0; p < 3; ++p) {
    const RecordFileRecord& rec = records[p];
    // The folder held no records before this game, so the running total must equal this one game's
    // score.
    EXPECT_EQ(rec.TotalScore, totals[p]);
    EXPECT_EQ(rec.HighLow[kTukiHigh], high[p]);
    EXPECT_EQ(rec.HighLow[kTukiLow], low[p]);
    EXPECT_EQ(rec.HighLow[kGameHigh], std::max<std::int16_t>(0, totals[p]));
    EXPECT_EQ(rec.HighLow[kGameLow], std::min<std::int16_t>(0, totals[p]));
    // Entry i counts finishes in place i + 1, so a player placed second must show 0, 1, 0, 0 after
    // one game.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(rec.TyakujunCount[i], placing[p] == i + 1 ? 1 : 0);
    for (int n = 0; n < kDekiyakuKinds; ++n) {
      EXPECT_EQ(rec.DekiyakuMade[n], game.Table().Players[p].DekiyakuCount[n]);
      // DekiyakuTuki counts the months played with the dekiyaku enabled, made or not: 12 for a
      // whole game, 0 for the one the rule file switched off.
      EXPECT_EQ(rec.DekiyakuTuki[n], n == kNanaTan ? 0 : 12);
    }
  }
}

TEST_F(GameFilesTest, AFailedRecordWriteIsToldAndTheGameGoesOn) {
  ASSERT_TRUE(game.NewGame());
  // Without the write bit no "Record" can be created in the folder, while its files can still be
  // read. The bit is taken away after NewGame so that the month's record is the write that meets
  // it. Root passes over such bits, so this needs an ordinary user.
  std::filesystem::permissions(
      dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  PlayUntilMonths(1);
  ASSERT_EQ(view.messages.size(), 2u);  // the dealer's announcement, then the failure
  EXPECT_EQ(view.messages[1].first, "エラー");
  ASSERT_EQ(view.fileFailures.size(), 1u);
  EXPECT_EQ(view.fileFailures[0].first, FileTask::RecordMonth);
  // The fault tells of the folder, while the file reported with it is still the one that was to be
  // written.
  EXPECT_EQ(view.fileFailures[0].second.fault, FileFault::FolderReadOnly);
  EXPECT_EQ(view.fileFailures[0].second.file.filename(), "Record");
  // Month 2 has been dealt and waits for the human, so the failed write did not hold up the
  // sequence.
  EXPECT_EQ(game.Table().TukiNo, 2);
  EXPECT_EQ(game.Table().GameState, kStateHumanToPlay);
}

// ---- the saved game ----

TEST_F(GameFilesTest, SavedGameComesBackOnceExactlyAsItWas) {
  ASSERT_TRUE(game.NewGame());
  // Three turns give the save hands, captures, field and stock that differ from a fresh deal, so a
  // resume that merely dealt again would not pass.
  for (int i = 0; i < 3; ++i) game.OnTefudaDoubleClick(FirstHandSlot());
  ASSERT_EQ(game.Table().GameState, kStateHumanToPlay);
  ASSERT_TRUE(game.SaveGame());
  const TableState saved = game.Table();
  const RuleSet savedRules = game.Rules();

  // A second game with its own view and random source stands for the next start of the program:
  // all it shares with the first is the folder, so whatever it knows of the game came from the
  // file.
  RecordingView view2;
  ScriptRandom random2;
  Game resumed(view2, random2, dir, kSpeed);
  view2.game = &resumed;
  bool present = false;
  // The return value says whether the file could be looked at, and the argument whether a game is
  // in it. The probe also sets the menu's resume item to match.
  ASSERT_TRUE(resumed.ProbeSavedGame(present));
  EXPECT_TRUE(present);
  EXPECT_EQ(view2.log.back(), "EnableResumeItem 1");
  // Emptied so that the exact list compared below begins with the first call the resume makes.
  view2.log.clear();

  ASSERT_TRUE(resumed.ResumeGame());
  const TableState& t = resumed.Table();
  EXPECT_EQ(resumed.Rules(), savedRules);
  EXPECT_EQ(t.OyaNo, saved.OyaNo);
  EXPECT_EQ(t.TukiNo, saved.TukiNo);
  EXPECT_EQ(t.BafudaCards, saved.BafudaCards);
  EXPECT_EQ(t.YamafudaCards, saved.YamafudaCards);
  EXPECT_EQ(t.YamafudaCount, saved.YamafudaCount);
  for (int p = 0; p < 3; ++p) {
    PlayerRecord expected = saved.Players[p];
    // The Dekiyaku entries are not carried by the saved game and come back as zero; every other
    // part of the player's record has to be equal.
    expected.Dekiyaku.fill(0);
    EXPECT_EQ(t.Players[p], expected) << p;
  }
  for (const YakuStatusRecord& s : t.YakuStatus) EXPECT_EQ(s, (YakuStatusRecord{-1, -1, -1}));
  EXPECT_EQ(t.GameState, kStateHumanToPlay);
  // The whole redraw in its order: marks and captured cards player by player, then the dealer,
  // month and scores, then the cards on the table. The resume item is switched off last, once the
  // game has been taken out of the file.
  EXPECT_EQ(view2.log,
            (std::vector<std::string>{
                "HideOyaMark 0", "DrawToriFuda 0", "HideOyaMark 1", "DrawToriFuda 1",
                "HideOyaMark 2", "DrawToriFuda 2", "ShowOyaMark " + std::to_string(saved.OyaNo),
                "ShowMonth 1 0", ScoresLine(t), "DrawBafuda", "DrawTefuda", "CoverEmptyComTefuda",
                "DrawYamafudaFaceDown", "EnableResumeItem 0"}));

  // Once only: the flag is cleared, and the resumed game plays on.
  ASSERT_TRUE(resumed.ProbeSavedGame(present));
  EXPECT_FALSE(present);
  resumed.OnTefudaDoubleClick(FirstHandSlotOf(resumed));
  // One full round draws three cards from the stock, one for each player. This is the human's
  // fourth card of seven, so no new deal disturbs the count.
  EXPECT_EQ(resumed.Table().YamafudaCount, saved.YamafudaCount - 3);
}

TEST_F(GameFilesTest, ResumingResetsTheComputersTracking) {
  ASSERT_TRUE(game.NewGame());
  ASSERT_TRUE(game.SaveGame());
  for (int i = 0; i < 5; ++i) game.OnTefudaDoubleClick(FirstHandSlot());
  // A reference to the live table, not a copy, so the same name shows the tracking before the
  // resume and after it.
  const auto& status = game.Table().YakuStatus;
  ASSERT_TRUE(std::any_of(status.begin(), status.end(), [](const YakuStatusRecord& s) {
    return s != YakuStatusRecord{-1, -1, -1};
  }));
  // The assertion before this proves the five turns left tracking to wipe out; without it the
  // check after the resume could pass on a table that never had any.
  ASSERT_TRUE(game.ResumeGame());
  for (const YakuStatusRecord& s : status) EXPECT_EQ(s, (YakuStatusRecord{-1, -1, -1}));
  // The save was made at the human's first turn. The deal leaves 48 - 3 * 7 - 6 = 21 cards in
  // stock, and each computer player ahead of the human has drawn one: dealer 0 gives 21, dealer 1
  // gives 21 - 2 = 19 and dealer 2 gives 20.
  EXPECT_EQ(game.Table().YamafudaCount,
            21 - (game.Table().OyaNo == 0 ? 0 : 3 - game.Table().OyaNo));
}

TEST_F(GameFilesTest, SavingIsOnlyForATableOnWhichTheHumanIsToPlay) {
  EXPECT_FALSE(game.SaveGame());  // no game yet
  // Begins as true so that the false below must have been written by the probe.
  bool present = true;
  ASSERT_TRUE(game.ProbeSavedGame(present));
  EXPECT_FALSE(present);
}

TEST_F(GameFilesTest, AFailedSaveIsReported) {
  ASSERT_TRUE(game.NewGame());
  std::filesystem::permissions(
      dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  // The failure comes back in the result as well, so the caller can tell that no game was saved.
  EXPECT_FALSE(game.SaveGame());
}

// One 16-bit value to overwrite in the saved record, at a byte offset from its start.
struct Damage {
  const char* what;
  std::size_t offset;
  std::int16_t value;  // kCopyStock: the card in stock slot 0
};
// A marker that is never written to the file: it asks the test to copy a card already in the
// record, since the deal decides which card that is.
constexpr std::int16_t kCopyStock = -32768;

class DamagedSaveTest : public GameFilesTest, public ::testing::WithParamInterface<Damage> {};

// The resume has to check the whole record before it touches the table, because a game is still in
// play there. A refusal then does three things: it tells the player, switches the resume item off
// and moves the file out of the way.
TEST_P(DamagedSaveTest, IsRefusedToldAndSetAsideWithTheTableUntouched) {
  ASSERT_TRUE(game.NewGame());
  game.OnTefudaDoubleClick(FirstHandSlot());
  ASSERT_TRUE(game.SaveGame());
  const std::filesystem::path progress = ProgressFilePath(dir);
  ProgressFileBytes bytes{};
  ASSERT_TRUE(ReadRecord(progress, kProgressRecordLength, 1, bytes, OpenMode::ReadOnly));
  const Damage& d = GetParam();
  // The stock starts at byte 82. For the duplicate, its first card is also written at 126 + 2 * 11
  // = 148, which lies outside the stock, so the same number stands in two places.
  PutInt16(bytes, d.offset, d.value == kCopyStock ? GetInt16(bytes, 82) : d.value);
  ASSERT_TRUE(WriteRecord(progress, kProgressRecordLength, 1, bytes));

  // The game on the table when the resume is asked for stays as it is.
  const TableState before = game.Table();
  const RuleSet rulesBefore = game.Rules();
  view.log.clear();
  EXPECT_FALSE(game.ResumeGame()) << d.what;
  EXPECT_EQ(game.Table(), before);
  EXPECT_EQ(game.Rules(), rulesBefore);
  ASSERT_FALSE(view.messages.empty());
  EXPECT_EQ(view.messages.back().first, "エラー");
  EXPECT_EQ(view.log.back(), "EnableResumeItem 0");
  bool present = true;
  ASSERT_TRUE(game.ProbeSavedGame(present));
  EXPECT_FALSE(present);
  // Nothing of the player's file is lost: it lies beside the new, empty "Progress".
  std::filesystem::path aside = progress;
  // Appends to the file name itself; the slash operator would make a path inside a folder called
  // "Progress".
  aside += ".damaged";
  ProgressFileBytes kept{};
  ASSERT_TRUE(ReadRecord(aside, kProgressRecordLength, 1, kept, OpenMode::ReadOnly));
  EXPECT_EQ(kept, bytes);
}

// The numbers sit just outside what is allowed: cards run from 0 to 47, dealers from 0 to 2,
// months from 1 to 12 and the stock count from 0 to 21.
INSTANTIATE_TEST_SUITE_P(Kinds, DamagedSaveTest,
                         ::testing::Values(Damage{"a card twice", 126 + 2 * 11, kCopyStock},
                                           Damage{"a card out of range", 150, 48},
                                           Damage{"a negative card", 150, -2},
                                           Damage{"dealer 3", 78, 3}, Damage{"month 0", 80, 0},
                                           Damage{"month 13", 80, 13},
                                           Damage{"stock count 22", 124, 22},
                                           Damage{"stock count -1", 124, -1}));

TEST_F(GameFilesTest, ASecondRefusalKeepsTheFirstDamagedFileToo) {
  ASSERT_TRUE(game.NewGame());
  const std::filesystem::path progress = ProgressFilePath(dir);
  std::filesystem::path first = progress, second = progress;
  first += ".damaged";
  second += ".damaged.2";
  // The refusal leaves the table as it was, so the second pass can save the same game again. The
  // two wrong months, 0 and 13, later tell which file was set aside first.
  for (std::int16_t month : {0, 13}) {
    ASSERT_TRUE(game.SaveGame());
    ProgressFileBytes bytes{};
    ASSERT_TRUE(ReadRecord(progress, kProgressRecordLength, 1, bytes, OpenMode::ReadOnly));
    PutInt16(bytes, 80, month);
    ASSERT_TRUE(WriteRecord(progress, kProgressRecordLength, 1, bytes));
    EXPECT_FALSE(game.ResumeGame());
  }
  ProgressFileBytes a{}, b{};
  ASSERT_TRUE(ReadRecord(first, kProgressRecordLength, 1, a, OpenMode::ReadOnly));
  ASSERT_TRUE(ReadRecord(second, kProgressRecordLength, 1, b, OpenMode::ReadOnly));
  EXPECT_EQ(GetInt16(a, 80), 0);
  EXPECT_EQ(GetInt16(b, 80), 13);
}

TEST_F(GameFilesTest, ALinkedDamagedSavedGameIsSetAsideBesideItsTarget) {
  ASSERT_TRUE(game.NewGame());
  ASSERT_TRUE(game.SaveGame());
  const std::filesystem::path progress = ProgressFilePath(dir);
  std::filesystem::create_directory(dir / "saves");
  std::filesystem::rename(progress, dir / "saves" / "mine");
  // The link's text is relative, so it is resolved from the folder the link is in. Reading and
  // writing "Progress" from here on reach saves/mine.
  std::filesystem::create_symlink("saves/mine", progress);
  ProgressFileBytes bytes{};
  ASSERT_TRUE(ReadRecord(progress, kProgressRecordLength, 1, bytes, OpenMode::ReadOnly));
  PutInt16(bytes, 80, 0);  // month 0
  ASSERT_TRUE(WriteRecord(progress, kProgressRecordLength, 1, bytes));
  EXPECT_FALSE(game.ResumeGame());
  EXPECT_TRUE(std::filesystem::is_symlink(progress));
  // The new name is built from the link's target, so the damaged file stays in its own folder and
  // the player's link is neither moved nor replaced.
  EXPECT_TRUE(std::filesystem::exists(dir / "saves" / "mine.damaged"));
  bool present = true;
  ASSERT_TRUE(game.ProbeSavedGame(present));  // the link's target is made again, empty
  EXPECT_FALSE(present);
  EXPECT_TRUE(std::filesystem::is_symlink(progress));
}

// Rule values a hand-edited "Rule" file can give a game, and so its saved game: each resumes,
// read as the game reads every flag (zero off, anything else on).
TEST_F(GameFilesTest, ASavedGameWithAnyRuleValuesResumesAsTheGameReadsThem) {
  struct Case {
    const char* what;
    std::size_t offset;
    std::int16_t value;
    std::function<bool(const RuleSet&)> holds;
  };
  // Yaku n has its enabled flag at 2 + 4 * n and its points at 4 + 4 * n, so yaku 5 is switched at
  // byte 22 and yaku 7 scored at byte 32. Flags come back as kTrue whatever the number, while
  // points and strengths keep theirs. The last two cases change a player's counts, which are no
  // part of the rules, so for them the resume itself is the test.
  const Case cases[] = {
      {"fuke flag 1", 70, 1, [](const RuleSet& r) { return r.FukeRule == kTrue; }},
      {"雨シマ voiding flag 1", 68, 1, [](const RuleSet& r) { return r.AmeSimaNagashi == kTrue; }},
      {"yonmai flag 2", 66, 2, [](const RuleSet& r) { return r.YonmaiRule == kTrue; }},
      {"settlement flag -7", 72, -7, [](const RuleSet& r) { return r.FukeSettlement == kTrue; }},
      {"enabled 1", 2 + 4 * 5, 1, [](const RuleSet& r) { return r.YakuRule[5].Enabled == kTrue; }},
      {"enabled 2", 2 + 4 * 6, 2, [](const RuleSet& r) { return r.YakuRule[6].Enabled == kTrue; }},
      {"points -300", 4 + 4 * 7, -300,
       [](const RuleSet& r) { return r.YakuRule[7].Points == -300; }},
      {"strength 2", 76, 2, [](const RuleSet& r) { return r.Com2Strength == 2; }},
      {"strength 1", 74, 1, [](const RuleSet& r) { return r.Com1Strength == 1; }},
      {"a dekiyaku counted more often than months settled", 150 + 176 + 142, 30,
       [](const RuleSet&) { return true; }},
      {"a negative dekiyaku count", 150 + 142 + 2 * 9, -1, [](const RuleSet&) { return true; }},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(game.NewGame()) << c.what;
    ASSERT_TRUE(game.SaveGame()) << c.what;
    const std::filesystem::path progress = ProgressFilePath(dir);
    ProgressFileBytes bytes{};
    ASSERT_TRUE(ReadRecord(progress, kProgressRecordLength, 1, bytes, OpenMode::ReadOnly));
    PutInt16(bytes, c.offset, c.value);
    ASSERT_TRUE(WriteRecord(progress, kProgressRecordLength, 1, bytes));
    const GameFileResult s = game.ResumeGame();
    ASSERT_TRUE(s) << c.what << ": " << s.status.message;
    EXPECT_TRUE(c.holds(game.Rules())) << c.what;
    EXPECT_EQ(game.Table().GameState, kStateHumanToPlay) << c.what;
    // It plays on, and saves again as a game the next start resumes.
    game.OnTefudaDoubleClick(FirstHandSlot());
    // Saving is refused unless the human is to play, so the second round trip is tried only then.
    if (game.Table().GameState == kStateHumanToPlay) {
      ASSERT_TRUE(game.SaveGame()) << c.what;
      EXPECT_TRUE(game.ResumeGame()) << c.what;
    }
  }
}

TEST_F(GameFilesTest, AnUnreadableSavedGameIsToldButKept) {
  ASSERT_TRUE(game.NewGame());
  ASSERT_TRUE(game.SaveGame());
  const std::filesystem::path progress = ProgressFilePath(dir);
  std::filesystem::remove(progress);
  // Opening a folder as the record file fails before any contents can be judged. That is not
  // damage, so nothing may be renamed or made anew, and the folder must still be there afterwards.
  std::filesystem::create_directory(progress);  // a folder where the file should be
  EXPECT_FALSE(game.ResumeGame());
  EXPECT_EQ(view.messages.back().first, "エラー");
  EXPECT_TRUE(std::filesystem::is_directory(progress));
}

}  // namespace
}  // namespace yamagara::testing
