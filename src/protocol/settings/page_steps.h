#pragma once

#include <cstdint>
#include <string_view>

namespace krv::prefs {

inline constexpr int64_t kMaxMonitor = 120;
inline constexpr int64_t kMaxTapCount = 10;

// The upper half of a step label by the whole-number half of its height.
inline bool UpperHalf(int y, int height) { return y < height / 2; }

struct MonitorRange {
  int64_t first = 1;
  int64_t last = 1;
  bool operator==(const MonitorRange&) const = default;
};

// Brings the range into 1 <= first <= last <= 120, then steps the first
// (firstSide) or the last monitor once, never past the other or an end.
MonitorRange StepMonitorRange(MonitorRange range, bool firstSide, bool up);

// The tap count, first brought into 0..10 by its size, one step within 0..10.
int64_t StepTapCount(int64_t count, bool up);

// The monitor a "Tap Now: #n" text names: the number after the first "#" from
// the eighth character on, within 1..120.
int64_t TapNowMonitor(std::string_view text);

// The tap monitor one step up or down within 1..120.
int64_t StepTapMonitor(int64_t monitor, bool up);

}  // namespace krv::prefs
