#pragma once

#include <cstdint>

namespace krv::screens {

inline constexpr int64_t kWhite = 0xFFFFFF;
inline constexpr int64_t kBlack = 0x000000;
inline constexpr int64_t kGrey = 0x808080;
inline constexpr int64_t kGreen = 0x00FF00;
inline constexpr int64_t kYellow = 0xFFFF00;
inline constexpr int64_t kRed = 0xFF0000;

// The fill of a status box for the status code of a monitor's last exchange:
// white not read yet, green a good reply, yellow a power-on reset, black no
// interface unit answering, red any other fault.
int64_t StatusColor(int64_t status);

}  // namespace krv::screens
