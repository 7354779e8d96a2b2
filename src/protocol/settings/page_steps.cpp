#include "protocol/settings/page_steps.h"

#include <algorithm>
#include <cstdlib>

#include "protocol/time/text_number.h"

namespace krv::prefs {

namespace {

// The search for the "#" of "Tap Now: #n" starts at its eighth character.
constexpr size_t kTapNumberSearchFrom = 7;

int64_t StepWithin(int64_t value, bool up, int64_t low, int64_t high) {
  if (up) return value < high ? value + 1 : value;
  return value > low ? value - 1 : value;
}

}  // namespace

MonitorRange StepMonitorRange(MonitorRange range, bool firstSide, bool up) {
  range.first = std::clamp<int64_t>(range.first, 1, kMaxMonitor);
  range.last = std::max(std::clamp<int64_t>(range.last, 1, kMaxMonitor), range.first);
  if (firstSide) {
    range.first = StepWithin(range.first, up, 1, range.last);
  } else {
    range.last = StepWithin(range.last, up, range.first, kMaxMonitor);
  }
  return range;
}

int64_t StepTapCount(int64_t count, bool up) {
  // The size of a count below -10 (the most negative has none that fits) is above 10 all the same.
  const int64_t size = count >= -kMaxTapCount ? std::abs(count) : kMaxTapCount;
  return StepWithin(std::min(size, kMaxTapCount), up, 0, kMaxTapCount);
}

int64_t TapNowMonitor(std::string_view text) {
  const size_t mark = text.find('#', kTapNumberSearchFrom);
  const std::string_view number = mark == std::string_view::npos ? text : text.substr(mark + 1);
  return std::clamp<int64_t>(LeadingNumber(number), 1, kMaxMonitor);
}

int64_t StepTapMonitor(int64_t monitor, bool up) { return StepWithin(monitor, up, 1, kMaxMonitor); }

}  // namespace krv::prefs
