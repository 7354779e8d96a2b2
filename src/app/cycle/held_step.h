#pragma once

#include <cstdint>

namespace krv {

// The codes of the held step labels whose step the timer repeats (MouseGo):
// a press sets the label's code, the release sets kNone.
namespace mouse_go {
inline constexpr int64_t kNone = 0;
inline constexpr int64_t kFirstTimeField = 1;  // light-time field 1..120: pulse row x 15 + column + 1
inline constexpr int64_t kLastTimeField = 120;
inline constexpr int64_t kRangeMin = 130;
inline constexpr int64_t kRangeMax = 131;
inline constexpr int64_t kMonSingle = 135;
inline constexpr int64_t kFirstIntensity = 141;  // pulses 1..8: 141..148
inline constexpr int64_t kRapidOn = 149;
inline constexpr int64_t kRapidPeriod = 150;
}  // namespace mouse_go

// What a held label steps.
enum class HeldStep { None, TimeField, MonitorRange, MonSingle, Intensity, Unknown };

constexpr HeldStep HeldStepOf(int64_t code) {
  using namespace mouse_go;
  if (code <= kNone) return HeldStep::None;
  if (code <= kLastTimeField) return HeldStep::TimeField;
  if (code == kRangeMin || code == kRangeMax) return HeldStep::MonitorRange;
  if (code == kMonSingle) return HeldStep::MonSingle;
  if (code >= kFirstIntensity && code <= kRapidPeriod) return HeldStep::Intensity;
  return HeldStep::Unknown;
}

}  // namespace krv
