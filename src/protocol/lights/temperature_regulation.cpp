/*
 * Builds the test-mode temperature labels and turns each period's deviation from the set point
 * into the length of a cooling or a heating pulse.
 */
#include "protocol/lights/temperature_regulation.h"

#include <algorithm>

#include "protocol/time/text_number.h"

namespace krv::lights {

namespace {

constexpr int64_t kMaxMonitor = 9;
constexpr int64_t kSetPointStep = 5;
constexpr int64_t kLowestSetPoint = 200;
constexpr int64_t kHighestSetPoint = 300;
// The regulation itself takes set points up to 35.0 degrees.
constexpr int64_t kHighestRegulatedSetPoint = 350;

constexpr int64_t kRegulationPeriod = 300;  // seconds
constexpr int64_t kCoolSecondsPerTenth = 10;
constexpr int64_t kLongestCool = 90;
constexpr int64_t kHeatSecondsPerTenth = 30;
constexpr int64_t kLongestHeat = 240;

int64_t PulseTenths(int64_t deviation, int64_t secondsPerTenth, int64_t longest) {
  // 3 tenths too warm give 30 s, so 300 tenths. 10 tenths too cold give 300 s, held to 240, so
  // 2400.
  return 10 * std::clamp<int64_t>(deviation * secondsPerTenth, 0, longest);
}

}  // namespace

std::string SteppedTempConText(std::string_view text, bool up) {
  const int64_t n = LeadingNumber(text.substr(text.size() - std::min<size_t>(text.size(), 2)));
  return "Temp: " + std::to_string(std::clamp<int64_t>(up ? n + 1 : n - 1, 0, kMaxMonitor));
}

std::string SteppedTempSetText(std::string_view text, bool up) {
  const int64_t v = LeadingNumber(text) + (up ? kSetPointStep : -kSetPointStep);
  return std::to_string(std::clamp(v, kLowestSetPoint, kHighestSetPoint));
}

std::vector<RegulationChange> RegulateTemperature(int64_t temperature, int64_t monitor, std::string_view setPointText,
                                                  int64_t lastBinStart) {
  // Held to 200..350 here, wider than the label's 200..300 steps.
  const int64_t set = std::clamp(LeadingNumber(setPointText), kLowestSetPoint, kHighestRegulatedSetPoint);
  if (monitor <= 0) return {};
  // Without a valid reading both pulses get duration 0 and keep their start.
  if (temperature <= 0) return {{kCoolPulse, std::nullopt, 0}, {kHeatPulse, std::nullopt, 0}};
  if (lastBinStart % kRegulationPeriod != 0 || temperature == set) return {};
  if (temperature > set) {
    return {{kCoolPulse, lastBinStart, PulseTenths(temperature - set, kCoolSecondsPerTenth, kLongestCool)}};
  }
  return {{kHeatPulse, lastBinStart, PulseTenths(set - temperature, kHeatSecondsPerTenth, kLongestHeat)}};
}

}  // namespace krv::lights
