#pragma once

#include <cstdint>

namespace krv {

// Bus addresses: monitors 1..120, the light controller, and all units at once.
inline constexpr int64_t kLastMonitorAddress = 120;
inline constexpr int64_t kLightControllerAddress = 125;
inline constexpr int64_t kBroadcastAddress = 127;

}  // namespace krv
