/*
 * Copies a decoded reply into its unit's data row, where each array keeps its count in column 0
 * and its values after it.
 */
#include "protocol/link/data_rows.h"

#include <algorithm>
#include <array>

namespace krv {

namespace {

template <size_t Columns>
void StoreArray(std::array<int64_t, Columns>& row, const ReplyArray& array) {
  // An array the reply did not fill sets only the count to 0 and leaves earlier values in place.
  if (array.empty()) {
    row[0] = 0;
    return;
  }
  // Longer arrays are cut at the row width: 40 elements fill only DataRest's 33 columns.
  std::copy_n(array.begin(), std::min(array.size(), Columns), row.begin());
}

}  // namespace

void StoreReply(DataRows& rows, const DecodedReply& reply) {
  const auto r = static_cast<size_t>(reply.row);
  rows.MonitorStatus[r] = reply.status;
  if (!reply.decoded) return;
  rows.EnhancedDataRcvdFlag[r] = reply.typedData;
  StoreArray(rows.DataCounts[r], reply.DataCounts);
  StoreArray(rows.DataMoves[r], reply.DataMoves);
  StoreArray(rows.DataLatency[r], reply.DataLatency);
  StoreArray(rows.DataDwell[r], reply.DataDwell);
  StoreArray(rows.DataRest[r], reply.DataRest);
  StoreArray(rows.DataPosition[r], reply.DataPosition);
}

}  // namespace krv
