#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace krv::testing {

// A monitor file row: 42 tab-separated columns, CR LF at the end.
inline constexpr size_t kRowColumns = 42;
inline constexpr size_t kFirstValueColumn = 10;

enum Column : size_t { kReading = 0, kDate = 1, kTime = 2, kStatus = 3, kUnit = 5, kTube = 6, kCode = 7, kLight = 9 };

using Row = std::vector<std::string_view>;

// The rows one unit wrote for one reading.
struct RowGroup {
  int64_t reading = 0;
  std::vector<Row> rows;
};

struct ParsedRows {
  std::vector<RowGroup> groups;
  std::string error;  // empty when every row is whole
};

// Splits a file's text into rows and groups neighbouring rows of the same
// reading. A row without its line end or with another number of columns is torn.
// The views point into `text`.
ParsedRows ParseRowGroups(std::string_view text);

int64_t Number(std::string_view column);

}  // namespace krv::testing
