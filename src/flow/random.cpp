#include "flow/random.h"

#include <chrono>

namespace yamagara {

namespace {

// 53 random bits scaled into [0, 1): never 1.0, whatever the engine returns.
double UnitOf(std::mt19937_64& engine) {
  return static_cast<double>(engine() >> 11) * (1.0 / 9007199254740992.0);
}

}  // namespace

int Random::Below(int n) {
  const int k = static_cast<int>(Uniform() * n);
  return k < n ? k : n - 1;
}

ClockRandom::ClockRandom() { Reseed(); }

void ClockRandom::Reseed() {
  // The count of reseeds goes into the seed too, so that two reseeds within one tick of a
  // coarse clock still give different shuffles.
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  ++reseeds_;
  std::seed_seq seq{static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32),
                    reseeds_};
  engine_.seed(seq);
}

double ClockRandom::Uniform() { return UnitOf(engine_); }

SeededRandom::SeededRandom(std::uint64_t seed) : engine_(seed) {}

double SeededRandom::Uniform() { return UnitOf(engine_); }

}  // namespace yamagara
