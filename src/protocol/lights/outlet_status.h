#pragma once

#include <array>
#include <cstdint>

#include "protocol/lights/light_values.h"
#include "ui/geometry.h"

namespace krv::lights {

inline constexpr ui::Color kOutletOn = 0xFF7D00;   // orange
inline constexpr ui::Color kOutletOff = 0x0000FF;  // blue

// The fills of the outlet boxes 1..6 (at 0..5) for the status of the light
// controller's last exchange and the on-bits byte of its reply (bit k = outlet
// k + 1): after a good reply orange for an outlet on and blue for one off;
// white not read yet, yellow a power-on reset, black no interface unit, red any
// other status.
std::array<ui::Color, kOutletCount> OutletBoxColors(int64_t status, int64_t bits);

}  // namespace krv::lights
