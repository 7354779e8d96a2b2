/*
 * Formats local seconds as a short date and time text from the platform's local-time fields,
 * through snprintf.
 */
#include "protocol/time/time_text.h"

#include <array>
#include <cstdio>

#include "platform/clock.h"

namespace krv {

std::string Seconds2String(int64_t seconds) {
  static constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const platform::LocalFields f = platform::FieldsFromLocalSeconds(seconds);
  char text[64];
  // %02lld pads the year to two digits but does not cut it: 2024 prints 24 and 2105 prints 105.
  // The month table is indexed by month - 1, so the month must be 1..12.
  std::snprintf(text, sizeof text, "%lld %s %02lld,%02lld:%02lld:%02lld,", static_cast<long long>(f.day),
                kMonths[static_cast<size_t>(f.month - 1)], static_cast<long long>(f.year - 2000),
                static_cast<long long>(f.hour), static_cast<long long>(f.minute), static_cast<long long>(f.second));
  return text;
}

}  // namespace krv
