#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "protocol/lights/light_values.h"
#include "ui/geometry.h"

namespace krv::lights {

// An intensity (0..10000, edited in fives) or a rapid-pulse time (0..2000 ms).
enum class OptionFieldKind { Intensity, RapidMs };

// The step for an editing value (an intensity / 5, or the milliseconds).
int64_t EditStep(int64_t editValue);

// The text after one step of a field: its editing value is first brought down
// to a multiple of its step, then moved by the step and held to 0..2000.
std::string SteppedFieldText(std::string_view text, OptionFieldKind kind, bool up);

// The option after a click on its square: a second click clears it, a click on
// the other square replaces it.
std::string ToggledOption(std::string_view rampRapidSelect, std::string_view word);

// What the lights page shows for an intensity option.
struct PxdLayout {
  ui::Color rampFill;
  ui::Color rapidFill;
  std::string_view intensityHeading;
  std::string_view rampHeading;
  bool intensityAndRampShown;  // intensities, ramp times and their colons
  bool rapidShown;             // the rapid on time and period
  bool operator==(const PxdLayout&) const = default;
};
const PxdLayout& PxdLayoutOf(IntensityOption option);

}  // namespace krv::lights
