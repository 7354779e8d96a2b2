/*
 * Adds each saved reading into per-unit running totals, with every sum held at kTotalCap.
 */
#include "protocol/datafiles/running_totals.h"

#include <algorithm>

namespace krv::datafiles {

namespace {
int64_t CappedSum(int64_t total, int64_t add) { return std::min(total + add, kTotalCap); }
}  // namespace

void AddToTotals(RunningTotals& totals, int64_t unit, Values counts, FileStatus status) {
  const auto m = static_cast<size_t>(unit);
  auto& sums = totals.TotalCounts[m];
  // Column 0 takes this reading's count, replacing any earlier one. A shorter reading leaves the
  // higher columns' sums in place.
  const int64_t n = std::min<int64_t>(counts[0], 128);
  sums[0] = n;
  for (int64_t j = 1; j <= n; ++j) sums[j] = CappedSum(sums[j], counts[j]);
  totals.TotalStatus[m] = CappedSum(totals.TotalStatus[m], status.status);
  totals.TotalLightSensor[m] = CappedSum(totals.TotalLightSensor[m], status.light);
}

}  // namespace krv::datafiles
