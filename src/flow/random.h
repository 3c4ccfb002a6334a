// The random source of shuffles and draws: the game reseeds it from the clock before every
// shuffle and draw; the simulator and the tests use a seeded one so that a seed replays a game.
#pragma once

#include <cstdint>
#include <random>
#include <span>

#include "model/cards.h"

namespace yamagara {

class Random {
 public:
  virtual ~Random() = default;
  // Called before every shuffle and every draw.
  virtual void Reseed() = 0;
  // A uniform value in [0, 1).
  virtual double Uniform() = 0;
  // An integer 0..n-1: the integer part of Uniform() x n.
  int Below(int n);
  // `swaps` times, two positions a and b drawn by Below(size) in that order, and their cards
  // exchanged: the deal's shuffle.
  virtual void SwapShuffle(std::span<FudaNo> deck, int swaps);
};

// The game's source: a fresh seed from a high-resolution clock at every Reseed.
class ClockRandom : public Random {
 public:
  ClockRandom();
  void Reseed() override;
  double Uniform() override;

 private:
  std::mt19937_64 engine_;
  std::uint32_t reseeds_ = 0;
};

// A reproducible source: Reseed keeps the stream, so one seed decides every shuffle of a run.
// It is xoshiro256**, small and quick, since the simulator deals hundreds of thousands of months.
class SeededRandom final : public Random {
 public:
  explicit SeededRandom(std::uint64_t seed);
  void Reseed() override {}
  double Uniform() override;
  // The deal's two thousand draws in one loop, without a call for each.
  void SwapShuffle(std::span<FudaNo> deck, int swaps) override;

 private:
  std::uint64_t Next();
  std::uint64_t state_[4];
};

}  // namespace yamagara
