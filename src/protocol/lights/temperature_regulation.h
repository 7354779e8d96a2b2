#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace krv::lights {

// Test-mode regulation starts pulse 7 (index 6) to heat and pulse 8 (index 7)
// to cool.
inline constexpr size_t kHeatPulse = 6;
inline constexpr size_t kCoolPulse = 7;

// The monitor label after a click: "Temp: 0".."Temp: 9"; the number is read
// from the text's last two characters, so "Temp Off" counts as 0.
std::string SteppedTempConText(std::string_view text, bool up);

// The set-point label (tenths of a degree) after a click: 5 up or down, held
// to 200..300.
std::string SteppedTempSetText(std::string_view text, bool up);

// A regulation pulse's new values, in the order they are to be written and
// shown: the start (when it moves) before the duration (tenths).
struct RegulationChange {
  size_t pulse = 0;
  std::optional<int64_t> onTime;
  int64_t duration = 0;
  bool operator==(const RegulationChange&) const = default;
};

// What one reading's regulation changes, from the temperature (tenths of a
// degree; 0 or less: no valid reading), the monitor (0 or less: none), the
// set-point text and the reading's bin start. Without a valid reading both
// pulses stop; otherwise, at bin starts on a multiple of 300 s, the pulse for
// the deviation starts at the bin start: cooling 10 s per tenth above (at most
// 90 s), heating 30 s per tenth below (at most 240 s).
std::vector<RegulationChange> RegulateTemperature(int64_t temperature, int64_t monitor, std::string_view setPointText,
                                                  int64_t lastBinStart);

}  // namespace krv::lights
