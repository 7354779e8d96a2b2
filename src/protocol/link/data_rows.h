#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "protocol/link/decoded_reply.h"
#include "protocol/link/zeroed_allocator.h"

namespace krv {

// Row m holds the live reply of unit m, row m + kReadingCopy that of the reading.
inline constexpr int64_t kReadingCopy = 128;
inline constexpr size_t kDataRows = 257;

// The two copies of a unit's data row: the live view's and the reading's.
enum class RowCopy { Live, Reading };

// The data row of a unit: m for the live view, m + 128 for the reading.
constexpr int64_t UnitRow(int64_t unit, RowCopy copy) { return copy == RowCopy::Reading ? unit + kReadingCopy : unit; }

// Rows of zeros that take memory only once written (a reading writes the first
// page of each unit's row).
template <size_t Columns>
using DataArray = std::vector<std::array<int64_t, Columns>, ZeroedAllocator<std::array<int64_t, Columns>>>;

// The decoded replies, one data row per unit and copy: column 0 of an array's
// row is its value count, columns 1..n the values. Heap-allocated, so a window
// can be built on the stack of a test.
struct DataRows {
  DataArray<513> DataCounts = DataArray<513>(kDataRows);
  DataArray<513> DataMoves = DataArray<513>(kDataRows);
  DataArray<513> DataLatency = DataArray<513>(kDataRows);
  DataArray<129> DataDwell = DataArray<129>(kDataRows);
  DataArray<33> DataRest = DataArray<33>(kDataRows);
  DataArray<33> DataPosition = DataArray<33>(kDataRows);
  std::array<int64_t, kDataRows> MonitorStatus{};
  std::array<bool, kDataRows> EnhancedDataRcvdFlag{};
};

// Stores an exchange's outcome in its row: always the status; for a decoded
// reply also every array's count, the values it carries and the typed-data
// flag. Columns above a count keep what earlier replies left there.
void StoreReply(DataRows& rows, const DecodedReply& reply);

}  // namespace krv
