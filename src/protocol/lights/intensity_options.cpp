/*
 * Supplies the lights page's editing rules. It holds the step table that an intensity or
 * rapid-pulse field's arrows follow, the click toggle of the ramp and rapid squares, and the fills
 * and headings each intensity option shows.
 */
#include "protocol/lights/intensity_options.h"

#include <algorithm>
#include <array>

#include "protocol/time/text_compare.h"
#include "protocol/time/text_number.h"

namespace krv::lights {

namespace {

constexpr int64_t kMaxEditValue = 2000;
constexpr int64_t kIntensityUnit = 5;

// Editing values from `from` upwards step by `step`.
struct StepRow {
  int64_t from;
  int64_t step;
};
// Rows must stay in ascending order of from, since EditStep searches them from the top down.
constexpr std::array<StepRow, 6> kSteps{{{0, 1}, {11, 2}, {50, 5}, {200, 10}, {400, 25}, {1000, 50}}};

constexpr ui::Color kChosen = 0x808080;
constexpr ui::Color kNotChosen = 0xFFFFFF;

constexpr PxdLayout kNoOption{kNotChosen, kNotChosen, "", "", false, false};
// "Ramp TIme" is the heading users know from the program's pages.
constexpr PxdLayout kRampLayout{kChosen, kNotChosen, "Intensity", "Ramp TIme", true, false};
constexpr PxdLayout kRapidLayout{kNotChosen, kChosen, "On msec", "Period msec", false, true};

}  // namespace

int64_t EditStep(int64_t editValue) {
  // The search runs from the highest row down, so the last row whose from is at most the value
  // wins.
  const auto above = std::find_if(kSteps.rbegin(), kSteps.rend(), [editValue](const StepRow& row) {
    return editValue >= row.from;
  });
  // Only a negative editing value matches no row, and it falls back to the first step of 1.
  return above == kSteps.rend() ? kSteps.front().step : above->step;
}

std::string SteppedFieldText(std::string_view text, OptionFieldKind kind, bool up) {
  const int64_t unit = kind == OptionFieldKind::Intensity ? kIntensityUnit : 1;
  // The text is read by its leading number; intensities are edited in units of five.
  int64_t e = LeadingNumber(text) / unit;
  const int64_t s = EditStep(e);
  // Example: an intensity of 1234 going up gives e = 246 and step 10. Snapping gives 240, the step
  // gives 250, and the text becomes 1250.
  e = s * (e / s);
  e = up ? std::min(e + s, kMaxEditValue) : std::max<int64_t>(e - s, 0);
  return std::to_string(unit * e);
}

std::string ToggledOption(std::string_view rampRapidSelect, std::string_view word) {
  // The comparison ignores case, but the option returned keeps the caller's spelling of word.
  return EqualsIgnoringCase(rampRapidSelect, word) ? std::string() : std::string(word);
}

const PxdLayout& PxdLayoutOf(IntensityOption option) {
  switch (option) {
    case IntensityOption::Ramp:
      return kRampLayout;
    case IntensityOption::Rapid:
      return kRapidLayout;
    case IntensityOption::None:
      break;
  }
  return kNoOption;
}

}  // namespace krv::lights
