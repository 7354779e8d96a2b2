/*
 * Splits monitor file text into tab-separated rows, groups neighbouring rows by their reading
 * number, and reads columns as integers.
 */
#include "reliability/row_groups.h"

#include <charconv>

namespace krv::testing {

// Gives -1 unless the whole column is a decimal integer, so an empty column or one such as 7x
// gives -1, which is then refused as a reading.
int64_t Number(std::string_view column) {
  int64_t value = -1;
  const auto [end, error] = std::from_chars(column.data(), column.data() + column.size(), value);
  return error == std::errc() && end == column.data() + column.size() ? value : -1;
}

namespace {

Row Columns(std::string_view line) {
  Row columns;
  for (size_t start = 0;;) {
    // A line with n tabs gives n+1 columns, so every row has at least its reading column.
    const size_t tab = line.find('\t', start);
    columns.push_back(line.substr(start, tab - start));
    if (tab == std::string_view::npos) return columns;
    start = tab + 1;
  }
}

}  // namespace

ParsedRows ParseRowGroups(std::string_view text) {
  ParsedRows parsed;
  for (size_t start = 0; start < text.size();) {
    const size_t end = text.find("\r\n", start);
    if (end == std::string_view::npos) {
      parsed.error = "torn row at byte " + std::to_string(start);
      return parsed;
    }
    Row row = Columns(text.substr(start, end - start));
    start = end + 2;
    const int64_t reading = Number(row[kReading]);
    if (row.size() != kRowColumns || reading < 1) {
      parsed.error = "malformed row at byte " + std::to_string(start);
      return parsed;
    }
    // Readings 1, 1, 2 give two groups; readings 1, 2, 1 give three.
    if (parsed.groups.empty() || parsed.groups.back().reading != reading) parsed.groups.push_back({reading, {}});
    parsed.groups.back().rows.push_back(std::move(row));
  }
  return parsed;
}

}  // namespace krv::testing
