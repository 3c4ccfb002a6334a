#include "flow/saved_game.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <span>

#include "files/record_file.h"
#include "flow/game.h"
#include "flow/random.h"
#include "flow/silent_view.h"
#include "flow/table_view.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace yamagara {
namespace {

using testing::TempDir;

// ---- tables as play leaves them ----

// One half turn by the game's own rule, of two field cards the computer players' pick; false
// when the card found the field full.
bool PlayHalfTurn(TableState& t, HalfTurn plan) {
  if (plan.NeedsChoice())
    ChooseMatch(t, plan, ComChooseBafuda(t, plan.Match.Slots[0], plan.Match.Slots[1]));
  ApplyHalfTurn(t, plan);
  return !plan.FullField;
}

// A month dealt from a seeded shuffle under dealer `oya` and played for `turns` turns, each
// player playing a random hand card. Nothing when a card finds the field full.
std::optional<TableState> PlayedTable(unsigned seed, int oya, int turns) {
  std::mt19937 rng(seed);
  std::array<FudaNo, 48> deck{};
  for (int i = 0; i < 48; ++i) deck[i] = static_cast<FudaNo>(i);
  std::shuffle(deck.begin(), deck.end(), rng);
  TableState t = ClearedTable();
  for (int j = 0; j < 7; ++j)
    for (int p = 0; p < 3; ++p) t.Players[p].Tefuda[j] = deck[3 * j + p];
  for (int i = 0; i < 6; ++i) t.BafudaCards[i] = deck[21 + i];
  for (int i = 0; i < 21; ++i) t.YamafudaCards[i] = deck[27 + i];
  t.YamafudaCount = 21;
  SyncCardSets(t);
  t.OyaNo = static_cast<std::int16_t>(oya);
  t.TukiNo = 7;
  TakeDealtFour(t, oya, FindDealtFour(t));
  for (int i = 0; i < turns; ++i) {
    const int p = (oya + i) % 3;
    std::vector<int> held;
    for (int h = 0; h < kTefudaSlots; ++h)
      if (t.Players[p].Tefuda[h] != kNoFuda) held.push_back(h);
    const int h = held[rng() % held.size()];
    if (!PlayHalfTurn(t, PlanTefudaPlay(t, p, h))) return std::nullopt;
    if (!PlayHalfTurn(t, PlanYamafudaDraw(t, p))) return std::nullopt;
  }
  return t;
}

// A captured pile that holds a card and has room for another.
std::span<FudaNo> SomePile(ProgressFileRecord& r) {
  for (auto& p : r.Players)
    for (std::span<FudaNo> pile : {std::span<FudaNo>(p.Hikari), std::span<FudaNo>(p.Tane),
                                   std::span<FudaNo>(p.Tanzaku), std::span<FudaNo>(p.Kasu)})
      if (pile.front() != kNoFuda && pile.back() == kNoFuda) return pile;
  return {};
}

// A game in month 7 under dealer 1, five turns in, with scores, counters and an unusual rule set.
struct SavedGameFixture : ::testing::Test {
  void SetUp() override {
    // A table with a captured card and a field card that is not a light, so that every kind
    // of damage below has something to work on.
    for (unsigned seed = 1; !table; ++seed) {
      table = PlayedTable(seed, 1, 5);
      if (!table) continue;
      ProgressFileRecord r = ProgressRecordOf(*table, rules);
      const bool fieldTen = std::any_of(r.BafudaCards.begin(), r.BafudaCards.end(), [](FudaNo c) {
        return c != kNoFuda && FudaPointsOf(c) != 20;
      });
      if (SomePile(r).empty() || !fieldTen) table.reset();
    }
    table->Players[0].GameScore = 122;
    table->Players[1].GameScore = 12;
    table->Players[2].GameScore = -134;
    table->Players[0].DekiyakuCount[kOmoteSugawaraNo] = 2;
    table->Players[2].DekiyakuCount[15] = 6;
    table->Players[1].Dekiyaku[3] = kTrue;  // a month's flag: never saved
    table->GameState = kStateHumanToPlay;
    rules = DefaultRuleSet();
    rules.YakuRule[4] = {kFalse, 45};
    rules.YonmaiRule = kTrue;
    rules.AmeSimaNagashi = kTrue;
    rules.FukeRule = kFalse;
    rules.Com2Strength = kFalse;
  }

  ProgressFileRecord Record() const { return ProgressRecordOf(*table, rules); }

  static constexpr int kOmoteSugawaraNo = 10;
  std::optional<TableState> table;
  RuleSet rules;
  TempDir dir;
};

TEST_F(SavedGameFixture, SaveWritesTheRecordWithTheFlagAndZerosForTheMonthsFlags) {
  for (auto& p : table->Players) p.Dekiyaku.fill(kTrue);
  ASSERT_TRUE(SaveGame(dir.path(), *table, rules));
  const std::vector<std::uint8_t> bytes = dir.Read("Progress");
  ASSERT_EQ(bytes.size(), kProgressRecordLength);
  EXPECT_EQ(GetInt16(bytes, 0), -1);
  EXPECT_EQ(GetInt16(bytes, 2 + 4 * 4), 0);  // 六短 off in this game's rules
  EXPECT_EQ(GetInt16(bytes, 4 + 4 * 4), 45);
  EXPECT_EQ(GetInt16(bytes, 66), -1);
  EXPECT_EQ(GetInt16(bytes, 70), 0);
  EXPECT_EQ(GetInt16(bytes, 78), 1);
  EXPECT_EQ(GetInt16(bytes, 80), 7);
  EXPECT_EQ(GetInt16(bytes, 124), table->YamafudaCount);
  EXPECT_EQ(GetInt16(bytes, 150 + 176 * 2 + 174), -134);
  EXPECT_EQ(GetInt16(bytes, 150 + 142 + 2 * kOmoteSugawaraNo), 2);
  for (int p = 0; p < 3; ++p)
    for (std::size_t i = 110; i < 142; ++i) EXPECT_EQ(bytes[150 + 176 * p + i], 0) << p << " " << i;
}

// ---- the file operations ----

TEST_F(SavedGameFixture, RoundTripRestoresTheTableButNotTheMonthsFlagsOrState) {
  ASSERT_TRUE(SaveGame(dir.path(), *table, rules));
  bool present = false;
  ASSERT_TRUE(ProbeSavedGame(dir.path(), present));
  EXPECT_TRUE(present);

  TableState loaded;
  loaded.GameState = kStateNoGame;
  loaded.Players[1].Dekiyaku[5] = kTrue;
  RuleSet loadedRules;
  const FileStatus s = LoadSavedGame(dir.path(), loaded, loadedRules);
  ASSERT_TRUE(s) << s.message;
  EXPECT_EQ(loadedRules, rules);
  EXPECT_EQ(ProgressRecordOf(loaded, loadedRules), Record());
  EXPECT_EQ(loaded.BafudaCards, table->BafudaCards);
  EXPECT_EQ(loaded.Players[2].Kasu, table->Players[2].Kasu);
  EXPECT_EQ(loaded.GameState, kStateNoGame);        // the resume sets it
  EXPECT_EQ(loaded.Players[1].Dekiyaku[5], kTrue);  // not touched by the load
  EXPECT_EQ(loaded.Players[1].Dekiyaku[3], kFalse);
  EXPECT_TRUE(TableIsConsistent(loaded));

  // Clearing keeps the data but it no longer counts; a later load still finds the table.
  ASSERT_TRUE(ClearSavedGame(dir.path()));
  ASSERT_TRUE(ProbeSavedGame(dir.path(), present));
  EXPECT_FALSE(present);
  const std::vector<std::uint8_t> bytes = dir.Read("Progress");
  ASSERT_EQ(bytes.size(), kProgressRecordLength);
  EXPECT_EQ(GetInt16(bytes, 0), 0);
  EXPECT_EQ(GetInt16(bytes, 80), 7);
  TableState again;
  RuleSet againRules;
  EXPECT_TRUE(LoadSavedGame(dir.path(), again, againRules));
  EXPECT_EQ(again.BafudaCards, table->BafudaCards);
}

TEST_F(SavedGameFixture, EveryComputerStrengthComesBackAsSaved) {
  const std::pair<std::int16_t, std::int16_t> strengths[] = {{1, 2}, {2, 1}, {-1, 1}, {0, 2}};
  for (const auto& [com1, com2] : strengths) {
    rules.Com1Strength = com1;
    rules.Com2Strength = com2;
    ASSERT_TRUE(SaveGame(dir.path(), *table, rules));
    TableState loaded;
    RuleSet loadedRules;
    const FileStatus s = LoadSavedGame(dir.path(), loaded, loadedRules);
    ASSERT_TRUE(s) << com1 << " " << com2 << ": " << s.message;
    EXPECT_EQ(loadedRules.Com1Strength, com1);
    EXPECT_EQ(loadedRules.Com2Strength, com2);
  }
}

// ---- validation ----

TEST(ValidateSavedGame, AcceptsEveryTableOnWhichTheHumanIsToPlay) {
  int checked = 0;
  for (unsigned seed = 1; seed <= 60; ++seed)
    for (int oya = 0; oya < 3; ++oya)
      for (int turns = 0; turns <= 20; ++turns) {
        const std::optional<TableState> t = PlayedTable(seed, oya, turns);
        if (!t) continue;
        std::string why;
        const bool humanNext = (oya + turns) % 3 == 0;
        EXPECT_EQ(ValidateSavedGame(ProgressRecordOf(*t, DefaultRuleSet()), &why), humanNext)
            << "seed " << seed << " oya " << oya << " turns " << turns << ": " << why;
        ++checked;
      }
  EXPECT_GT(checked, 3000);
}

struct Damage {
  const char* name;
  std::function<void(ProgressFileRecord&)> apply;
  const char* says;  // a piece of the message
};

FudaNo& AnyHandCard(ProgressFileRecord& r, int p) {
  return *std::find_if(r.Players[p].Tefuda.begin(), r.Players[p].Tefuda.end(),
                       [](FudaNo f) { return f != kNoFuda; });
}

FudaNo& EmptyHandSlot(ProgressFileRecord& r, int p) {
  return *std::find(r.Players[p].Tefuda.begin(), r.Players[p].Tefuda.end(), kNoFuda);
}

FudaNo& FirstFieldCard(ProgressFileRecord& r) {
  return *std::find_if(r.BafudaCards.begin(), r.BafudaCards.end(),
                       [](FudaNo f) { return f != kNoFuda; });
}

TEST_F(SavedGameFixture, RefusesEveryKindOfDamageAndLeavesTheTableAlone) {
  const Damage cases[] = {
      {"all zeros", [](ProgressFileRecord& r) { r = ProgressFileRecord{}; }, ""},
      {"card 48 in a hand", [](ProgressFileRecord& r) { AnyHandCard(r, 0) = 48; },
       "ありえない札 48"},
      {"card 1000 on the field", [](ProgressFileRecord& r) { FirstFieldCard(r) = 1000; }, "1000"},
      {"card -2 on the field", [](ProgressFileRecord& r) { FirstFieldCard(r) = -2; }, "-2"},
      {"a card twice", [](ProgressFileRecord& r) { AnyHandCard(r, 2) = r.YamafudaCards[0]; },
       "二か所"},
      {"a card lost from the field", [](ProgressFileRecord& r) { FirstFieldCard(r) = kNoFuda; },
       "どこにもありません"},
      {"a hand card moved to another player",
       [](ProgressFileRecord& r) {
         FudaNo& from = AnyHandCard(r, 1);
         EmptyHandSlot(r, 0) = from;
         from = kNoFuda;
       },
       "手札の枚数"},
      {"stock slot above the count holds a card",
       [](ProgressFileRecord& r) {
         FudaNo& f = FirstFieldCard(r);
         r.YamafudaCards[r.YamafudaCount] = f;
         f = kNoFuda;
       },
       "山札の枚数より多く"},
      {"stock slot below the count empty",
       [](ProgressFileRecord& r) {
         FudaNo& hole = *std::find(r.BafudaCards.begin(), r.BafudaCards.end(), kNoFuda);
         hole = r.YamafudaCards[3];
         r.YamafudaCards[3] = kNoFuda;
       },
       "山札に空き"},
      {"a gap in a pile",
       [](ProgressFileRecord& r) {
         std::span<FudaNo> pile = SomePile(r);
         const auto end = std::find(pile.begin(), pile.end(), kNoFuda);
         *end = pile[0];  // the first card moves up one past the end, leaving slot 0 empty
         pile[0] = kNoFuda;
       },
       "空き"},
      {"a card in the pile of another value",
       [](ProgressFileRecord& r) {
         FudaNo& f = *std::find_if(r.BafudaCards.begin(), r.BafudaCards.end(),
                                   [](FudaNo c) { return c != kNoFuda && FudaPointsOf(c) != 20; });
         auto& hikari = r.Players[2].Hikari;
         *std::find(hikari.begin(), hikari.end(), kNoFuda) = f;
         f = kNoFuda;
       },
       "20点札の所に"},
      {"dealer 3", [](ProgressFileRecord& r) { r.OyaNo = 3; }, "親"},
      {"dealer -1", [](ProgressFileRecord& r) { r.OyaNo = -1; }, "親"},
      {"month 0", [](ProgressFileRecord& r) { r.TukiNo = 0; }, "月 0"},
      {"month 13", [](ProgressFileRecord& r) { r.TukiNo = 13; }, "月 13"},
      {"stock count 0", [](ProgressFileRecord& r) { r.YamafudaCount = 0; }, "山札の枚数 0"},
      {"stock count 22", [](ProgressFileRecord& r) { r.YamafudaCount = 22; }, "山札の枚数 22"},
      {"another player to play", [](ProgressFileRecord& r) { r.OyaNo = 0; }, "人間の番"},
  };
  ASSERT_TRUE(ValidateSavedGame(Record()));
  for (const Damage& d : cases) {
    ProgressFileRecord r = Record();
    d.apply(r);
    std::string why;
    EXPECT_FALSE(ValidateSavedGame(r, &why)) << d.name;
    EXPECT_NE(why.find(d.says), std::string::npos) << d.name << ": " << why;
    EXPECT_FALSE(why.empty()) << d.name;

    // Through the file: refused with a message, and the table in memory is untouched.
    dir.Write("Progress", [&] {
      const ProgressFileBytes b = EncodeProgressRecord(r);
      return std::vector<std::uint8_t>(b.begin(), b.end());
    }());
    TableState before;
    before.GameState = kStateNoGame;
    before.TukiNo = 13;
    before.Players[0].GameScore = 55;
    TableState after = before;
    RuleSet rulesAfter = DefaultRuleSet();
    const FileStatus s = LoadSavedGame(dir.path(), after, rulesAfter);
    EXPECT_FALSE(s) << d.name;
    EXPECT_EQ(s.fault, FileFault::Damaged) << s.message;
    EXPECT_EQ(s.detail, why) << d.name;
    EXPECT_EQ(s.file, ProgressFilePath(dir.path())) << d.name;
    EXPECT_EQ(after, before) << d.name;
    EXPECT_EQ(rulesAfter, DefaultRuleSet()) << d.name;
  }
}

// Plays without showing anything; the human's field choices go to the first slot.
class FirstSlotView : public SilentView {
 public:
  int ChooseBafuda(const TableState&, int first, int) override { return first; }
};

// Values that break neither the table nor the program are taken as they are: rule values a
// hand-edited "Rule" gave the game, counters, scores, and a field the deal could not leave.
TEST_F(SavedGameFixture, ResumesWhatBreaksNothingWithTheFlagsReadAsTheGameReadsThem) {
  const Damage cases[] = {
      {"a dekiyaku enabled as 1 (the Rule file's encoding)",
       [](ProgressFileRecord& r) { r.Rules.YakuRule[5].Enabled = 1; }, ""},
      {"fuke flag 1", [](ProgressFileRecord& r) { r.Rules.FukeRule = 1; }, ""},
      {"雨シマ voiding flag 1", [](ProgressFileRecord& r) { r.Rules.AmeSimaNagashi = 1; }, ""},
      {"strength flag 2", [](ProgressFileRecord& r) { r.Rules.Com2Strength = 2; }, ""},
      {"points out of the window's range",
       [](ProgressFileRecord& r) { r.Rules.YakuRule[0].Points = -32768; }, ""},
      {"a dekiyaku made more often than months were settled",
       [](ProgressFileRecord& r) { r.Players[1].DekiyakuCount[0] = 7; }, ""},
      {"a negative dekiyaku count",
       [](ProgressFileRecord& r) { r.Players[0].DekiyakuCount[9] = -1; }, ""},
      {"an extreme score", [](ProgressFileRecord& r) { r.Players[2].GameScore = -32768; }, ""},
  };
  for (const Damage& d : cases) {
    ProgressFileRecord r = Record();
    d.apply(r);
    std::string why;
    EXPECT_TRUE(ValidateSavedGame(r, &why)) << d.name << ": " << why;
    dir.Write("Progress", [&] {
      const ProgressFileBytes b = EncodeProgressRecord(r);
      return std::vector<std::uint8_t>(b.begin(), b.end());
    }());
    TableState t;
    RuleSet loaded;
    const FileStatus s = LoadSavedGame(dir.path(), t, loaded);
    ASSERT_TRUE(s) << d.name << ": " << s.message;
    EXPECT_EQ(loaded, NormalisedRuleSet(r.Rules)) << d.name;
    EXPECT_EQ(ProgressRecordOf(t, r.Rules).Players, r.Players) << d.name;
  }
  // One reading of every flag: zero is off, any other value on; strengths stay as stored.
  RuleSet odd = rules;
  odd.YakuRule[3].Enabled = 1;
  odd.YakuRule[4].Enabled = 0;
  odd.FukeRule = 1;
  odd.AmeSimaNagashi = 2;
  odd.YonmaiRule = -5;
  odd.FukeSettlement = 0;
  odd.Com1Strength = 2;
  const RuleSet read = NormalisedRuleSet(odd);
  EXPECT_EQ(read.YakuRule[3].Enabled, kTrue);
  EXPECT_EQ(read.YakuRule[4].Enabled, kFalse);
  EXPECT_EQ(read.FukeRule, kTrue);
  EXPECT_EQ(read.AmeSimaNagashi, kTrue);
  EXPECT_EQ(read.YonmaiRule, kTrue);
  EXPECT_EQ(read.FukeSettlement, kFalse);
  EXPECT_EQ(read.Com1Strength, 2);
  EXPECT_EQ(read.Com2Strength, rules.Com2Strength);
}

// Four cards of one month on the field cannot come from a deal, but they break nothing: no card
// is left to take them, and the month plays to its end.
TEST_F(SavedGameFixture, FourCardsOfOneMonthOnTheFieldResumeAndPlayToTheMonthsEnd) {
  // A dealt table (dealer 0, no turns) with the four cards of the month of a field card gathered
  // on the field from wherever they lie.
  ProgressFileRecord r;
  for (unsigned seed = 1;; ++seed) {
    r = ProgressRecordOf(*PlayedTable(seed, 0, 0), rules);
    if (ValidateSavedGame(r)) break;
  }
  const int month = r.BafudaCards[0] / 4;
  auto gather = [&](auto& slots) {
    for (auto& f : slots)
      if (f != kNoFuda && f / 4 == month &&
          std::find(r.BafudaCards.begin(), r.BafudaCards.end(), f) == r.BafudaCards.end()) {
        // Swap with a field card of another month so that every count stays.
        for (auto& b : r.BafudaCards)
          if (b != kNoFuda && b / 4 != month) {
            std::swap(f, b);
            break;
          }
      }
  };
  for (auto& p : r.Players) gather(p.Tefuda);
  gather(r.YamafudaCards);
  ASSERT_EQ(std::count_if(r.BafudaCards.begin(), r.BafudaCards.end(),
                          [&](FudaNo f) { return f != kNoFuda && f / 4 == month; }),
            4);
  std::string why;
  ASSERT_TRUE(ValidateSavedGame(r, &why)) << why;

  const ProgressFileBytes b = EncodeProgressRecord(r);
  dir.Write("Progress", std::vector<std::uint8_t>(b.begin(), b.end()));
  FirstSlotView view;
  SeededRandom random(3);
  Game game(view, random, dir.path(), 0.0);
  view.Attach(game);
  game.SetKeepRecords(false);
  ASSERT_TRUE(game.ResumeGame());
  const std::int16_t tuki = game.Table().TukiNo;
  while (game.Table().GameState == kStateHumanToPlay && game.Table().TukiNo == tuki) {
    ASSERT_TRUE(TableIsConsistent(game.Table()));
    int slot = 0;
    while (game.Table().Players[0].Tefuda[slot] == kNoFuda) ++slot;
    game.OnTefudaDoubleClick(slot);
  }
  EXPECT_GT(game.Table().TukiNo, tuki);  // the month was settled
}

// Whatever the game itself leaves when the human is to play is accepted, including tables
// after a card had to be kept for want of a field slot.
TEST(ValidateSavedGame, AcceptsEveryTableRealPlayLeavesForTheHuman) {
  TempDir dir;
  int checked = 0;
  int afterFullField = 0;
  // Play on until a game has met a full field as well; they are rare.
  for (std::uint64_t seed = 1; seed <= 5000 && (seed <= 150 || afterFullField == 0); ++seed) {
    FirstSlotView view;
    SeededRandom random(seed);
    Game game(view, random, dir.path(), 0.0);
    view.Attach(game);
    game.SetKeepRecords(false);
    RuleSet rules = DefaultRuleSet();
    rules.YonmaiRule = seed % 2 ? kTrue : kFalse;
    game.NewGame(rules);
    std::mt19937 pick(static_cast<unsigned>(seed));
    while (game.Table().GameState == kStateHumanToPlay) {
      std::string why;
      ASSERT_TRUE(ValidateSavedGame(ProgressRecordOf(game.Table(), game.Rules()), &why))
          << "seed " << seed << " month " << game.Table().TukiNo << ": " << why;
      ++checked;
      afterFullField += game.FullFieldCount() > 0;
      std::vector<int> held;
      for (int h = 0; h < kTefudaSlots; ++h)
        if (game.Table().Players[0].Tefuda[h] != kNoFuda) held.push_back(h);
      ASSERT_FALSE(held.empty());
      game.OnTefudaDoubleClick(held[pick() % held.size()]);
    }
  }
  EXPECT_GT(checked, 10000);
  EXPECT_GT(afterFullField, 0) << "no game met a full field; play more of them";
}

// ---- faults on disk ----

using testing::KillWriterMidway;

TEST_F(SavedGameFixture, ProgressAsAFolderIsAnErrorNeverAnEmptySave) {
  std::filesystem::create_directory(dir.path() / "Progress");
  bool present = true;
  EXPECT_FALSE(ProbeSavedGame(dir.path(), present));
  EXPECT_FALSE(present);
  EXPECT_FALSE(SaveGame(dir.path(), *table, rules));
  EXPECT_FALSE(ClearSavedGame(dir.path()));
  TableState t;
  RuleSet r;
  const FileStatus s = LoadSavedGame(dir.path(), t, r);
  EXPECT_FALSE(s);
  EXPECT_FALSE(s.message.empty());
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "Progress"));
}

TEST_F(SavedGameFixture, AReadOnlyFolderRefusesTheSaveAndKeepsTheOldOne) {
  ASSERT_TRUE(SaveGame(dir.path(), *table, rules));
  const std::vector<std::uint8_t> old = dir.Read("Progress");
  std::filesystem::permissions(
      dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  TableState changed = *table;
  changed.Players[0].GameScore = 1;
  const FileStatus s = SaveGame(dir.path(), changed, rules);
  EXPECT_FALSE(s);
  EXPECT_FALSE(s.message.empty());
  EXPECT_FALSE(ClearSavedGame(dir.path()));
  EXPECT_EQ(dir.Read("Progress"), old);
  bool present = false;
  EXPECT_TRUE(ProbeSavedGame(dir.path(), present));  // reading still works
  EXPECT_TRUE(present);
}

TEST_F(SavedGameFixture, AFullDiskRefusesTheSaveAndKeepsTheOldOne) {
  ASSERT_TRUE(SaveGame(dir.path(), *table, rules));
  const std::vector<std::uint8_t> old = dir.Read("Progress");
  TableState changed = *table;
  changed.Players[0].GameScore = 1;
  // The size limit applies to the whole process, so the save runs in a child.
  const int status = testing::ExitStatusUnderFileSizeLimit(100, [&] {
    const FileStatus s = SaveGame(dir.path(), changed, rules);
    return s ? 0 : s.message.empty() ? 2 : 1;
  });
  EXPECT_EQ(status, 1) << "0: reported success; 2: no message";
  EXPECT_EQ(dir.Read("Progress"), old);
  // No temporary file is left behind.
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++entries;
  EXPECT_EQ(entries, 1);
}

TEST_F(SavedGameFixture, AWriterKilledAtAnyMomentLeavesAWholeRecord) {
  // Two tables that differ in many places; whatever moment a writer dies at, the file holds one
  // or the other, never a mixture.
  std::optional<TableState> other;
  for (unsigned seed = 100; !other; ++seed) other = PlayedTable(seed, 2, 1);
  const ProgressFileRecord a = Record();
  const ProgressFileRecord b = ProgressRecordOf(*other, rules);
  ASSERT_TRUE(SaveGame(dir.path(), *table, rules));
  std::mt19937 rng(7);
  int saw[2] = {0, 0};
  for (int round = 0; round < 60; ++round) {
    int i = 0;
    ASSERT_TRUE(KillWriterMidway(
        [&] {
          // Between a save and its clearing the flag alone differs; both are whole records.
          const bool ok =
              i % 4 == 3 ? static_cast<bool>(ClearSavedGame(dir.path()))
                         : static_cast<bool>(SaveGame(dir.path(), i % 2 ? *table : *other, rules));
          ++i;
          return ok;
        },
        rng))
        << "the writer stopped by itself: a save failed";
    ProgressFileBytes bytes{};
    ASSERT_TRUE(ReadRecord(ProgressFilePath(dir.path()), kProgressRecordLength, 1, bytes,
                           OpenMode::ReadOnly));
    ASSERT_EQ(std::filesystem::file_size(ProgressFilePath(dir.path())), kProgressRecordLength);
    ProgressFileRecord got = DecodeProgressRecord(bytes);
    got.SavedGameFlag = kTrue;
    ASSERT_TRUE(got == a || got == b) << "round " << round;
    ++saw[got == b];
  }
  // Leftover temporary files from killed writers are the only trace; they never replace the
  // record, and a later save still succeeds.
  EXPECT_TRUE(SaveGame(dir.path(), *table, rules));
  EXPECT_GT(saw[0], 0);
  EXPECT_GT(saw[1], 0);
}

}  // namespace
}  // namespace yamagara
