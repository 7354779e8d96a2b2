/*
 * Builds the text rows of one unit's reading. Each blank-separated save code is looked up,
 * ignoring letter case, in a table that pairs it with a ReadingData array, a row builder and a
 * zone. The builder appends one row, or sixteen for the beam codes, through AppendRow with the
 * reading's shared head. Without save codes or typed data, only the counts row "Ct" is written.
 */
#include "protocol/datafiles/reading_rows.h"

#include <algorithm>
#include <array>

#include "protocol/time/text_compare.h"
#include "protocol/datafiles/row_values.h"

namespace krv::datafiles {

namespace {

using RowBuilder = void (*)(std::string& rows, const RowHead& head, std::string_view code, Values v, Zone zone);

// Adapts a value function that takes no zone to the RowBuilder signature: it writes one row with
// tube column 0 and ignores the zone argument.
template <TubeValues (*Compute)(Values)>
void OneRow(std::string& rows, const RowHead& head, std::string_view code, Values v, Zone) {
  AppendRow(rows, head, 0, code, Compute(v));
}

// Like OneRow, but passes the table entry's zone on to the value function; the tube column is
// again 0.
template <TubeValues (*Compute)(Values, Zone)>
void OneZoneRow(std::string& rows, const RowHead& head, std::string_view code, Values v, Zone zone) {
  AppendRow(rows, head, 0, code, Compute(v, zone));
}

// One row per pair of neighbouring tubes, numbered by the odd tube.
void BeamOddEvenRows(std::string& rows, const RowHead& head, std::string_view code, Values v, Zone) {
  // The tube runs 1, 3, …, 31, so each beam code gives 16 rows of two tubes' 16 beams each.
  for (int tube = 1; tube < kTubes; tube += 2) AppendRow(rows, head, tube, code, BeamPairValues(v, tube));
}

// One table entry: the code as rows spell it, the ReadingData member read through a pointer to
// member, the builder, and the zone handed to it.
struct TypedCode {
  std::string_view code;
  Values ReadingData::*array;
  RowBuilder append;
  Zone zone;
};

constexpr RowBuilder kTotal = OneRow<TotalValues>;
constexpr RowBuilder kZone = OneZoneRow<ZoneValues>;
constexpr RowBuilder kDwell = OneZoneRow<DwellValues>;
constexpr RowBuilder kLatency = OneZoneRow<LatencyValues>;
// Covers all four quadrants; builders that ignore the zone still receive it.
constexpr Zone kWhole{1, 4};

// In the order in which a field is compared with them.
const std::array<TypedCode, 31> kTypedCodes = {{
    {"MT", &ReadingData::moves, kTotal, kWhole},
    {"M12", &ReadingData::moves, kZone, kHalf12},
    {"M34", &ReadingData::moves, kZone, kHalf34},
    {"M1", &ReadingData::moves, kZone, Quadrant(1)},
    {"M2", &ReadingData::moves, kZone, Quadrant(2)},
    {"M3", &ReadingData::moves, kZone, Quadrant(3)},
    {"M4", &ReadingData::moves, kZone, Quadrant(4)},
    {"MBOE", &ReadingData::moves, BeamOddEvenRows, kWhole},
    {"CT", &ReadingData::counts, kTotal, kWhole},
    {"C12", &ReadingData::counts, kZone, kHalf12},
    {"C34", &ReadingData::counts, kZone, kHalf34},
    {"C1", &ReadingData::counts, kZone, Quadrant(1)},
    {"C2", &ReadingData::counts, kZone, Quadrant(2)},
    {"C3", &ReadingData::counts, kZone, Quadrant(3)},
    {"C4", &ReadingData::counts, kZone, Quadrant(4)},
    {"CBOE", &ReadingData::counts, BeamOddEvenRows, kWhole},
    {"D12", &ReadingData::dwell, kDwell, kHalf12},
    {"D34", &ReadingData::dwell, kDwell, kHalf34},
    {"D1", &ReadingData::dwell, kDwell, Quadrant(1)},
    {"D2", &ReadingData::dwell, kDwell, Quadrant(2)},
    {"D3", &ReadingData::dwell, kDwell, Quadrant(3)},
    {"D4", &ReadingData::dwell, kDwell, Quadrant(4)},
    {"L12", &ReadingData::latency, kLatency, kHalf12},
    {"L34", &ReadingData::latency, kLatency, kHalf34},
    {"L1", &ReadingData::latency, kLatency, Quadrant(1)},
    {"L2", &ReadingData::latency, kLatency, Quadrant(2)},
    {"L3", &ReadingData::latency, kLatency, Quadrant(3)},
    {"L4", &ReadingData::latency, kLatency, Quadrant(4)},
    {"LBOE", &ReadingData::latency, BeamOddEvenRows, kWhole},
    {"Pn", &ReadingData::position, OneRow<PositionValues>, kWhole},
    {"Rt", &ReadingData::rest, OneRow<RestValues>, kWhole},
}};

void AppendCodeRows(std::string& rows, const Reading& reading, std::string_view field) {
  // The first matching entry is used, so table order decides; a field matching no code, an empty
  // one included, adds no row.
  const auto code = std::ranges::find_if(kTypedCodes, [&](const TypedCode& c) { return EqualsIgnoringCase(c.code, field); });
  // The row carries the table's spelling of the code, not the letter case of the field.
  if (code != kTypedCodes.end()) code->append(rows, reading.head, code->code, reading.data.*code->array, code->zone);
}

}  // namespace

std::string ReadingRows(const Reading& reading, std::string_view saveCodes) {
  std::string rows;
  // Save codes are ignored without data blocks, and the single counts row is written instead.
  if (saveCodes.empty() || !reading.typedData) {
    AppendRow(rows, reading.head, 0, "Ct", CountsRowValues(reading.data.counts, reading.lightController));
    return rows;
  }
  for (size_t start = 0;;) {
    // When no blank follows, blank is npos and blank - start is huge, which substr limits to the
    // rest of the text.
    const size_t blank = saveCodes.find(' ', start);
    // Doubled or trailing blanks produce empty fields, which match nothing: "MT  C1" gives "MT",
    // "" and "C1".
    AppendCodeRows(rows, reading, saveCodes.substr(start, blank - start));
    if (blank == std::string_view::npos) return rows;
    start = blank + 1;
  }
}

}  // namespace krv::datafiles
