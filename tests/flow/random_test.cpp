// The random sources: a seed replays its stream, values stay in [0, 1), and the game's
// clock-seeded source never repeats a shuffle after a reseed.
#include "flow/random.h"

#include <gtest/gtest.h>

#include <vector>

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
