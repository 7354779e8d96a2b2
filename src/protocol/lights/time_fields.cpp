/*
 * Maps the pulse table's time labels to the four values of a pulse row. kColumns gives each of the
 * 15 columns its value and step. TimeTexts splits a value into its columns' texts. SteppedTime
 * applies one click within the value's limits. Start times and periods are in seconds, durations
 * and ramp times in tenths, so their fixed steps carry a factor of 10.
 */
#include "protocol/lights/time_fields.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "protocol/lights/light_schedule.h"

namespace krv::lights {

namespace {

constexpr int64_t kDay = 86400;
constexpr int64_t kHour = 3600;
constexpr int64_t kMinute = 60;
constexpr int64_t kMaxDayShown = 9;

// The step of a column: a fixed number of the value's units, or one that follows
// the reading interval.
enum class StepKind { Fixed, MinuteOrInterval, Interval };
struct ColumnRule {
  TimeValue value;
  StepKind kind;
  int64_t step;
};

// Column c's value and step are kColumns[c]. In tenths, 10 * kHour is one hour, 10 * kMinute one
// minute, 10 one second.
constexpr std::array<ColumnRule, kTimeColumns> kColumns{{
    {TimeValue::OnTime, StepKind::Fixed, kDay},
    {TimeValue::OnTime, StepKind::Fixed, kHour},
    {TimeValue::OnTime, StepKind::MinuteOrInterval, 0},
    {TimeValue::OnTime, StepKind::Interval, 0},
    {TimeValue::Duration, StepKind::Fixed, 10 * kHour},
    {TimeValue::Duration, StepKind::Fixed, 10 * kMinute},
    {TimeValue::Duration, StepKind::Fixed, 10},
    {TimeValue::Duration, StepKind::Fixed, 1},
    {TimeValue::Period, StepKind::Fixed, kHour},
    {TimeValue::Period, StepKind::MinuteOrInterval, 0},
    {TimeValue::Period, StepKind::Interval, 0},
    {TimeValue::RampTime, StepKind::Fixed, 10 * kHour},
    {TimeValue::RampTime, StepKind::Fixed, 10 * kMinute},
    {TimeValue::RampTime, StepKind::Fixed, 10},
    {TimeValue::RampTime, StepKind::Fixed, 1},
}};

int64_t StepOf(const ColumnRule& rule, int64_t updateInt) {
  switch (rule.kind) {
    case StepKind::MinuteOrInterval:
      // updateInt 300 makes a minutes click 300 s; updateInt 10 makes it 60 s.
      return std::max(updateInt, kMinute);
    case StepKind::Interval:
      return updateInt;
    case StepKind::Fixed:
      break;
  }
  return rule.step;
}

struct Limits {
  int64_t lower;
  int64_t upper;
};

Limits LimitsOf(TimeValue value, const StepContext& context) {
  switch (value) {
    case TimeValue::OnTime:
      return {context.onTimeMin, context.onTimeMax};
    case TimeValue::Duration:
      return {0, kMaxDuration};
    case TimeValue::Period:
      return {0, kMaxPeriod};
    case TimeValue::RampTime:
      break;
  }
  return {0, kMaxRampTime};
}

// At least two digits, as the mask "00" writes a number.
std::string TwoDigits(int64_t n) {
  const std::string digits = std::to_string(std::llabs(n));
  // 5 gives "05", -5 gives "-05", 123 stays "123".
  return (n < 0 ? "-" : "") + std::string(digits.size() < 2 ? 1 : 0, '0') + digits;
}

// A sign and one digit, as the mask "+0" writes a day from -9 to 9.
std::string DayText(int64_t day) { return (day < 0 ? "-" : "+") + std::to_string(std::llabs(day)); }

}  // namespace

TimeFieldCell TimeFieldOfIndex(int64_t index) {
  // Index 1 is row 0, column 0; 16 is row 1, column 0; 120 is row 7, column 14.
  return {static_cast<size_t>((index - 1) / kTimeColumns), static_cast<int>((index - 1) % kTimeColumns)};
}

TimeValue ValueOfColumn(int column) { return kColumns.at(static_cast<size_t>(column)).value; }

int FirstColumnOf(TimeValue value) {
  const auto first = std::find_if(kColumns.begin(), kColumns.end(),
                                  [value](const ColumnRule& rule) { return rule.value == value; });
  // Every TimeValue appears in kColumns, so this is always 0, 4, 8 or 11.
  return static_cast<int>(first - kColumns.begin());
}

std::vector<ColumnText> TimeTexts(int64_t value, int firstColumn, int64_t timeOfToday) {
  std::vector<ColumnText> texts;
  int column = firstColumn;
  int64_t seconds = value;
  switch (ValueOfColumn(firstColumn)) {
    case TimeValue::OnTime: {
      seconds = value % kDay;
      // timeOfToday of 100 days and a value of 102 days plus 3723 s give "+2", then "01", "02",
      // "03".
      const int64_t day = (value - seconds - timeOfToday) / kDay;
      texts.push_back({column, DayText(std::clamp(day, -kMaxDayShown, kMaxDayShown))});
      ++column;
      break;
    }
    case TimeValue::Duration:
    case TimeValue::RampTime:
      // The tenths digit is written first, three columns on, and the rest counts as whole seconds:
      // 37235 gives ".5", then 01, 02, 03.
      texts.push_back({column + 3, "." + std::string(1, std::to_string(value % 10).back())});
      seconds = value / 10;
      break;
    case TimeValue::Period:
      break;
  }
  // Hours are not wrapped at 24, so a long duration can show more than two hour digits.
  const int64_t h = seconds / kHour;
  const int64_t m = (seconds - kHour * h) / kMinute;
  const int64_t s = seconds - kHour * h - kMinute * m;
  texts.push_back({column, TwoDigits(h)});
  texts.push_back({column + 1, TwoDigits(m)});
  texts.push_back({column + 2, TwoDigits(s)});
  return texts;
}

int64_t SteppedTime(int64_t value, int column, bool up, const StepContext& context) {
  const ColumnRule& rule = kColumns.at(static_cast<size_t>(column));
  const int64_t step = StepOf(rule, context.updateInt);
  const Limits limits = LimitsOf(rule.value, context);
  // Only the limit in the click's direction is applied.
  return up ? std::min(value + step, limits.upper) : std::max(value - step, limits.lower);
}

}  // namespace krv::lights
