/*
 * Checks the lights random generator. Ran3init seeds a table from a 64-bit seed, and Ran3 then
 * returns uniform draws from it. GasDev returns normal deviates drawn from the same state, and
 * PolarNormal turns any supplied source of uniforms into one normal value. The tests pin exact
 * draws for fixed seeds, show which seeds give identical tables, and confirm that seeding again
 * restarts the sequence. They also keep extreme seeds inside [0, 1) and check GasDev against a
 * fixed sequence and against the mean and spread of a standard normal.
 */
#include "protocol/lights/random_generator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "support/param_name.h"

namespace krv::lights {
namespace {

constexpr int64_t kMostNegative = std::numeric_limits<int64_t>::min();
constexpr int64_t kMostPositive = std::numeric_limits<int64_t>::max();

// Collects count successive Ran3 values in order so that whole sequences can be compared; it does
// not seed, so the caller's last Ran3init decides what comes out.
std::vector<double> Draws(RandomGen& generator, int count) {
  std::vector<double> values;
  for (int i = 0; i < count; ++i) values.push_back(generator.Ran3());
  return values;
}

// Table values of draws 1-4 and 55-57 after seeding, worked out from the
// generator's definition apart from this code (with exact integers). Draw 56
// uses table entry 1 again after the first pass over the table.
struct VectorCase {
  int64_t seed;
  std::vector<int64_t> first;
  std::vector<int64_t> fromDraw55;
};

void PrintTo(const VectorCase& c, std::ostream* os) { *os << "seed " << c.seed; }

class Ran3VectorTest : public ::testing::TestWithParam<VectorCase> {};

TEST_P(Ran3VectorTest, DrawsTheDefinedSequence) {
  const VectorCase& c = GetParam();
  RandomGen generator;
  generator.Ran3init(c.seed);
  // Drawing 57 values reaches the last listed draw, and values[54] is draw 55 because the vector
  // counts from zero. Each expectation is an integer times 1e-9 compared with EXPECT_EQ, so the
  // draws must match exactly rather than within a tolerance.
  const std::vector<double> values = Draws(generator, 57);
  for (size_t i = 0; i < c.first.size(); ++i) {
    EXPECT_EQ(values[i], static_cast<double>(c.first[i]) * 1e-9) << "draw " << i + 1;
  }
  for (size_t i = 0; i < c.fromDraw55.size(); ++i) {
    EXPECT_EQ(values[54 + i], static_cast<double>(c.fromDraw55[i]) * 1e-9) << "draw " << 55 + i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, Ran3VectorTest,
    ::testing::Values(VectorCase{0, {533923850, 323008803, 401103978, 459259507}, {915287824, 386721258, 860816498}},
                      VectorCase{1, {298227348, 715119168, 33021107, 874393600}, {492852909, 777229147, 366477482}},
                      VectorCase{123456789, {218471772, 919526788, 61542759, 585466884}, {747899889, 441829679, 268036874}},
                      VectorCase{kMostPositive, {397423372, 543109788, 956214559, 848067484}, {927706889, 198893479, 88249674}},
                      VectorCase{kMostNegative, {633119874, 150999423, 324297430, 432933391}, {350141804, 808385590, 582588690}}),
    krv::testing::ParamName());

struct EqualSeeds {
  int64_t a, b;
};

void PrintTo(const EqualSeeds& c, std::ostream* os) { *os << c.a << " and " << c.b; }

class EqualSeedTest : public ::testing::TestWithParam<EqualSeeds> {};

TEST_P(EqualSeedTest, GiveTheSameTable) {
  RandomGen a, b;
  a.Ran3init(GetParam().a);
  b.Ran3init(GetParam().b);
  // 120 draws run past the second reuse of the table, so equal seeds must agree beyond the first
  // pass too.
  EXPECT_EQ(Draws(a, 120), Draws(b, 120));
}

// The seed enters only as the distance of its magnitude from the seed constant.
INSTANTIATE_TEST_SUITE_P(Seeds, EqualSeedTest,
                         ::testing::Values(EqualSeeds{0, 2 * 161803398}, EqualSeeds{-5, 5},
                                           EqualSeeds{kMostPositive, -kMostPositive}),
                         krv::testing::ParamName());

TEST(RandomGenTest, ReseedingStartsTheSequenceAgain) {
  RandomGen generator;
  generator.Ran3init(42);
  const std::vector<double> first = Draws(generator, 10);
  generator.Ran3init(42);
  EXPECT_EQ(Draws(generator, 10), first);
}

TEST(RandomGenTest, LargeSeedsKeepEveryDrawInTheUnitInterval) {
  // 161803399 lies one past the seed constant, and the int64 extremes probe magnitudes at both
  // ends of the type.
  for (const int64_t seed : {int64_t{161803399}, int64_t{5'000'000'000}, kMostPositive, kMostNegative}) {
    RandomGen generator;
    generator.Ran3init(seed);
    for (const double value : Draws(generator, 2000)) {
      ASSERT_GE(value, 0.0) << "seed " << seed;
      ASSERT_LT(value, 1.0) << "seed " << seed;
    }
  }
}

TEST(RandomGenTest, NormalDeviateBeforeStartUpSeedingReturns) {
  RandomGen generator;
  // Ran3init is never called here; the test only requires that a finite value comes back, not any
  // particular one.
  EXPECT_TRUE(std::isfinite(generator.GasDev()));
}

TEST(RandomGenTest, NormalDeviatesFollowTheDefinedSequence) {
  RandomGen generator;
  generator.Ran3init(987654);
  for (const double expected : {0.35558477586215237, 0.7065100586913959, -0.46637977080918447, 0.7790119802032665}) {
    // EXPECT_DOUBLE_EQ allows a few units in the last place, unlike the exact checks on the
    // uniform draws.
    EXPECT_DOUBLE_EQ(generator.GasDev(), expected);
  }
}

TEST(RandomGenTest, NormalDeviatesAreFiniteWithUnitSpread) {
  RandomGen generator;
  generator.Ran3init(2024);
  double sum = 0, squares = 0;
  constexpr int kCount = 20000;
  for (int i = 0; i < kCount; ++i) {
    const double value = generator.GasDev();
    ASSERT_TRUE(std::isfinite(value));
    sum += value;
    squares += value * value;
  }
  // With 20000 draws the standard error of the mean is about 0.007 and that of the mean square
  // about 0.01, so the 0.05 bounds leave room; the fixed seed makes the outcome repeatable.
  EXPECT_NEAR(sum / kCount, 0.0, 0.05);
  EXPECT_NEAR(squares / kCount, 1.0, 0.05);
}

TEST(PolarNormalTest, DrawsAgainOutsideTheCircleAndAtItsCentre) {
  // Centre (rsq 0), then a corner (rsq 2), then x 0.5, y 0.
  std::vector<double> uniforms{0.5, 0.5, 0.0, 0.0, 0.75, 0.5, 0.9, 0.9};
  size_t used = 0;
  const double value = PolarNormal([&] { return uniforms[used++]; });
  // Six values are three pairs, and the last pair is never read, so one accepted pair yields one
  // value.
  EXPECT_EQ(used, 6u);
  // With x 0.5 and y 0 the squared radius is 0.25, giving 0.5 × sqrt(11.09) ≈ 1.665; the result
  // follows x only.
  EXPECT_DOUBLE_EQ(value, 0.5 * std::sqrt(-2 * std::log(0.25) / 0.25));
}

}  // namespace
}  // namespace krv::lights
