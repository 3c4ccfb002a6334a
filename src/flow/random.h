// The random source of shuffles and draws: the game reseeds it from the clock before every
// shuffle and draw; the simulator and the tests use a seeded one so that a seed replays a game.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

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
};

// The game's source: a fresh seed from a high-resolution clock at every Reseed.
class ClockRandom : public Random {
 public:
  ClockRandom();
  void Reseed() override;
  double Uniform() override;

 private:
  std::mt19937_64 engine_;
};

// A reproducible source: Reseed keeps the stream, so one seed decides every shuffle of a run.
class SeededRandom : public Random {
 public:
  explicit SeededRandom(std::uint64_t seed);
  void Reseed() override {}
  double Uniform() override;

 private:
  std::mt19937_64 engine_;
};

// Scripted values, for tests that need an exact deal: returns the given values in turn and
// then keeps returning the last one.
class ScriptedRandom : public Random {
 public:
  explicit ScriptedRandom(std::vector<double> values);
  void Reseed() override { ++reseeds_; }
  double Uniform() override;
  int Reseeds() const { return reseeds_; }

 private:
  std::vector<double> values_;
  std::size_t next_ = 0;
  int reseeds_ = 0;
};

}  // namespace yamagara
