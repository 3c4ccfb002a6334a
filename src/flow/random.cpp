#include "flow/random.h"

#include <chrono>
#include <utility>

namespace yamagara {

namespace {

// 53 random bits scaled into [0, 1): never 1.0, whatever the engine returns.
double UnitOf(std::mt19937_64& engine) {
  return static_cast<double>(engine() >> 11) * (1.0 / 9007199254740992.0);
}

// The integer part of u x n, kept below n.
int Scaled(double u, int n) {
  const int k = static_cast<int>(u * n);
  return k < n ? k : n - 1;
}

}  // namespace

int Random::Below(int n) { return Scaled(Uniform(), n); }

void Random::SwapShuffle(std::span<FudaNo> deck, int swaps) {
  const int n = static_cast<int>(deck.size());
  for (int i = 0; i < swaps; ++i) {
    const int a = Below(n);
    const int b = Below(n);
    std::swap(deck[a], deck[b]);
  }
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

SeededRandom::SeededRandom(std::uint64_t seed) {
  // splitmix64 spreads any seed, 0 included, over the four words of state.
  for (std::uint64_t& word : state_) {
    seed += 0x9e3779b97f4a7c15ULL;
    std::uint64_t z = seed;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    word = z ^ (z >> 31);
  }
}

std::uint64_t SeededRandom::Next() {
  const auto rotl = [](std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); };
  const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = rotl(state_[3], 45);
  return result;
}

double SeededRandom::Uniform() {
  return static_cast<double>(static_cast<std::int64_t>(Next() >> 11)) * (1.0 / 9007199254740992.0);
}

void SeededRandom::SwapShuffle(std::span<FudaNo> deck, int swaps) {
  const int n = static_cast<int>(deck.size());
  // The 53 bits converted as a signed value, which they fit: the same double in one instruction.
  const auto unit = [this] {
    return static_cast<double>(static_cast<std::int64_t>(Next() >> 11)) *
           (1.0 / 9007199254740992.0);
  };
  for (int i = 0; i < swaps; ++i) {
    const int a = Scaled(unit(), n);
    const int b = Scaled(unit(), n);
    std::swap(deck[a], deck[b]);
  }
}

}  // namespace yamagara
