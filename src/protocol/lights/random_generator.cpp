#include "protocol/lights/random_generator.h"

#include <cmath>

namespace krv::lights {

namespace {

constexpr int64_t kBig = 1000000000;
constexpr int64_t kSeed = 161803398;
constexpr double kFac = 1e-9;

// |kSeed - |seed|| modulo kBig, exact for every seed: the magnitude is taken
// unsigned, so the most negative seed does not overflow.
int64_t StartValue(int64_t seed) {
  const uint64_t magnitude = seed < 0 ? 0 - static_cast<uint64_t>(seed) : static_cast<uint64_t>(seed);
  const uint64_t distance = magnitude >= kSeed ? magnitude - kSeed : kSeed - magnitude;
  return static_cast<int64_t>(distance % kBig);
}

// A difference of two table values, brought back into 0..kBig - 1.
int64_t Wrapped(int64_t difference) { return difference < 0 ? difference + kBig : difference; }

}  // namespace

void RandomGen::Ran3init(int64_t seed) {
  int64_t mj = StartValue(seed);
  ma_[55] = mj;
  int64_t mk = 1;
  for (int64_t i = 1; i <= 54; ++i) {
    const int64_t ii = (21 * i) % 55;
    ma_[ii] = mk;
    mk = Wrapped(mj - mk);
    mj = ma_[ii];
  }
  for (int round = 0; round < 4; ++round) {
    for (int64_t i = 1; i <= 55; ++i) ma_[i] = Wrapped(ma_[i] - ma_[1 + (i + 30) % 55]);
  }
  iNext_ = 0;
  iNextP_ = 31;
}

double RandomGen::Ran3() {
  iNext_ = iNext_ % 55 + 1;
  iNextP_ = iNextP_ % 55 + 1;
  const int64_t mj = Wrapped(ma_[iNext_] - ma_[iNextP_]);
  ma_[iNext_] = mj;
  return static_cast<double>(mj) * kFac;
}

double RandomGen::GasDev() {
  return PolarNormal([this] { return Ran3(); });
}

double PolarNormal(const std::function<double()>& uniform) {
  for (;;) {
    const double x = 2 * uniform() - 1;
    const double y = 2 * uniform() - 1;
    const double rsq = x * x + y * y;
    if (rsq < 1 && rsq != 0) return x * std::sqrt(-2 * std::log(rsq) / rsq);
  }
}

}  // namespace krv::lights
