/*
 * Checks Countdown, which turns the seconds left before the next reading and a hold mode into
 * label texts plus the mode to pass on the next call. The two parameter suites cover the normal
 * rounding and the exact-seconds mode. The loop test feeds each step's returned mode into the next
 * call, once per second, as the program does on each update.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "protocol/time/countdown.h"
#include "support/param_name.h"

namespace krv {
namespace {

struct CountdownCase {
  int64_t time2Go;
  int64_t exactHold;
  const char* number;  // nullptr: the labels keep their texts
  const char* unit;
  // The mode Countdown must return, which the caller passes back on its next call.
  int64_t exactHoldAfter;
};

void PrintTo(const CountdownCase& c, std::ostream* os) { *os << c.time2Go << " in mode " << c.exactHold; }

class CountdownTest : public ::testing::TestWithParam<CountdownCase> {};

TEST_P(CountdownTest, ShowsMinutesTensOrExactSeconds) {
  const CountdownCase& c = GetParam();
  const CountdownStep step = Countdown(c.time2Go, c.exactHold);
  EXPECT_EQ(step.exactHold, c.exactHoldAfter);
  // A null number means the step must carry no texts at all, not empty ones.
  if (c.number == nullptr) {
    EXPECT_FALSE(step.texts.has_value());
  } else {
    ASSERT_TRUE(step.texts.has_value());
    EXPECT_EQ(*step.texts, (CountdownTexts{"Next Reading in:", c.number, c.unit}));
  }
}

// With mode 0, above 50 s the minutes are rounded up (61 gives 2, 51 gives 1). From 50 s down the
// seconds are rounded up to a ten (41 gives 50, 1 gives 10), and only 0 shows 0.
INSTANTIATE_TEST_SUITE_P(
    Normal, CountdownTest,
    ::testing::Values(CountdownCase{1800, 0, "30", "minutes", 0}, CountdownCase{120, 0, "2", "minutes", 0},
                      CountdownCase{61, 0, "2", "minutes", 0}, CountdownCase{60, 0, "1", "minute", 0},
                      CountdownCase{51, 0, "1", "minute", 0}, CountdownCase{55, 0, "1", "minute", 0},
                      CountdownCase{50, 0, "50", "seconds", 0}, CountdownCase{41, 0, "50", "seconds", 0},
                      CountdownCase{40, 0, "40", "seconds", 0}, CountdownCase{31, 0, "40", "seconds", 0},
                      CountdownCase{10, 0, "10", "seconds", 0}, CountdownCase{1, 0, "10", "seconds", 0},
                      CountdownCase{0, 0, "0", "seconds", 0}),
    krv::testing::ParamName());

// Mode -1 shows a count that is not a multiple of ten exactly and returns 1. Mode 1 leaves the
// labels untouched until a multiple of ten, which is shown normally and returns 0.
INSTANTIATE_TEST_SUITE_P(
    Exact, CountdownTest,
    ::testing::Values(CountdownCase{1234, -1, "21", "minutes", 0},  // start-up: minutes as usual
                      CountdownCase{37, -1, "37", "seconds", 1}, CountdownCase{55, -1, "55", "seconds", 1},
                      CountdownCase{1, -1, "1", "second", 1},
                      CountdownCase{30, -1, "30", "seconds", 0},  // a multiple of ten is shown normally
                      CountdownCase{36, 1, nullptr, nullptr, 1}, CountdownCase{31, 1, nullptr, nullptr, 1},
                      CountdownCase{30, 1, "30", "seconds", 0}),
    krv::testing::ParamName());

TEST(Countdown, ExactSecondsHoldUntilAMultipleOfTen) {
  // Right after a reading with 37 s to go, counting down one second per update.
  int64_t exactHold = kCountdownExact;
  std::vector<std::string> shown;
  // From 30 on the mode is back to 0, so 29 down to 21 round up to 30 and 19 rounds up to 20.
  for (int64_t t = 37; t >= 19; --t) {
    const CountdownStep step = Countdown(t, exactHold);
    exactHold = step.exactHold;
    if (step.texts) shown.push_back(step.texts->number);
  }
  std::vector<std::string> expected = {"37"};  // then held from 36 to 31
  expected.insert(expected.end(), 10, "30");      // 30 to 21
  expected.insert(expected.end(), 2, "20");       // 20 and 19
  EXPECT_EQ(shown, expected);
}

}  // namespace
}  // namespace krv
