// The hint for a hand card: the field cards it would take, and the line that says so.
#include "flow/play_hint.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "flow/game.h"
#include "flow/silent_view.h"
#include "support/captures.h"

namespace yamagara {
namespace {

using testing::Capture;

// A case's expected `framed` values are field slots, not card numbers, in the order the hint lists
// them.
struct HintCase {
  const char* name;
  FudaNo hand;
  std::initializer_list<std::pair<int, FudaNo>> field;  // slot, card
  std::initializer_list<int> capturedByOther;           // by player 1
  std::vector<int> framed;
  std::string text;
};

class PlayHintTest : public ::testing::TestWithParam<HintCase> {};

TEST_P(PlayHintTest, FramesTheFieldCardsThePlayWouldTake) {
  const HintCase& c = GetParam();
  TableState t = ClearedTable();
  t.Players[0].Tefuda[3] = c.hand;
  // Sets only the slots the case names, so a case controls every field match the hand card can
  // find.
  for (auto [slot, card] : c.field) t.BafudaCards[slot] = card;
  Capture(t, 1, c.capturedByOther);
  const PlayHint hint = HintForTefuda(t, 3);
  EXPECT_EQ(std::vector<int>(hint.Slots.begin(), hint.Slots.begin() + hint.Count), c.framed);
  // Entries past Count must read -1, so no slot from a match is left in the unused part.
  for (int i = hint.Count; i < 3; ++i) EXPECT_EQ(hint.Slots[i], -1);
  EXPECT_EQ(hint.Text, c.text);
}

// Cards of one month are four consecutive numbers, so card / 4 tells a match. In OneMatch the hand
// card 0 passes over card 4 in slot 0 (4 / 4 = 1) and matches card 2 in slot 4 (2 / 4 = 0), so
// slot 4 is framed.
const HintCase kCases[] = {
    {"NoMatch", 0, {{0, 4}, {1, 8}}, {}, {}, "場に出します"},
    {"OneMatch", 0, {{0, 4}, {4, 2}}, {}, {4}, "松のカスを取ります"},
    {"OneMatchOfAName", 2, {{7, 0}}, {}, {7}, "松に鶴を取ります"},
    {"TwoMatches",
     0,
     {{1, 2}, {5, 3}, {6, 20}},
     {},
     {1, 5},
     "松の札が２枚あります。出したあと、取る札をクリックして選びます"},
    {"ThreeMatches",
     3,
     {{0, 0}, {4, 1}, {7, 2}, {9, 44}},
     {},
     {0, 4, 7},
     "松の札を３枚とも取ります"},
    // Month 9 split between the field, another player's pile and the stock.
    {"MonthSplitBetweenFieldAndPiles", 33, {{2, 34}, {3, 16}}, {32}, {2}, "菊のカスを取ります"},
    {"FieldFullNoMatch",
     0,
     {{0, 4},
      {1, 8},
      {2, 12},
      {3, 16},
      {4, 20},
      {5, 24},
      {6, 28},
      {7, 32},
      {8, 36},
      {9, 40},
      {10, 44},
      {11, 5}},
     {},
     {},
     "場に空きがないので、この札は取り札になります"},
};

// The case name becomes the end of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, PlayHintTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayHint, AnEmptyOrUnknownSlotHintsNothing) {
  TableState t = ClearedTable();
  // Card 2 is a pine. An empty slot's -1 divided by 4 as if it were a card gives 0, the pine
  // month, so a hint that skipped the empty check would find a match here.
  t.BafudaCards[0] = 2;
  // Slot 3 is inside the hand but empty; -1 and 7 lie just outside slots 0 to 6.
  for (int slot : {3, -1, 7}) {
    const PlayHint hint = HintForTefuda(t, slot);
    EXPECT_EQ(hint.Count, 0);
    EXPECT_EQ(hint.Text, "");
  }
}

// Whatever the table, the hint agrees with what the game then does with the card: the one or
// three framed cards are taken, one of two framed cards is taken, nothing framed takes nothing.
TEST(PlayHint, AgreesWithTheGameOverWholeGames) {
  // The hint and the field must be stored before each click, because OnHalfTurn runs during the
  // click and compares against them.
  struct Check : GameEvents {
    const Game* game = nullptr;
    PlayHint hint;
    std::array<FudaNo, kBafudaSlots> fieldBefore{};
    int checked = 0;
    void OnHalfTurn(const HalfTurn& turn) override {
      // Computer turns and cards turned from the stock have no hint to compare with.
      if (turn.Player != kHuman || !turn.FromTefuda) return;
      std::vector<FudaNo> framed;
      for (int i = 0; i < hint.Count; ++i) framed.push_back(fieldBefore[hint.Slots[i]]);
      const std::vector<FudaNo> took(turn.Took.begin(), turn.Took.end());
      if (hint.Count == 2) {
        // A failed ASSERT leaves only this callback, so the turn also goes missing from `checked`.
        ASSERT_EQ(took.size(), 1u);
        EXPECT_TRUE(took[0] == framed[0] || took[0] == framed[1]);
      } else {
        // The order counts too: cards taken must follow the order of the framed slots. With
        // nothing framed, both lists are empty.
        EXPECT_EQ(took, framed);
      }
      ++checked;
    }
  };
  SilentView view;
  SeededRandom random(11);
  Game game(view, random, ".", 0.0);
  game.SetKeepRecords(false);
  view.Attach(game);
  Check check;
  game.SetEvents(&check);
  for (int g = 0; g < 5; ++g) {
    game.NewGame(DefaultRuleSet());
    while (game.Table().GameState == kStateHumanToPlay) {
      const TableState& t = game.Table();
      // Relies on the human holding a card whenever the state is kStateHumanToPlay.
      int slot = 0;
      while (t.Players[0].Tefuda[slot] == kNoFuda) ++slot;
      check.hint = HintForTefuda(t, slot);
      // A copy, since `t` refers to the live table, which the click changes.
      check.fieldBefore = t.BafudaCards;
      game.OnTefudaDoubleClick(slot);
    }
  }
  // Five games of twelve months with seven hand cards each make 420 comparisons; without this
  // count the test would pass even if the callback never ran.
  EXPECT_EQ(check.checked, 5 * 12 * 7);
}

}  // namespace
}  // namespace yamagara
