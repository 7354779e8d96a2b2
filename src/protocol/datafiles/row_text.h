#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv::datafiles {

inline constexpr int kTubes = 32;

// One array's row of a unit's reading: element 0 is the value count n, elements
// 1..n the values.
using Values = std::span<const int64_t>;

// The 32 data columns of a row, tube 1 first.
using TubeValues = std::array<int64_t, kTubes>;

// The columns that every row of one unit's reading shares.
struct RowHead {
  std::string first;  // columns 1 to 6, no tab at either end
  std::string last;   // columns 9 and 10 with their leading tabs
};

RowHead MakeRowHead(int64_t readingIndex, std::string_view date, std::string_view time, int64_t status,
                    int64_t unit, int64_t light);

// Appends one row: the head with tube and code, the 32 values, CR LF.
void AppendRow(std::string& rows, const RowHead& head, int64_t tube, std::string_view code,
               const TubeValues& values);

}  // namespace krv::datafiles
