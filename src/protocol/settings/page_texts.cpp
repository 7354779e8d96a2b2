/*
 * Builds the label texts of the preferences page from plain numbers, with one helper that adds the
 * unit and its plural.
 */
#include "protocol/settings/page_texts.h"

namespace krv::prefs {

namespace {

// Adds "s" only when n is above 1, so 0 and any negative count stay singular: 0 gives "0 second".
std::string Counted(int64_t n, const std::string& unit) { return std::to_string(n) + unit + (n > 1 ? "s" : ""); }

}  // namespace

std::string ReadingIntervalText(int64_t seconds) {
  // Minutes are truncated, not rounded: 90 seconds gives 90 / 60 = 1, so "1 minute".
  return seconds < 60 ? Counted(seconds, " second") : Counted(seconds / 60, " minute");
}

std::string TapIntervalText(int64_t seconds) { return "Tap Interval: " + Counted(seconds / 60, " min"); }

std::string MonitorRangeText(int64_t first, int64_t last) {
  return std::to_string(first) + " to " + std::to_string(last);
}

std::string TapCountText(int64_t count) { return "Tap Count: " + std::to_string(count); }

std::string TapNowText(int64_t monitor) { return "Tap Now: #" + std::to_string(monitor); }

}  // namespace krv::prefs
