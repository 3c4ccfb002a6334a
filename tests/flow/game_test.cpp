// The sequence of play as the screen sees it: the dealer draw, the deal, a human turn with a
// choice of two field cards, the computer turns, the opening turns and the end of a month.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "files/rule_file.h"
#include "flow/recording_view.h"
#include "scoring/card_points.h"

namespace yamagara::testing {
namespace {

using ::testing::ElementsAre;

constexpr int kGreen = 0;  // the frames of the human's moves

std::vector<std::string> Slice(const std::vector<std::string>& v, std::size_t from,
                               std::size_t count) {
  return {v.begin() + static_cast<std::ptrdiff_t>(from),
          v.begin() + static_cast<std::ptrdiff_t>(std::min(v.size(), from + count))};
}

std::size_t IndexOf(const std::vector<std::string>& v, const std::string& s, std::size_t from = 0) {
  for (std::size_t i = from; i < v.size(); ++i)
    if (v[i] == s) return i;
  return v.size();
}

bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// Whether the line begins the turn of computer `player`: its hand card leaving the hand, or,
// with two field cards to choose from, the first of them framed for it.
bool StartsWithComTurn(const std::string& line, int player) {
  const std::string p = std::to_string(player);
  if (StartsWith(line, "MoveFuda ")) return line.find(" Hand " + p + " ") != std::string::npos;
  return StartsWith(line, "DrawBafudaFrame ") && line.ends_with(" " + p);
}

// ---- the dealer draw ----

struct OyaKimeCase {
  int human, b, c;  // the cards taken (the four lie in order 0..3)
  int oya;
};

class OyaKimeTest : public GameFixture, public ::testing::WithParamInterface<OyaKimeCase> {};

TEST_P(OyaKimeTest, LowestCardDealsAndTheWindowShowsEachStep) {
  const OyaKimeCase& c = GetParam();
  view.oyaKimePick = c.human;
  random.AddOyaKime(c.b, c.c);
  game.NewGame(DefaultRuleSet());

  EXPECT_EQ(game.Table().OyaNo, c.oya);
  const std::size_t open = IndexOf(view.log, "RunOyaKime");
  ASSERT_LT(open, view.log.size());
  EXPECT_EQ(Slice(view.log, open, 11),
            (std::vector<std::string>{
                "RunOyaKime",
                "ShowOyaKimeFuda " + std::to_string(c.human) + " " + std::to_string(c.human),
                "ShowOyaKimeTaker " + std::to_string(c.human) + " 0", "Pace 1",
                "ShowOyaKimeFuda " + std::to_string(c.b) + " " + std::to_string(c.b),
                "ShowOyaKimeTaker " + std::to_string(c.b) + " 1", "Pace 0.5",
                "ShowOyaKimeFuda " + std::to_string(c.c) + " " + std::to_string(c.c),
                "ShowOyaKimeTaker " + std::to_string(c.c) + " 2",
                "AnnounceOya " + std::to_string(c.oya), "CloseOyaKime"}));
  EXPECT_EQ(view.log[open + 11], "ShowOyaMark " + std::to_string(c.oya));
  EXPECT_EQ(view.log[open + 12], "ShowMonth 1 1");
}

INSTANTIATE_TEST_SUITE_P(Picks, OyaKimeTest,
                         ::testing::Values(OyaKimeCase{0, 1, 2, 0}, OyaKimeCase{3, 0, 1, 1},
                                           OyaKimeCase{3, 2, 0, 2},
                                           // card 0 left face down: card 1 deals
                                           OyaKimeCase{2, 1, 3, 1}, OyaKimeCase{3, 2, 1, 2}));

TEST_F(GameFixture, DealerDrawComputersNeverTakeATakenCard) {
  // The script offers the human's card to 弥次郎兵衛 and then both taken cards to 喜多八.
  view.oyaKimePick = 2;
  for (int i = 0; i < 20; ++i) random.script.push_back(0.0);
  random.script.insert(random.script.end(), {2.5 / 4, 0.5 / 4, 2.5 / 4, 0.5 / 4, 3.5 / 4});
  game.NewGame(DefaultRuleSet());
  EXPECT_LT(IndexOf(view.log, "ShowOyaKimeTaker 0 1"), view.log.size());
  EXPECT_LT(IndexOf(view.log, "ShowOyaKimeTaker 3 2"), view.log.size());
  EXPECT_EQ(game.Table().OyaNo, 1);
}

// ---- the deal ----

struct YonmaiCase {
  std::int16_t yonmaiRule;
  int humanPick, b, c;  // decides the dealer
  int oya, taker;
};

class YonmaiTest : public GameFixture, public ::testing::WithParamInterface<YonmaiCase> {
 protected:
  struct Snapshot : GameEvents {
    const Game* game = nullptr;
    TableState atYonmai;
    int taker = -1;
    std::array<FudaNo, 4> cards{};
    void OnYonmai(int t, const std::array<FudaNo, 4>& c) override {
      taker = t;
      cards = c;
      atYonmai = game->Table();
    }
  };
};

TEST_P(YonmaiTest, FourOfAMonthOnTheFieldGoToTheRightPlayer) {
  const YonmaiCase& c = GetParam();
  RuleSet rules = DefaultRuleSet();
  rules.YonmaiRule = c.yonmaiRule;
  view.oyaKimePick = c.humanPick;
  random.AddOyaKime(c.b, c.c);
  random.AddDeck(MakeDeck({}, {}, {}, {4, 5, 6, 7, 12, 30}, {}));
  Snapshot snap;
  snap.game = &game;
  game.SetEvents(&snap);
  const std::size_t before = view.log.size();
  game.NewGame(rules);

  ASSERT_EQ(game.Table().OyaNo, c.oya);
  ASSERT_EQ(snap.taker, c.taker);
  const TableState& t = snap.atYonmai;
  EXPECT_THAT(snap.cards, ElementsAre(4, 5, 6, 7));
  const PlayerRecord& r = t.Players[c.taker];
  EXPECT_EQ(r.Tane[0], 4);
  EXPECT_EQ(r.Tanzaku[0], 5);
  EXPECT_EQ(r.Kasu[0], 6);
  EXPECT_EQ(r.Kasu[1], 7);
  EXPECT_THAT(t.BafudaCards, ElementsAre(-1, -1, -1, -1, 12, 30, -1, -1, -1, -1, -1, -1));
  EXPECT_EQ(t.YamafudaCount, 21);
  EXPECT_EQ(t.YamafudaCards[20], MakeDeck({}, {}, {}, {4, 5, 6, 7, 12, 30}, {})[47]);

  const std::string colour = std::to_string(c.taker);
  const std::vector<std::string> log = LogFrom(before);
  const std::size_t at = IndexOf(log, "DrawBafudaFrame 0 " + colour);
  ASSERT_GT(at, 0u);
  EXPECT_EQ(Slice(log, at - 1, 12),
            (std::vector<std::string>{
                "DrawBafuda", "DrawBafudaFrame 0 " + colour, "DrawBafudaFrame 1 " + colour,
                "DrawBafudaFrame 2 " + colour, "DrawBafudaFrame 3 " + colour, "Pace 1.5",
                "MoveFuda 4 Field 0 -> Pile " + colour, "MoveFuda 5 Field 1 -> Pile " + colour,
                "MoveFuda 6 Field 2 -> Pile " + colour, "MoveFuda 7 Field 3 -> Pile " + colour,
                "DrawBafuda", "DrawToriFuda " + std::to_string(c.taker)}));
  EXPECT_EQ(log[at + 11], "Pace 1");
  EXPECT_EQ(log[at + 12], "DrawTefuda");
}

INSTANTIATE_TEST_SUITE_P(
    Rules, YonmaiTest,
    ::testing::Values(YonmaiCase{-1, 3, 2, 0, 2, 2},   // the dealer, 喜多八
                      YonmaiCase{0, 0, 1, 2, 0, 2},    // the ビキ of the human is 喜多八
                      YonmaiCase{0, 3, 0, 1, 1, 0}));  // the ビキ of 弥次郎兵衛 is the human

TEST_F(GameFixture, ThreeOfAMonthOnTheFieldStayAsDealt) {
  random.AddOyaKime(1, 2);
  random.AddDeck(MakeDeck({}, {}, {}, {4, 5, 6, 12, 30, 44}, {}));
  game.NewGame(DefaultRuleSet());
  EXPECT_THAT(game.Table().BafudaCards, ElementsAre(4, 5, 6, 12, 30, 44, -1, -1, -1, -1, -1, -1));
  EXPECT_EQ(IndexOf(view.log, "Pace 1.5"), view.log.size());
}

// ---- a human turn ----

// The human deals, holds card 1 and finds cards 2 and 3 (both worth 1) on the field; the stock's
// top card 43 matches nothing.
class HumanTurnTest : public GameFixture {
 protected:
  void SetUp() override {
    view.oyaKimePick = 0;
    random.AddOyaKime(1, 2);
    random.AddDeck(MakeDeck({1, 14, 18, 22, 26, 30, 34}, {}, {}, {2, 3, 16, 24, 36, 45}, {43}));
    game.NewGame(DefaultRuleSet());
    ASSERT_EQ(game.Table().OyaNo, 0);
    ASSERT_EQ(game.Table().GameState, kStateHumanToPlay);
  }
};

TEST_F(HumanTurnTest, ChoiceOfTwoFieldCardsWaitsForAClickOnOneOfThem) {
  view.bafudaClicks = {4, 7, 1};  // two clicks beside the matches are passed over
  const std::size_t before = view.log.size();
  game.OnTefudaDoubleClick(0);
  const std::vector<std::string> log = LogFrom(before);
  const std::string g = std::to_string(kGreen);

  EXPECT_EQ(
      Slice(log, 0, 24),
      (std::vector<std::string>{
          "EnableGameMenu 0", "DrawBafudaFrame 0 " + g, "DrawBafudaFrame 1 " + g,
          "DrawTefudaFrame 0 " + g, "AskBafudaChoice 0 1 focus 1 state 2", "click 4", "click 7",
          "click 1", "EndBafudaChoice", "MoveFuda 1 Hand 0 0 -> OverFieldCard 1 framed " + g,
          "Pace 0.5", "MoveFuda 1 OverFieldCard 1 -> Pile 0", "MoveFuda 3 Field 1 -> Pile 0",
          "DrawBafuda", "DrawToriFuda 0",
          // the draw: card 43 is turned up on the stock, then goes to the slot the capture freed
          "MoveFuda 43 Stock -> Stock framed " + g, "Pace 0.5", "Pace 0.5",
          "MoveFuda 43 Stock -> Field 1 framed " + g, "Pace 0.5", "DrawBafuda", "DrawToriFuda 0",
          // then the computers
          "Pace 1", "EnableMainWindow 0"}));
  ASSERT_GT(log.size(), 24u);
  EXPECT_TRUE(StartsWithComTurn(log[24], 1));

  const TableState& t = game.Table();
  EXPECT_EQ(t.Players[0].Tanzaku[0], 1);
  EXPECT_EQ(t.Players[0].Kasu[0], 3);
  EXPECT_EQ(t.Players[0].Tefuda[0], kNoFuda);
  // The unchosen card 2 keeps its slot unless a computer took it afterwards.
  const bool stillThere = t.BafudaCards[0] == 2;
  const bool takenByComputer = HasTorifuda(t, 1, 2) == kTrue || HasTorifuda(t, 2, 2) == kTrue;
  EXPECT_TRUE(stillThere || takenByComputer);
}

TEST_F(HumanTurnTest, OnceChosenTheTableIsBusyAgainUntilTheHumanIsToPlay) {
  view.bafudaClicks = {1};
  std::vector<std::int16_t> states;
  view.duringWait = [&] { states.push_back(game.Table().GameState); };
  game.OnTefudaDoubleClick(0);
  ASSERT_FALSE(states.empty());
  EXPECT_EQ(std::count(states.begin(), states.end(), kStateBusy),
            static_cast<std::ptrdiff_t>(states.size()));
  EXPECT_EQ(game.Table().GameState, kStateHumanToPlay);
}

TEST_F(HumanTurnTest, ComputerTurnsFollowWithTheirWaitsAndHandBackTheTable) {
  const std::size_t before = view.log.size();
  game.OnTefudaDoubleClick(1);
  const std::vector<std::string> log = LogFrom(before);

  const std::size_t off = IndexOf(log, "EnableMainWindow 0");
  ASSERT_LT(off, log.size());
  EXPECT_EQ(log[off - 1], "Pace 1");
  EXPECT_TRUE(StartsWithComTurn(log[off + 1], 1));
  std::size_t p2 = off + 1;
  while (p2 < log.size() && !StartsWithComTurn(log[p2], 2)) ++p2;
  ASSERT_LT(p2, log.size());
  EXPECT_EQ(log[p2 - 1], "Pace 1");  // after player 1's turn
  EXPECT_EQ(log[p2 - 2], "DrawToriFuda 1");
  // No wait after player 2's turn: the table goes straight back to the human.
  EXPECT_EQ(Slice(log, log.size() - 3, 3),
            (std::vector<std::string>{"DrawToriFuda 2", "EnableGameMenu 1", "EnableMainWindow 1"}));
  EXPECT_EQ(game.Table().GameState, kStateHumanToPlay);
  EXPECT_EQ(HandCount(0), 6);
  EXPECT_EQ(HandCount(1), 6);
  EXPECT_EQ(HandCount(2), 6);
  EXPECT_EQ(game.Table().YamafudaCount, 18);
}

TEST_F(HumanTurnTest, ClicksOutsideTheirMomentChangeNothing) {
  const TableState before = game.Table();
  game.OnTefudaDoubleClick(-1);
  game.OnTefudaDoubleClick(7);
  EXPECT_EQ(game.Table(), before);

  // Inside every wait of the turn, the human double-clicks and clicks again.
  int pokes = 0;
  view.duringWait = [&] {
    ++pokes;
    game.OnTefudaDoubleClick(FirstHandSlot());
  };
  game.OnTefudaDoubleClick(1);
  EXPECT_GT(pokes, 5);
  EXPECT_EQ(HandCount(0), 6);
  EXPECT_EQ(game.Table().Players[0].Tefuda[1], kNoFuda);
  EXPECT_EQ(game.Table().YamafudaCount, 18);

  // A played slot stays empty: double-clicking it does nothing.
  const std::size_t logged = view.log.size();
  game.OnTefudaDoubleClick(1);
  EXPECT_EQ(view.log.size(), logged);
}

TEST_F(GameFixture, FourthCardOfAMonthTakesTheThreeOnTheField) {
  view.oyaKimePick = 0;
  random.AddOyaKime(1, 2);
  random.AddDeck(MakeDeck({0, 14, 18, 22, 26, 30, 34}, {}, {}, {1, 12, 2, 16, 3, 45}, {43}));
  game.NewGame(DefaultRuleSet());
  const std::size_t before = view.log.size();
  game.OnTefudaDoubleClick(0);
  const std::vector<std::string> log = LogFrom(before);
  const std::string g = std::to_string(kGreen);
  EXPECT_EQ(Slice(log, 0, 9),
            (std::vector<std::string>{
                "EnableGameMenu 0", "MoveFuda 0 Hand 0 0 -> OverFieldCard 0 framed " + g,
                "Pace 0.5", "MoveFuda 0 OverFieldCard 0 -> Pile 0", "MoveFuda 1 Field 0 -> Pile 0",
                "MoveFuda 2 Field 2 -> Pile 0", "MoveFuda 3 Field 4 -> Pile 0", "DrawBafuda",
                "DrawToriFuda 0"}));
  const PlayerRecord& r = game.Table().Players[0];
  EXPECT_EQ(r.Hikari[0], 0);  // the played card first
  EXPECT_EQ(r.Tanzaku[0], 1);
  EXPECT_EQ(r.Kasu[0], 2);
  EXPECT_EQ(r.Kasu[1], 3);
}

TEST_F(GameFixture, UnmatchedCardFillsTheLowestEmptySlot) {
  view.oyaKimePick = 0;
  random.AddOyaKime(1, 2);
  // Card 2 takes card 1 from slot 0; the drawn card 43 then goes to slot 0, not slot 6.
  random.AddDeck(MakeDeck({2, 14, 18, 22, 26, 30, 34}, {}, {}, {1, 12, 5, 16, 9, 45}, {43}));
  game.NewGame(DefaultRuleSet());
  const std::size_t before = view.log.size();
  game.OnTefudaDoubleClick(0);
  const std::vector<std::string> log = LogFrom(before);
  const std::string g = std::to_string(kGreen);
  EXPECT_EQ(Slice(log, 0, 16),
            (std::vector<std::string>{
                "EnableGameMenu 0", "MoveFuda 2 Hand 0 0 -> OverFieldCard 0 framed " + g,
                "Pace 0.5", "MoveFuda 2 OverFieldCard 0 -> Pile 0", "MoveFuda 1 Field 0 -> Pile 0",
                "DrawBafuda", "DrawToriFuda 0", "MoveFuda 43 Stock -> Stock framed " + g,
                "Pace 0.5", "Pace 0.5", "MoveFuda 43 Stock -> Field 0 framed " + g, "Pace 0.5",
                "DrawBafuda", "DrawToriFuda 0", "Pace 1", "EnableMainWindow 0"}));
}

// ---- the opening turns and the end of a month ----

struct OpeningCase {
  int humanPick, b, c, oya;
  std::array<int, 3> hands;  // cards in hand when the human first gets the table
  int openingWaits;
};

class OpeningTest : public GameFixture, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(OpeningTest, ComputerDealersPlayBeforeTheHuman) {
  const OpeningCase& c = GetParam();
  RuleSet rules = DefaultRuleSet();
  rules.Com1Strength = kFalse;  // the opening turns are ordinary anyway
  rules.Com2Strength = kFalse;
  view.oyaKimePick = c.humanPick;
  random.AddOyaKime(c.b, c.c);
  game.NewGame(rules);
  ASSERT_EQ(game.Table().OyaNo, c.oya);
  EXPECT_EQ(HandCount(0), c.hands[0]);
  EXPECT_EQ(HandCount(1), c.hands[1]);
  EXPECT_EQ(HandCount(2), c.hands[2]);
  EXPECT_EQ(game.Table().YamafudaCount, 21 - (14 - c.hands[1] - c.hands[2]));
  EXPECT_EQ(game.Table().GameState, kStateHumanToPlay);
  const std::size_t start = IndexOf(view.log, "DrawTefuda");
  const std::vector<std::string> log = LogFrom(start);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Pace 1"), c.openingWaits);
  EXPECT_EQ(log.back(), "EnableMainWindow 1");
  if (c.oya != 0) {
    EXPECT_EQ(log[2], "Pace 1");  // DrawTefuda, DrawBafuda, wait
  }
}

INSTANTIATE_TEST_SUITE_P(Dealers, OpeningTest,
                         ::testing::Values(OpeningCase{0, 1, 2, 0, {7, 7, 7}, 0},
                                           OpeningCase{3, 0, 1, 1, {7, 6, 6}, 2},
                                           OpeningCase{3, 2, 0, 2, {7, 7, 6}, 1}));

TEST_F(GameFixture, WithDealer1TheMonthEndsAfterTheHumansSeventhTurn) {
  view.oyaKimePick = 3;
  random.AddOyaKime(0, 1);
  game.NewGame(DefaultRuleSet());
  ASSERT_EQ(game.Table().OyaNo, 1);
  for (int turn = 1; turn < 7; ++turn) game.OnTefudaDoubleClick(FirstHandSlot());
  ASSERT_EQ(game.Table().YamafudaCount, 1);
  ASSERT_EQ(HandCount(0), 1);
  ASSERT_EQ(HandCount(1), 0);

  const std::size_t before = view.log.size();
  game.OnTefudaDoubleClick(FirstHandSlot());
  const std::vector<std::string> log = LogFrom(before);
  const std::size_t result = IndexOf(log, "ShowMonthResult 1 0");
  ASSERT_LT(result, log.size());
  EXPECT_EQ(log[result - 1], "DrawYamafudaGone");
  EXPECT_EQ(log[result - 2], "EnableMainWindow 0");
  EXPECT_EQ(log[result - 3], "Pace 1");
  for (std::size_t i = 0; i < result; ++i) {
    EXPECT_FALSE(StartsWithComTurn(log[i], 1));
    EXPECT_FALSE(StartsWithComTurn(log[i], 2));
  }

  // "次の月": the next month is set up and handed to the human.
  const MonthSettlement& m = view.monthResults.at(0);
  const int nextOya = NextOyaOf(m.Score, 1);
  EXPECT_EQ(Slice(log, result + 1, 7),
            (std::vector<std::string>{"EnableMainWindow 0", "HideOyaMark 0", "HideOyaMark 1",
                                      "HideOyaMark 2", "ShowOyaMark " + std::to_string(nextOya),
                                      "ShowMonth 2 0", ScoresLine(game.Table())}));
  EXPECT_EQ(log[result + 8], "EmptyMonthPictures");
  EXPECT_EQ(
      Slice(log, log.size() - 3, 3),
      (std::vector<std::string>{"EnableMainWindow 1", "EnableMainWindow 1", "EnableGameMenu 1"}));
  // The deal and any opening turns of the computer players run with the table and its game
  // menu taking no input.
  for (std::size_t i = result + 1; i < log.size() - 3; ++i) {
    EXPECT_NE(log[i], "EnableMainWindow 1") << "step " << i;
    EXPECT_NE(log[i], "EnableGameMenu 1") << "step " << i;
  }
  EXPECT_EQ(game.Table().TukiNo, 2);
  EXPECT_EQ(game.Table().OyaNo, nextOya);
  EXPECT_EQ(game.Table().GameState, kStateHumanToPlay);
  EXPECT_EQ(HandCount(0), 7);
}

// ---- a whole game ----

TEST_F(GameFixture, TwelveMonthsEndInTheGameResultAndAClearedTable) {
  struct Deals : GameEvents {
    std::vector<int> oya;
    void OnDeal(int, int o, const std::array<FudaNo, kFudaCount>&) override { oya.push_back(o); }
  } deals;
  game.SetEvents(&deals);
  view.gameResultChoice = GameResultChoice::RecordRoom;
  game.NewGame(DefaultRuleSet());
  int doubleClicks = 0;
  while (game.Table().GameState == kStateHumanToPlay && doubleClicks < 200) {
    game.OnTefudaDoubleClick(FirstHandSlot());
    ++doubleClicks;
  }
  EXPECT_EQ(doubleClicks, 12 * 7);
  ASSERT_EQ(view.monthResults.size(), 12u);
  EXPECT_EQ(view.monthResults[11].SettledMonth, 12);
  // Each month's dealer comes from the month before's scores alone.
  ASSERT_EQ(deals.oya.size(), 12u);
  for (int m = 1; m < 12; ++m)
    EXPECT_EQ(deals.oya[m], NextOyaOf(view.monthResults[m - 1].Score, deals.oya[m - 1])) << m;
  EXPECT_EQ(game.Table().TukiNo, 13);
  EXPECT_EQ(game.Table().GameState, kStateNoGame);

  std::array<std::int16_t, 3> totals{};
  for (const MonthSettlement& m : view.monthResults)
    for (int p = 0; p < 3; ++p) totals[p] = static_cast<std::int16_t>(totals[p] + m.Score[p]);
  for (int p = 0; p < 3; ++p) EXPECT_EQ(game.Table().Players[p].GameScore, totals[p]);
  ASSERT_EQ(view.gameResults.size(), 1u);
  EXPECT_EQ(view.gameResults[0], MakeGameResultRows(totals));

  const std::size_t last = IndexOf(view.log, "ShowMonthResult 12 1");
  EXPECT_EQ(Slice(view.log, last + 1, 6),
            (std::vector<std::string>{"ShowGameOver", ScoresLine(game.Table()), "ShowGameResult",
                                      "ClearTable", "ShowRecordRoom", "EnableMainWindow 1"}));
  // After the game the hand takes no double-click.
  const std::size_t logged = view.log.size();
  game.OnTefudaDoubleClick(0);
  EXPECT_EQ(view.log.size(), logged + 0);
}

TEST_F(GameFixture, NothingDuringTheStepsOfANewGameStartsAnotherSequence) {
  game.NewGame(DefaultRuleSet());
  ASSERT_EQ(game.Table().GameState, kStateHumanToPlay);
  // A second new game discards the first; while its dealer draw and deal are paced the table is
  // busy, so the game menu's commands and the hand are refused.
  int nested = 0;
  view.duringWait = [&] {
    ++nested;
    game.OnTefudaDoubleClick(0);
    EXPECT_TRUE(game.SaveGame().refused);
    EXPECT_TRUE(game.ResumeGame().refused);
    EXPECT_TRUE(game.NewGame().refused);
  };
  view.oyaKimePick = 3;
  random.AddOyaKime(0, 1);  // dealer 1: the opening turns wait too
  const std::size_t before = view.log.size();
  game.NewGame(DefaultRuleSet());
  EXPECT_GT(nested, 3);
  EXPECT_EQ(std::count(view.log.begin() + static_cast<std::ptrdiff_t>(before), view.log.end(),
                       "RunOyaKime"),
            1);
  // No turn of the human began inside it.
  EXPECT_EQ(std::count(view.log.begin() + static_cast<std::ptrdiff_t>(before), view.log.end(),
                       "EnableGameMenu 0"),
            0);
  EXPECT_EQ(HandCount(0), 7);
  EXPECT_EQ(game.Table().YamafudaCount, 19);
  std::string why;
  EXPECT_TRUE(TableIsConsistent(game.Table(), &why)) << why;
}

TEST_F(GameFixture, NewGameWithoutARuleFileStartsNothing) {
  std::filesystem::remove(dir / "Rule");
  const GameFileResult s = game.NewGame();
  EXPECT_FALSE(s);
  EXPECT_FALSE(s.refused);
  EXPECT_EQ(game.Table().GameState, kStateNoGame);
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(view.messages[0].first, "エラー");
  EXPECT_EQ(IndexOf(view.log, "RunOyaKime"), view.log.size());
  EXPECT_EQ(IndexOf(view.log, "ClearTable"), view.log.size());
}

TEST_F(GameFixture, NewGameWithoutARuleFileLeavesTheGameInProgress) {
  game.NewGame(DefaultRuleSet());
  ASSERT_EQ(game.Table().GameState, kStateHumanToPlay);
  const TableState before = game.Table();
  std::filesystem::remove(dir / "Rule");
  view.log.clear();
  EXPECT_FALSE(game.NewGame());
  EXPECT_EQ(game.Table(), before);
  EXPECT_EQ(IndexOf(view.log, "ClearTable"), view.log.size());
}

TEST_F(GameFixture, NewGameReadsTheRuleFile) {
  RuleFileRecord r = DefaultRuleRecord(0);
  r.FukeRule = kFalse;
  r.YakuEnabled[3] = 0;
  ASSERT_TRUE(WriteRecord(dir / "Rule", kRuleRecordLength, 1, EncodeRuleRecord(r)));
  ASSERT_TRUE(game.NewGame());
  EXPECT_EQ(game.Rules(), RuleSetFromRecord(r));
  EXPECT_EQ(game.DisplaySpeed(), kSpeed);  // the speed is not the file's
  EXPECT_EQ(Slice(view.log, 0, 2), (std::vector<std::string>{"EnableMainWindow 0", "ClearTable"}));
}

}  // namespace
}  // namespace yamagara::testing
