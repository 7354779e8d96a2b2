#pragma once

#include <cstdint>
#include <string>

namespace krv::prefs {

// The texts of the preferences page's labels.

// "1 second", "30 seconds" below a minute, else whole minutes: "1 minute", "60 minutes".
std::string ReadingIntervalText(int64_t seconds);
// "Tap Interval: 1 min", "Tap Interval: 30 mins", in whole minutes.
std::string TapIntervalText(int64_t seconds);
// "3 to 40".
std::string MonitorRangeText(int64_t first, int64_t last);
// "Tap Count: 2".
std::string TapCountText(int64_t count);
// "Tap Now: #7".
std::string TapNowText(int64_t monitor);

}  // namespace krv::prefs
