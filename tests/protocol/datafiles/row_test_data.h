#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/datafiles/row_text.h"

namespace krv::datafiles::testdata {

// A data array's row of the given width with value count n and every value 0.
inline std::vector<int64_t> ArrayRow(size_t columns, int64_t n) {
  std::vector<int64_t> row(columns, 0);
  row[0] = n;
  return row;
}

// 32 values: the given ones first, zeros after them.
inline TubeValues Tubes(std::initializer_list<int64_t> first) {
  TubeValues values{};
  std::copy(first.begin(), first.end(), values.begin());
  return values;
}

// A row from its first ten columns as written and its 32 values.
inline std::string Row(const std::string& firstTenColumns, const TubeValues& values) {
  std::string row = firstTenColumns;
  for (const int64_t v : values) row += "\t" + std::to_string(v);
  return row + "\r\n";
}

}  // namespace krv::datafiles::testdata
