#pragma once

#include <cstdint>
#include <string>

namespace krv {

// The start of the interval of the given length that holds `seconds`; intervals
// lie on whole multiples of their length counted from 2000-01-01 00:00 local time.
int64_t IntervalStart(int64_t seconds, int64_t interval);

// What the reading scheduler decides in one pass outside a reading.
struct ReadingDecision {
  bool start = false;          // a reading begins now
  std::string banner;          // "", "Late reading" or "Skipped reading" (only with start)
  int64_t lastBinStart = 0;    // the new start of the interval last begun
};

// Readings begin at each new wall-clock multiple of `interval` (at least 1 s).
// The interval running at the first pass (lastBinStart 0) is not read. A reading
// whose tick fell after the interval's first second is late; one that follows a
// whole interval without a reading reports the skipped reading instead. A clock
// set back starts nothing until it passes the last bin start and reading time.
ReadingDecision ScheduleReading(int64_t secondsNow, int64_t interval, int64_t lastBinStart, int64_t readingTime);

struct TapDecision {
  bool tap = false;          // tap every monitor now
  int64_t tapBinStart = 0;   // the new start of the tap interval last served
};

// A tap of all monitors at each new wall-clock multiple of `tapInterval` while
// taps are on (tapCount above 0); the first pass after start-up taps at once.
// `tapInterval` is at least 1 (the scheduler raises it first).
TapDecision ScheduleTap(int64_t secondsNow, int64_t tapInterval, int64_t tapBinStart, int64_t tapCount);

}  // namespace krv
