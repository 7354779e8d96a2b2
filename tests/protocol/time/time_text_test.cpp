/*
 * Checks Seconds2String on local times built from fields. It writes the day without padding, the
 * month's three-letter name and the year less 2000. Hours, minutes and seconds follow, two digits
 * each, then a trailing comma.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "protocol/time/time_text.h"
#include "platform/clock.h"
#include "support/param_name.h"

namespace krv {
namespace {

struct TimeTextCase {
  platform::LocalFields when;
  const char* text;
};

// A failing case is named by its expected text.
void PrintTo(const TimeTextCase& c, std::ostream* os) { *os << c.text; }

class TimeTextTest : public ::testing::TestWithParam<TimeTextCase> {};

TEST_P(TimeTextTest, FormatsDayMonthYearAndTime) {
  const TimeTextCase& c = GetParam();
  EXPECT_EQ(Seconds2String(platform::LocalSecondsFromFields(c.when)), c.text);
}

// The cases cover every month, a leap day and both ends of a year. The last case shows 2100 as
// "100", since the year is reduced by 2000 and not taken modulo 100.
INSTANTIATE_TEST_SUITE_P(
    Dates, TimeTextTest,
    ::testing::Values(TimeTextCase{{2000, 1, 1, 0, 0, 0}, "1 Jan 00,00:00:00,"},
                      TimeTextCase{{2024, 3, 5, 7, 8, 9}, "5 Mar 24,07:08:09,"},
                      TimeTextCase{{2024, 2, 29, 23, 59, 59}, "29 Feb 24,23:59:59,"},
                      TimeTextCase{{2024, 12, 31, 23, 59, 59}, "31 Dec 24,23:59:59,"},
                      TimeTextCase{{2025, 1, 1, 0, 0, 0}, "1 Jan 25,00:00:00,"},
                      TimeTextCase{{2005, 4, 10, 12, 0, 1}, "10 Apr 05,12:00:01,"},
                      TimeTextCase{{2026, 5, 9, 9, 5, 0}, "9 May 26,09:05:00,"},
                      TimeTextCase{{2026, 6, 30, 18, 30, 45}, "30 Jun 26,18:30:45,"},
                      TimeTextCase{{2026, 7, 4, 1, 2, 3}, "4 Jul 26,01:02:03,"},
                      TimeTextCase{{2026, 8, 15, 10, 10, 10}, "15 Aug 26,10:10:10,"},
                      TimeTextCase{{2026, 9, 1, 0, 0, 0}, "1 Sep 26,00:00:00,"},
                      TimeTextCase{{2026, 10, 25, 2, 30, 0}, "25 Oct 26,02:30:00,"},
                      TimeTextCase{{2026, 11, 11, 11, 11, 11}, "11 Nov 26,11:11:11,"},
                      TimeTextCase{{2100, 3, 1, 0, 0, 0}, "1 Mar 100,00:00:00,"}),
    krv::testing::ParamName());

}  // namespace
}  // namespace krv
