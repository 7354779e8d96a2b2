#include "protocol/datafiles/running_totals.h"

#include <algorithm>

namespace krv::datafiles {

namespace {
int64_t CappedSum(int64_t total, int64_t add) { return std::min(total + add, kTotalCap); }
}  // namespace

void AddToTotals(const UnitTotals& totals, Values counts, FileStatus status) {
  const int64_t n = std::min<int64_t>(counts[0], 128);
  totals.counts[0] = n;
  for (int64_t j = 1; j <= n; ++j) totals.counts[j] = CappedSum(totals.counts[j], counts[j]);
  totals.status = CappedSum(totals.status, status.status);
  totals.lightSensor = CappedSum(totals.lightSensor, status.light);
}

}  // namespace krv::datafiles
