// The random sources: a seed replays its stream, values stay in [0, 1), and the game's
// clock-seeded source never repeats a shuffle after a reseed.
#include "flow/random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "flow/game.h"
#include "flow/silent_view.h"

namespace yamagara {
namespace {

std::vector<double> Draw(Random& r, int n) {
  std::vector<double> v;
  for (int i = 0; i < n; ++i) v.push_back(r.Uniform());
  return v;
}

TEST(SeededRandom, OneSeedOneStreamWhateverTheReseeds) {
  SeededRandom a(7), b(7), c(8);
  const std::vector<double> first = Draw(a, 100);
  b.Reseed();
  EXPECT_EQ(Draw(b, 100), first);
  EXPECT_NE(Draw(c, 100), first);
}

// The simulator's logs and every seeded test stand on these exact values: a change of the
// generator or of its scaling shows here first.
TEST(SeededRandom, FirstDrawsOfASeedArePinned) {
  SeededRandom r(7);
  std::vector<std::uint64_t> scaled;
  for (int i = 0; i < 4; ++i)
    scaled.push_back(static_cast<std::uint64_t>(r.Uniform() * 9007199254740992.0));
  EXPECT_EQ(scaled, (std::vector<std::uint64_t>{6310231968177966, 2510767866374405,
                                                7562691848873359, 8836942697582606}));
  SeededRandom zero(0);
  std::vector<int> below;
  for (int i = 0; i < 4; ++i) below.push_back(zero.Below(48));
  EXPECT_EQ(below, (std::vector<int>{28, 35, 4, 19}));
}

TEST(SeededRandom, OneSeedDealsThePinnedFirstMonth) {
  struct FirstDeal : GameEvents {
    std::vector<int> deck;
    void OnDeal(int, int, const std::array<FudaNo, kFudaCount>& d) override {
      if (deck.empty()) deck.assign(d.begin(), d.end());
    }
  } deal;
  SilentView view;
  SeededRandom random(7);
  Game game(view, random, ".", 0.0);
  game.SetKeepRecords(false);
  view.Attach(game);
  game.SetEvents(&deal);
  game.NewGame(DefaultRuleSet());
  EXPECT_EQ(deal.deck,
            (std::vector<int>{40, 20, 36, 37, 42, 25, 3,  5,  26, 13, 0,  45, 4,  41, 14, 1,
                              19, 30, 22, 44, 2,  23, 24, 15, 35, 32, 27, 10, 9,  46, 43, 6,
                              8,  7,  39, 16, 21, 31, 29, 33, 47, 28, 12, 34, 17, 38, 11, 18}));
}

TEST(Random, ValuesAndIntegersStayInRange) {
  SeededRandom r(1);
  std::vector<int> seen(48);
  for (int i = 0; i < 20000; ++i) {
    const double u = r.Uniform();
    ASSERT_GE(u, 0.0);
    ASSERT_LT(u, 1.0);
    const int k = r.Below(48);
    ASSERT_GE(k, 0);
    ASSERT_LT(k, 48);
    ++seen[k];
  }
  for (int k = 0; k < 48; ++k) EXPECT_GT(seen[k], 250) << k;  // about 417 each
}

TEST(ClockRandom, EveryReseedStartsAFreshStream) {
  ClockRandom r;
  std::vector<std::vector<double>> streams;
  for (int i = 0; i < 20; ++i) {
    r.Reseed();
    streams.push_back(Draw(r, 4));
  }
  for (std::size_t i = 0; i < streams.size(); ++i)
    for (std::size_t j = i + 1; j < streams.size(); ++j) EXPECT_NE(streams[i], streams[j]);
}

}  // namespace
}  // namespace yamagara
