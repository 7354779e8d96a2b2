#pragma once

#include <array>
#include <cstdint>

#include "protocol/datafiles/monitor_file.h"
#include "protocol/datafiles/row_text.h"
#include "protocol/link/data_rows.h"

namespace krv::datafiles {

inline constexpr int64_t kTotalCap = 9999;

// The running totals, by monitor number: column 0 of TotalCounts is the value
// count of the last saved reading.
struct RunningTotals {
  DataArray<129> TotalCounts = DataArray<129>(129);
  std::array<int64_t, 129> TotalStatus{};
  std::array<int64_t, 129> TotalLightSensor{};
  int64_t TotalBins = 0;
};

// Adds one saved reading of the unit: its first 128 counts, its status and its
// light flag, each total stopping at 9999.
void AddToTotals(RunningTotals& totals, int64_t unit, Values counts, FileStatus status);

}  // namespace krv::datafiles
