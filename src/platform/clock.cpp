/*
 * Converts between calendar fields and a count of local seconds measured from the day that
 * kEpochDays fixes, and reads the system clock. Dates become day counts through 400-year eras,
 * which also works for negative years. Local seconds are the day count times 86400 plus the time
 * of day, with no time zone or daylight shift. Ticks counts sixtieths of a second on the steady
 * clock.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>

namespace krv::platform {

namespace {

// Days from 1970-01-01 to the given civil date (proleptic Gregorian calendar).
constexpr int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  y -= m <= 2 ? 1 : 0;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // The year is shifted to start in March, so a leap day falls at its end: March gives 0 here and
  // January gives 306.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int64_t& y, int64_t& m, int64_t& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp + (mp < 10 ? 3 : -9);
  y = yoe + era * 400 + (m <= 2 ? 1 : 0);
}

constexpr int64_t kSecondsPerDay = 86400;
// A compile-time constant: globals of other files convert times before this
// file's initialisers have run.
constexpr int64_t kEpochDays = DaysFromCivil(2000, 1, 1);

// Rounds toward minus infinity: -1 divided by 86400 gives -1, not 0, so one second before the
// epoch falls on the previous day with 86399 seconds left.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

}  // namespace

int64_t LocalSecondsFromFields(const LocalFields& f) {
  const int64_t days = DaysFromCivil(f.year, f.month, f.day) - kEpochDays;
  return days * kSecondsPerDay + f.hour * 3600 + f.minute * 60 + f.second;
}

LocalFields FieldsFromLocalSeconds(int64_t seconds) {
  const int64_t days = FloorDiv(seconds, kSecondsPerDay);
  const int64_t rest = seconds - days * kSecondsPerDay;
  LocalFields f;
  CivilFromDays(days + kEpochDays, f.year, f.month, f.day);
  f.hour = rest / 3600;
  f.minute = rest / 60 % 60;
  f.second = rest % 60;
  return f;
}

LocalFields LocalFieldsAt(int64_t utcSeconds) {
  const std::time_t instant = static_cast<std::time_t>(utcSeconds);
  std::tm local{};
  // localtime_r applies the system's time zone and daylight rules; the other conversions in this
  // file apply none.
  localtime_r(&instant, &local);
  return LocalFields{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                     local.tm_hour, local.tm_min, local.tm_sec};
}

LocalFields SystemClock::Now() { return LocalFieldsAt(std::time(nullptr)); }

int64_t SystemClock::Ticks() {
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  // Multiplying before dividing keeps the fractions: 1500000 microseconds gives 90 ticks, and
  // adding one gives 91.
  return std::chrono::duration_cast<std::chrono::microseconds>(since).count() * 60 / 1000000 + 1;
}

}  // namespace krv::platform
