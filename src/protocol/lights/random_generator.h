#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace krv::lights {

// The random numbers that vary the repeat of randomised pulses: a subtractive
// generator (modulus 10^9, a table of 55 values, lag 31) for uniform deviates,
// and the polar method for normal ones. Every draw advances one shared state.
class RandomGen {
 public:
  // Seeded at once, so a draw before the start-up seeding still returns; the
  // start-up seeds it again from the tick counter.
  RandomGen() { Ran3init(0); }

  // Fills the table from `seed` (any value, its sign ignored) and resets the indexes.
  void Ran3init(int64_t seed);
  // The next uniform deviate, a multiple of 1e-9 in [0, 1).
  double Ran3();
  // A standard normal deviate.
  double GasDev();

 private:
  std::array<int64_t, 56> ma_{};  // entries 1..55 used
  int64_t iNext_ = 0;
  int64_t iNextP_ = 0;
};

// The polar method on any source of uniform deviates in [0, 1): pairs outside
// the unit circle or at its centre are drawn again; the deviate is made from
// the first number of the accepted pair.
double PolarNormal(const std::function<double()>& uniform);

}  // namespace krv::lights
