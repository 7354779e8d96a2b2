/*
 * Checks the two schedulers. ScheduleReading decides whether a reading starts, which banner it
 * carries and which interval start to keep. ScheduleTap decides whether a tap is due. Each case
 * passes the kept interval start in and compares the one returned, which the caller stores for its
 * next call.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "protocol/time/reading_schedule.h"
#include "platform/clock.h"
#include "support/param_name.h"

namespace krv {
namespace {

// Builds local seconds for a time of day on one fixed day, so the cases differ only in the clock.
int64_t At(int64_t hour, int64_t minute, int64_t second) {
  return platform::LocalSecondsFromFields({2024, 3, 5, hour, minute, second});
}

struct ReadingCase {
  const char* name;
  int64_t now;
  int64_t interval;
  int64_t lastBinStart;
  int64_t readingTime;
  bool start;
  const char* banner;
  int64_t lastBinStartAfter;
};

void PrintTo(const ReadingCase& c, std::ostream* os) { *os << c.name; }

class ScheduleReadingTest : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(ScheduleReadingTest, DecidesStartBannerAndIntervalStart) {
  const ReadingCase& c = GetParam();
  const ReadingDecision decision = ScheduleReading(c.now, c.interval, c.lastBinStart, c.readingTime);
  EXPECT_EQ(decision.start, c.start);
  EXPECT_EQ(decision.banner, c.banner);
  EXPECT_EQ(decision.lastBinStart, c.lastBinStartAfter);
}

// Interval starts fall on multiples of the interval: at 1800 s, 10:17:05 lies in the interval from
// 10:00. A start one second past its interval start is late. A start two or more intervals after
// the kept one is skipped, even exactly on a start: 10:03:00 at 60 s is three intervals after
// 10:00.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScheduleReadingTest,
    ::testing::Values(
        // The interval running at start-up is recorded and not read.
        ReadingCase{"StartUpRecordsRunningInterval", At(10, 17, 5), 1800, 0, At(10, 17, 5), false, "", At(10, 0, 0)},
        ReadingCase{"StillInSameInterval", At(10, 29, 59), 1800, At(10, 0, 0), At(10, 17, 5), false, "", At(10, 0, 0)},
        ReadingCase{"OnTime", At(10, 30, 0), 1800, At(10, 0, 0), At(10, 17, 5), true, "", At(10, 30, 0)},
        ReadingCase{"LateBySecond", At(10, 30, 1), 1800, At(10, 0, 0), At(10, 17, 5), true, "Late reading",
                    At(10, 30, 0)},
        // A reading of 150 s at U = 60 ends inside the third interval after its own.
        ReadingCase{"Skipped", At(10, 2, 30), 60, At(10, 0, 0), At(10, 0, 0), true, "Skipped reading", At(10, 2, 0)},
        ReadingCase{"NextIntervalLateNotSkipped", At(10, 1, 30), 60, At(10, 0, 0), At(10, 0, 0), true,
                    "Late reading", At(10, 1, 0)},
        ReadingCase{"SkippedEvenOnTheSecond", At(10, 3, 0), 60, At(10, 0, 0), At(10, 0, 0), true, "Skipped reading",
                    At(10, 3, 0)},
        // A clock set back starts nothing until it passes both the bin start and the last reading time.
        ReadingCase{"ClockSetBack", At(9, 45, 0), 1800, At(10, 30, 0), At(10, 30, 0), false, "", At(10, 30, 0)},
        ReadingCase{"NewBinBeforeLastReadingTime", At(11, 0, 0), 1800, At(10, 30, 0), At(11, 5, 0), false, "",
                    At(10, 30, 0)},
        // An interval below 1 counts as 1 s.
        ReadingCase{"IntervalZeroIsOneSecond", At(10, 0, 1), 0, At(10, 0, 0), At(10, 0, 0), true, "", At(10, 0, 1)},
        ReadingCase{"OneSecondIntervalEverySecond", At(10, 0, 2), 1, At(10, 0, 1), At(10, 0, 1), true, "",
                    At(10, 0, 2)}),
    krv::testing::ParamName());

struct TapCase {
  const char* name;
  int64_t now;
  int64_t interval;
  int64_t tapBinStart;
  // Zero means taps are off; the decision still returns the new interval start.
  int64_t tapCount;
  bool tap;
  int64_t tapBinStartAfter;
};

void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

class ScheduleTapTest : public ::testing::TestWithParam<TapCase> {};

TEST_P(ScheduleTapTest, TapsAtEachNewMultiple) {
  const TapCase& c = GetParam();
  const TapDecision decision = ScheduleTap(c.now, c.interval, c.tapBinStart, c.tapCount);
  EXPECT_EQ(decision.tap, c.tap);
  EXPECT_EQ(decision.tapBinStart, c.tapBinStartAfter);
}

// A kept start of 0 makes the first call tap and record the current interval start. After that a
// tap is due once per new interval start, however late within that interval the call comes.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScheduleTapTest,
    ::testing::Values(TapCase{"FirstPassTaps", At(10, 17, 5), 600, 0, 3, true, At(10, 10, 0)},
                      TapCase{"SameInterval", At(10, 19, 59), 600, At(10, 10, 0), 3, false, At(10, 10, 0)},
                      TapCase{"NextMultiple", At(10, 20, 0), 600, At(10, 10, 0), 3, true, At(10, 20, 0)},
                      // A multiple that fell inside a reading is served at the first pass after it.
                      TapCase{"LateMultiple", At(10, 20, 45), 600, At(10, 10, 0), 3, true, At(10, 20, 0)},
                      TapCase{"TapsOffStillAdvance", At(10, 20, 0), 600, At(10, 10, 0), 0, false, At(10, 20, 0)}),
    krv::testing::ParamName());

}  // namespace
}  // namespace krv
