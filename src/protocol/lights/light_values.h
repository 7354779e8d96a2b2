#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace krv::lights {

// The light schedule as plain values: pulses 0..7, outlets 0..5.
inline constexpr size_t kPulseCount = 8;
inline constexpr size_t kOutletCount = 6;
// Each outlet-switch frame serves one group of three outlets: 1-3 or 4-6.
inline constexpr size_t kGroupSize = 3;

using PulseValues = std::array<int64_t, kPulseCount>;
// ChannelCheck, indexed [outlet][pulse].
using ChannelMatrix = std::array<PulseValues, kOutletCount>;

// The use of a pulse on an outlet, as a matrix cell holds it.
inline constexpr int64_t kUnused = 0;
inline constexpr int64_t kAnyOn = 1;  // on while any such pulse is on; intensities add
inline constexpr int64_t kAllOn = 2;  // on only while all such pulses are on; fractions multiply

// 16-bit fields of the light frames hold 0..65535; 65535 as an off-time means
// "not within this interval".
inline constexpr int64_t kWordMax = 0xFFFF;

// What each outlet is to do in the coming reading interval. Times in tenths.
struct OutletPlan {
  std::array<bool, kOutletCount> onLamp{};
  std::array<int64_t, kOutletCount> lamp2Go{};
  std::array<int64_t, kOutletCount> rampChannel{};
  std::array<int64_t, kOutletCount> intensityChannel{};
};

// The intensity option (RampRapidSelect), letter case ignored.
enum class IntensityOption { None, Ramp, Rapid };
IntensityOption OptionOf(std::string_view rampRapidSelect);

}  // namespace krv::lights
