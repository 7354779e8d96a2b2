#pragma once

#include <cstdint>

namespace krv::platform {

// A local calendar date and time (month 1..12, day 1..31, hour 0..23).
struct LocalFields {
  int64_t year = 2000;
  int64_t month = 1;
  int64_t day = 1;
  int64_t hour = 0;
  int64_t minute = 0;
  int64_t second = 0;
  bool operator==(const LocalFields&) const = default;
};

// Whole local seconds since 2000-01-01 00:00:00, every day counting 86400 s.
int64_t LocalSecondsFromFields(const LocalFields& fields);
// The exact inverse of LocalSecondsFromFields.
LocalFields FieldsFromLocalSeconds(int64_t seconds);

class Clock {
 public:
  virtual ~Clock() = default;
  // The current local wall-clock date and time, the fraction of a second dropped.
  virtual LocalFields Now() = 0;
  // Monotonic count of sixtieths of a second; never 0, since 0 means "none".
  virtual int64_t Ticks() = 0;
};

// The local date and time of a UTC instant in the machine's time zone.
LocalFields LocalFieldsAt(int64_t utcSeconds);

// Reads the machine's local time zone and a monotonic clock.
class SystemClock final : public Clock {
 public:
  LocalFields Now() override;
  int64_t Ticks() override;
};

}  // namespace krv::platform
