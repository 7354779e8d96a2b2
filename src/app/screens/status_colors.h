#pragma once

#include <cstdint>

#include "ui/geometry.h"

namespace krv::screens {

inline constexpr ui::Color kWhite = 0xFFFFFF;
inline constexpr ui::Color kBlack = 0x000000;
inline constexpr ui::Color kGrey = 0x808080;
inline constexpr ui::Color kGreen = 0x00FF00;
inline constexpr ui::Color kYellow = 0xFFFF00;
inline constexpr ui::Color kRed = 0xFF0000;

// The fill of a status box for the status code of a monitor's last exchange:
// white not read yet, green a good reply, yellow a power-on reset, black no
// interface unit answering, red any other fault.
ui::Color StatusColor(int64_t status);

}  // namespace krv::screens
