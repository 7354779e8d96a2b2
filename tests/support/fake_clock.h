#pragma once

#include "platform/clock.h"

namespace krv::testing {

// A clock the test sets: local seconds since 2000-01-01 and platform ticks.
class FakeClock final : public platform::Clock {
 public:
  platform::LocalFields Now() override { return platform::FieldsFromLocalSeconds(seconds); }
  int64_t Ticks() override { return ticks; }

  void SetLocal(const platform::LocalFields& fields) { seconds = platform::LocalSecondsFromFields(fields); }
  // Moves time on by one 50 ms timer period: three platform ticks.
  void AdvanceMs(int64_t ms) {
    millis += ms;
    seconds += millis / 1000;
    millis %= 1000;
    ticks += ms * 60 / 1000;
  }

  int64_t seconds = 0;
  int64_t millis = 0;
  int64_t ticks = 1;
};

}  // namespace krv::testing
