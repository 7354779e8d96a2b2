#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/clock.h"

namespace krv::platform {
namespace {

TEST(LocalSeconds, CountsFromTheYear2000WithWholeDays) {
  EXPECT_EQ(LocalSecondsFromFields({2000, 1, 1, 0, 0, 0}), 0);
  EXPECT_EQ(LocalSecondsFromFields({2000, 1, 2, 0, 0, 1}), 86401);
  EXPECT_EQ(LocalSecondsFromFields({2000, 3, 1, 0, 0, 0}), 60 * 86400);  // 2000 is a leap year
  EXPECT_EQ(LocalSecondsFromFields({1999, 12, 31, 23, 59, 59}), -1);
}

// Converted while the program's globals are set up, perhaps before those of the
// clock's own file.
const int64_t kConvertedBeforeMain = LocalSecondsFromFields({2000, 1, 2, 0, 0, 0});

TEST(LocalSeconds, CountFromTheYear2000EvenBeforeMain) { EXPECT_EQ(kConvertedBeforeMain, 86400); }

TEST(LocalSeconds, FieldsAreTheExactInverse) {
  for (int64_t s : {int64_t{0}, int64_t{-1}, int64_t{86399}, int64_t{789000123}, int64_t{3155760000}}) {
    EXPECT_EQ(LocalSecondsFromFields(FieldsFromLocalSeconds(s)), s) << s;
  }
  EXPECT_EQ(FieldsFromLocalSeconds(-1), (LocalFields{1999, 12, 31, 23, 59, 59}));
}

// Local seconds follow the wall clock: across the spring change the count jumps
// by the hour the clock skips.
TEST(LocalSeconds, FollowTheWallClockAcrossDaylightSaving) {
  const char* old = std::getenv("TZ");
  const std::string saved = old ? old : "";
  setenv("TZ", "Europe/Berlin", 1);
  tzset();
  const int64_t beforeChange = 1711846799;  // 2024-03-31 00:59:59 UTC = 01:59:59 CET
  const LocalFields before = LocalFieldsAt(beforeChange);
  const LocalFields after = LocalFieldsAt(beforeChange + 1);
  if (old) setenv("TZ", saved.c_str(), 1); else unsetenv("TZ");
  tzset();
  EXPECT_EQ(before, (LocalFields{2024, 3, 31, 1, 59, 59}));
  EXPECT_EQ(after, (LocalFields{2024, 3, 31, 3, 0, 0}));
  EXPECT_EQ(LocalSecondsFromFields(after) - LocalSecondsFromFields(before), 3601);
}

TEST(SystemClock, TicksAreNeverZeroAndNeverGoBack) {
  SystemClock clock;
  const int64_t first = clock.Ticks();
  EXPECT_GT(first, 0);
  EXPECT_GE(clock.Ticks(), first);
}

}  // namespace
}  // namespace krv::platform
