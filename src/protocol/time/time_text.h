#pragma once

#include <cstdint>
#include <string>

namespace krv {

// Local seconds as "5 Mar 24,07:08:09," (day without leading zero, month
// abbreviation, year - 2000 in at least two digits, time, trailing comma).
std::string Seconds2String(int64_t seconds);

}  // namespace krv
