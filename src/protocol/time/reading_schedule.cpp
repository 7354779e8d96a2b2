/*
 * Decides from wall-clock seconds when a reading, or a tap of all monitors, begins by comparing
 * the interval now running with the one last served.
 */
#include "protocol/time/reading_schedule.h"

#include <algorithm>

namespace krv {

int64_t IntervalStart(int64_t seconds, int64_t interval) { return seconds / interval * interval; }

ReadingDecision ScheduleReading(int64_t secondsNow, int64_t interval, int64_t lastBinStart, int64_t readingTime) {
  const int64_t u = std::max<int64_t>(interval, 1);
  const int64_t binStart = IntervalStart(secondsNow, u);
  ReadingDecision decision;
  // 0 marks the first pass: the running interval counts as already begun, so it is not read.
  decision.lastBinStart = lastBinStart == 0 ? binStart : lastBinStart;
  if (!(decision.lastBinStart < binStart && readingTime < secondsNow)) return decision;
  decision.start = true;
  if (binStart != secondsNow) decision.banner = "Late reading";
  // For example, with interval 60, a last start of 120 and now in the bin at 240: 120 + 60 < 240,
  // so the bin at 180 went unread.
  if (decision.lastBinStart > 0 && decision.lastBinStart + u < binStart) decision.banner = "Skipped reading";
  decision.lastBinStart = binStart;
  return decision;
}

TapDecision ScheduleTap(int64_t secondsNow, int64_t tapInterval, int64_t tapBinStart, int64_t tapCount) {
  const int64_t tapStart = IntervalStart(secondsNow, tapInterval);
  // In the same or an earlier bin, as after a clock set back, there is no tap and the served start
  // is kept.
  if (tapBinStart >= tapStart) return {false, tapBinStart};
  return {tapCount > 0, tapStart};
}

}  // namespace krv
