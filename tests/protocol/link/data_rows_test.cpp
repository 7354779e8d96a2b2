#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "protocol/link/data_rows.h"

namespace krv {
namespace {

bool AllZero(const auto& table) {
  return std::all_of(table.begin(), table.end(),
                     [](const auto& row) { return std::all_of(row.begin(), row.end(), [](int64_t v) { return v == 0; }); });
}

void Scribble(auto& table) {
  for (auto& row : table) row.fill(-1);
}

// The tables take their zeros from the allocator, not from a fill; memory that
// held another window's rows must still come back as zeros.
TEST(DataRowsOfANewWindow, StartAsZerosAlsoOnMemoryUsedBefore) {
  for (int round = 0; round < 3; ++round) {
    auto rows = std::make_unique<DataRows>();
    EXPECT_TRUE(AllZero(rows->DataCounts) && AllZero(rows->DataMoves) && AllZero(rows->DataLatency)) << round;
    EXPECT_TRUE(AllZero(rows->DataDwell) && AllZero(rows->DataRest) && AllZero(rows->DataPosition)) << round;
    EXPECT_EQ(rows->DataCounts.size(), kDataRows);
    Scribble(rows->DataCounts);
    Scribble(rows->DataMoves);
    Scribble(rows->DataLatency);
    Scribble(rows->DataDwell);
    Scribble(rows->DataRest);
    Scribble(rows->DataPosition);
    const DataRows copy = *rows;
    EXPECT_EQ(copy.DataRest[kDataRows - 1][32], -1);  // a copy keeps the values
  }
}

}  // namespace
}  // namespace krv
