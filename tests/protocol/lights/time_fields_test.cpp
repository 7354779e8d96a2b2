/*
 * Checks time fields laid out 15 columns to a row. Columns 0 to 3 show a start as a day offset
 * from today plus hours, minutes and seconds, and 8 to 10 show a period in seconds. Columns 4 to 7
 * hold a duration and 11 to 14 a ramp, both counted in tenths of a second with the tenths column
 * written first. TimeTexts renders a value into its columns, TimeFieldOfIndex and FirstColumnOf
 * locate a cell and its group, and SteppedTime moves a value by one unit of a column within the
 * limits in a StepContext.
 */
#include "protocol/lights/time_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/param_name.h"

namespace krv::lights {

// Sits in krv::lights so that argument-dependent lookup finds it when gtest prints a ColumnText.
void PrintTo(const ColumnText& t, std::ostream* os) { *os << t.column << ":\"" << t.text << '"'; }

namespace {

constexpr int64_t kDay = 86400;
constexpr int64_t kHour = 3600;
constexpr int64_t kToday = 9000 * kDay;  // today's midnight, seconds since 2000

struct TextCase {
  const char* name;
  int64_t value;
  int firstColumn;
  std::vector<ColumnText> want;  // in writing order
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class TimeTextsTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(TimeTextsTest, WritesEachColumnOfTheValue) {
  const TextCase& c = GetParam();
  EXPECT_EQ(TimeTexts(c.value, c.firstColumn, kToday), c.want);
}

// Start days are floored and shown within ±9: kToday − 1 is day −1 at 23:59:59, and 12 days ahead
// still reads +9. A duration of 605 tenths is 60.5 s, so 00:01:00 with .5. 3564000 tenths is 99
// hours and 432000 is 12 hours. A period has no tenths column, and 86400 s shows as 24 hours.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimeTextsTest,
    ::testing::Values(
        TextCase{"StartTomorrowMorning", kToday + kDay + 8 * kHour, 0, {{0, "+1"}, {1, "08"}, {2, "00"}, {3, "00"}}},
        TextCase{"StartTodayAtMidnight", kToday, 0, {{0, "+0"}, {1, "00"}, {2, "00"}, {3, "00"}}},
        TextCase{"StartYesterdayLastSecond", kToday - 1, 0, {{0, "-1"}, {1, "23"}, {2, "59"}, {3, "59"}}},
        TextCase{"StartTwelveDaysAheadShowsNine", kToday + 12 * kDay + 3723, 0,
                 {{0, "+9"}, {1, "01"}, {2, "02"}, {3, "03"}}},
        TextCase{"StartTenDaysBackShowsMinusNine", kToday - 10 * kDay + 45296, 0,
                 {{0, "-9"}, {1, "12"}, {2, "34"}, {3, "56"}}},
        TextCase{"DurationWithTenths", 605, 4, {{7, ".5"}, {4, "00"}, {5, "01"}, {6, "00"}}},
        TextCase{"LongestDuration", 3564000, 4, {{7, ".0"}, {4, "99"}, {5, "00"}, {6, "00"}}},
        TextCase{"LongestRampTime", 432000, 11, {{14, ".0"}, {11, "12"}, {12, "00"}, {13, "00"}}},
        TextCase{"RampTimeOfSecondsAndTenths", 1234, 11, {{14, ".4"}, {11, "00"}, {12, "02"}, {13, "03"}}},
        TextCase{"DayLongPeriod", 86400, 8, {{8, "24"}, {9, "00"}, {10, "00"}}},
        TextCase{"NoPeriod", 0, 8, {{8, "00"}, {9, "00"}, {10, "00"}}}),
    krv::testing::ParamName());

TEST(TimeFieldIndexTest, IndexGivesRowAndColumn) {
  struct Case {
    int64_t index;
    size_t row;
    int column;
  };
  // Indexes count from 1 across rows of 15: index i lands in row (i − 1) / 15 and column (i − 1) %
  // 15, so 16 starts row 1 and 120 is the last cell of row 7.
  for (const Case& c : {Case{1, 0, 0}, Case{15, 0, 14}, Case{16, 1, 0}, Case{120, 7, 14}}) {
    const TimeFieldCell cell = TimeFieldOfIndex(c.index);
    EXPECT_EQ(cell.row, c.row) << c.index;
    EXPECT_EQ(cell.column, c.column) << c.index;
  }
  // Each column leads back to the first column of its group: 3 to 0, 7 to 4, 10 to 8 and 14 to 11.
  EXPECT_EQ(FirstColumnOf(ValueOfColumn(3)), 0);
  EXPECT_EQ(FirstColumnOf(ValueOfColumn(7)), 4);
  EXPECT_EQ(FirstColumnOf(ValueOfColumn(10)), 8);
  EXPECT_EQ(FirstColumnOf(ValueOfColumn(14)), 11);
}

struct StepCase {
  const char* name;
  int column;
  int64_t updateInt;
  int64_t value;
  bool up;
  int64_t want;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class SteppedTimeTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(SteppedTimeTest, StepsByTheColumnWithinTheLimits) {
  const StepCase& c = GetParam();
  // The start limits of nine days each way match the ±9 days that TimeTexts can show.
  const StepContext context{.updateInt = c.updateInt, .onTimeMin = kToday - 9 * kDay, .onTimeMax = kToday + 9 * kDay};
  EXPECT_EQ(SteppedTime(c.value, c.column, c.up, context), c.want);
}

constexpr int64_t k0800 = kToday + 8 * kHour;

// Start and period minutes step by the larger of 60 s and updateInt (600 + 1800 gives 2400),
// seconds by updateInt itself, and hours by 3600 regardless. Periods stay within 0 and 356400,
// which is 99 hours. Duration and ramp columns ignore the interval and step 36000, 600, 10 or 1
// tenths. A start past onTimeMax is set to it, and durations are not held to the period.
INSTANTIATE_TEST_SUITE_P(
    Cases, SteppedTimeTest,
    ::testing::Values(
        StepCase{"StartDayUp", 0, 60, k0800, true, k0800 + kDay},
        StepCase{"StartHoursDown", 1, 60, k0800, false, k0800 - kHour},
        StepCase{"StartAtLatestStays", 1, 60, kToday + 9 * kDay, true, kToday + 9 * kDay},
        StepCase{"StartAtEarliestStays", 0, 60, kToday - 9 * kDay, false, kToday - 9 * kDay},
        StepCase{"StartNearLatestStopsThere", 0, 60, kToday + 8 * kDay + kHour, true, kToday + 9 * kDay},
        StepCase{"StartMinutesByAMinuteAtOneSecond", 2, 1, k0800, true, k0800 + 60},
        StepCase{"StartSecondsByTheIntervalAtOneSecond", 3, 1, k0800, true, k0800 + 1},
        StepCase{"StartMinutesByTheHalfHour", 2, 1800, k0800 + 600, true, k0800 + 2400},
        StepCase{"StartSecondsByTheHalfHour", 3, 1800, k0800, false, k0800 - 1800},
        StepCase{"PeriodHours", 8, 1800, 7200, true, 10800},
        StepCase{"PeriodMinutesByAMinuteAtOneSecond", 9, 1, 7200, false, 7140},
        StepCase{"PeriodSecondsByTheInterval", 10, 120, 7200, true, 7320},
        StepCase{"PeriodMinutesByTheHalfHour", 9, 1800, 7200, true, 9000},
        StepCase{"PeriodNotBelowZero", 10, 1800, 600, false, 0},
        StepCase{"PeriodNotAboveNinetyNineHours", 8, 60, 355000, true, 356400},
        StepCase{"DurationHoursIgnoreTheInterval", 4, 1800, 605, true, 36605},
        StepCase{"DurationMinutes", 5, 1800, 605, false, 5},
        StepCase{"DurationSecondsNotBelowZero", 6, 60, 5, false, 0},
        StepCase{"DurationTenths", 7, 1800, 605, true, 606},
        StepCase{"LongestDurationStays", 4, 60, 3564000, true, 3564000},
        StepCase{"DurationPastItsPeriodIsKept", 4, 60, 36000, true, 72000},
        StepCase{"RampHours", 11, 1800, 0, true, 36000},
        StepCase{"RampMinutes", 12, 1, 1200, false, 600},
        StepCase{"RampSeconds", 13, 1, 0, true, 10},
        StepCase{"RampTenthsNotBelowZero", 14, 1, 0, false, 0},
        StepCase{"RampNotAboveTwelveHours", 11, 60, 400000, true, 432000}),
    krv::testing::ParamName());

TEST(SteppedTimeTest, HoursAcrossMidnightMoveTheDay) {
  const StepContext context{.updateInt = 60, .onTimeMin = kToday - 9 * kDay, .onTimeMax = kToday + 9 * kDay};
  // Half past eleven plus an hour moves into tomorrow, and half past midnight minus an hour falls
  // back to yesterday; the day column follows both.
  const int64_t halfPastEleven = kToday + 23 * kHour + 1800;
  const int64_t stepped = SteppedTime(halfPastEleven, 1, true, context);
  EXPECT_EQ(TimeTexts(stepped, 0, kToday),
            (std::vector<ColumnText>{{0, "+1"}, {1, "00"}, {2, "30"}, {3, "00"}}));
  EXPECT_EQ(TimeTexts(SteppedTime(kToday + 1800, 1, false, context), 0, kToday),
            (std::vector<ColumnText>{{0, "-1"}, {1, "23"}, {2, "30"}, {3, "00"}}));
}

}  // namespace
}  // namespace krv::lights
