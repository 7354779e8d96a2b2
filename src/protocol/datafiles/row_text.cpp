/*
 * Formats tab-separated data rows. MakeRowHead builds a reading's shared columns once. AppendRow
 * then places each row's tube and code between the head's two parts, followed by the 32 values and
 * CR LF.
 */
#include "protocol/datafiles/row_text.h"

#include <charconv>

namespace krv::datafiles {

namespace {

void AppendNumber(std::string& text, int64_t value) {
  // 24 characters hold any int64_t, whose longest form, the minimum with its sign, has 20.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  text.append(digits, end);
}

void AppendColumn(std::string& text, int64_t value) {
  text += '\t';
  AppendNumber(text, value);
}

}  // namespace

RowHead MakeRowHead(int64_t readingIndex, std::string_view date, std::string_view time, int64_t status,
                    int64_t unit, int64_t light) {
  RowHead head;
  AppendNumber(head.first, readingIndex);
  ((head.first += '\t') += date) += '\t';
  head.first += time;
  AppendColumn(head.first, status);
  head.first += "\t0";  // readings merged into this one: never any
  AppendColumn(head.first, unit);
  // head.last starts with a tab so that AppendRow can add it straight after the code; column 9 is
  // always 0, column 10 the light value.
  head.last = "\t0";
  AppendColumn(head.last, light);
  return head;
}

void AppendRow(std::string& rows, const RowHead& head, int64_t tube, std::string_view code,
               const TubeValues& values) {
  rows += head.first;
  AppendColumn(rows, tube);
  (rows += '\t') += code;
  rows += head.last;
  for (const int64_t value : values) AppendColumn(rows, value);
  rows += "\r\n";
}

}  // namespace krv::datafiles
