#pragma once

#include <array>
#include <cstdint>

#include "protocol/datafiles/monitor_file.h"
#include "protocol/datafiles/row_text.h"

namespace krv::datafiles {

inline constexpr int64_t kTotalCap = 9999;

// One unit's running totals as the window holds them.
struct UnitTotals {
  std::array<int64_t, 129>& counts;  // column 0: value count of the last reading
  int64_t& status;
  int64_t& lightSensor;
};

// Adds one saved reading: its first 128 counts, its status and its light flag,
// each total stopping at 9999.
void AddToTotals(const UnitTotals& totals, Values counts, FileStatus status);

}  // namespace krv::datafiles
