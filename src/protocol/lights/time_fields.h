#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace krv::lights {

// The time fields of the pulse table: 15 columns in each of the 8 pulse rows.
// Columns 0..3 show the start time (day from today, hours, minutes, seconds),
// 4..7 the duration (hours, minutes, seconds, tenths), 8..10 the repeat period
// (hours, minutes, seconds) and 11..14 the ramp time (as the duration).
inline constexpr int kTimeColumns = 15;

// The label of index i (1..120) stands in row (i - 1) / 15, column (i - 1) % 15.
struct TimeFieldCell {
  size_t row = 0;
  int column = 0;
};
TimeFieldCell TimeFieldOfIndex(int64_t index);

// The four values of a pulse row and the column each begins at.
enum class TimeValue { OnTime, Duration, Period, RampTime };
TimeValue ValueOfColumn(int column);
int FirstColumnOf(TimeValue value);

// One label's new text.
struct ColumnText {
  int column = 0;
  std::string text;
  bool operator==(const ColumnText&) const = default;
};

// The texts of a value in the columns from `firstColumn` (0, 4, 8 or 11), in
// writing order. A start time (seconds since 2000) shows its day counted from
// `timeOfToday` as "+0".."+9" or "-1".."-9" (held there beyond nine days) and
// its time of day; a duration or ramp time (tenths) shows ".d" in its tenths
// column, then its whole seconds; every hour, minute and second has two digits.
std::vector<ColumnText> TimeTexts(int64_t value, int firstColumn, int64_t timeOfToday);

// What the steps and limits of the start time depend on.
struct StepContext {
  int64_t updateInt = 1;  // seconds
  int64_t onTimeMin = 0;
  int64_t onTimeMax = 0;
};

// The value shown from `column` stepped once up or down by that column's step,
// held to the value's limits. The start-time and period minutes step by the
// reading interval when it is longer than a minute, their seconds always by it.
// Nothing is rounded to the interval here: the timing check does that at the
// next pulse generation.
int64_t SteppedTime(int64_t value, int column, bool up, const StepContext& context);

}  // namespace krv::lights
