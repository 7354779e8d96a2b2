#pragma once

#include <cstdint>

namespace krv {

// Outcome of a unit's last exchange, per data row (MonitorStatus).
inline constexpr int64_t StatusNone = 0;
inline constexpr int64_t StatusGood = 1;
inline constexpr int64_t StatusGoodLightOff = 3;
inline constexpr int64_t StatusGoodLightOn = 4;
// A single status byte 0xF0..0xFF gives 23 plus its low four bits.
inline constexpr int64_t StatusOnlyCodeBase = 23;
inline constexpr int64_t StatusPowerOnReset = 24;
inline constexpr int64_t StatusOnlyOther = 39;
inline constexpr int64_t StatusBadLength = 49;
inline constexpr int64_t StatusNoConnection = 50;
inline constexpr int64_t StatusNoResponse = 51;
inline constexpr int64_t StatusBadStart = 52;
inline constexpr int64_t StatusBadAddress = 53;
inline constexpr int64_t StatusEchoMismatch = 54;
inline constexpr int64_t StatusBadChecksum = 55;

}  // namespace krv
