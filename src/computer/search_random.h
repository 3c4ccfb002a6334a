// The look-ahead's own random source: small, quick and seeded, so that a seed replays every
// choice the master makes.
#pragma once

#include <cstdint>

namespace yamagara {

class SearchRandom {
 public:
  explicit SearchRandom(std::uint64_t seed = 0) : state_(seed) {}
  void Seed(std::uint64_t seed) { state_ = seed; }

  // splitmix64: every seed, 0 included, gives a full-period stream.
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }

  // 0..n-1 for n >= 1, by the high bits' product (no modulo bias worth a thought at n <= 48).
  int Below(int n) {
    return static_cast<int>(((Next() >> 32) * static_cast<std::uint64_t>(n)) >> 32);
  }

 private:
  std::uint64_t state_;
};

}  // namespace yamagara
