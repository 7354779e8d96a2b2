/*
 * Turns one data row into what the channel grid draws. A kind letter and the row's value count
 * pick a shape from a fixed table, the shape gives a layout, and the layout sets how many cells
 * are filled, how the row headers are numbered and whether bank arrows show. GridPlan picks which
 * kinds to draw for a monitor from the chosen data-kind label. LineEndY gives where the column
 * lines stop for the rows drawn.
 */
#include "app/screens/channel_grid.h"

#include <algorithm>
#include <array>
#include <utility>

#include "protocol/time/text_compare.h"

namespace krv::screens {

namespace {

// Tube numbers above 32 get an empty header.
constexpr int kTubes = 32;
constexpr int64_t kBankValues = 128;
// Starting bounds of the min/max scan: largest never ends below 0 and smallest never above 99999,
// even when every value lies outside them.
constexpr int64_t kMinMaxStartLargest = 0;
constexpr int64_t kMinMaxStartSmallest = 99999;
constexpr int64_t kPositionLow = 1;
constexpr int64_t kPositionHigh = 15;

// How a section lays out its values.
enum class Shape {
  Dashes2,  // 2 rows of "-"
  Dashes8,  // 8 rows of "-"
  Tubes16,  // 32 values, 16 tubes a grid row
  Tubes4,   // 128 values, 4 tubes a grid row (a quadrant slot a cell)
  Banked,   // 128 of 512 values, 1 tube a grid row (a beam slot a cell)
};

// The shape a kind takes when its row holds 32, 128 or 512 values, or any other count.
struct KindShapes {
  char kind;
  Shape n32;
  Shape n128;
  Shape n512;
  Shape other;
};

constexpr std::array<KindShapes, 7> kKindShapes = {{
    {'M', Shape::Tubes16, Shape::Tubes4, Shape::Banked, Shape::Dashes2},
    {'C', Shape::Tubes16, Shape::Tubes4, Shape::Banked, Shape::Dashes2},
    {'L', Shape::Dashes8, Shape::Tubes4, Shape::Banked, Shape::Dashes8},
    {'D', Shape::Dashes8, Shape::Tubes4, Shape::Dashes8, Shape::Dashes8},
    {'T', Shape::Tubes16, Shape::Tubes4, Shape::Dashes8, Shape::Dashes8},
    {'R', Shape::Tubes16, Shape::Dashes2, Shape::Dashes2, Shape::Dashes2},
    {'P', Shape::Tubes16, Shape::Dashes2, Shape::Dashes2, Shape::Dashes2},
}};

struct Layout {
  int rows;
  int tubesPerRow;
  int64_t values;  // 0: rows of "-"
  bool banked;
};

Layout LayoutOf(Shape shape) {
  switch (shape) {
    case Shape::Dashes2: return {2, 16, 0, false};
    case Shape::Dashes8: return {8, 4, 0, false};
    case Shape::Tubes16: return {2, 16, 32, false};
    case Shape::Tubes4: return {8, 4, 128, false};
    case Shape::Banked: return {8, 1, 128, true};
  }
  // Reached only for a value outside the enumerators.
  return {2, 16, 0, false};
}

Shape ShapeOf(char kind, bool good, int64_t count) {
  const auto* entry =
      std::find_if(kKindShapes.begin(), kKindShapes.end(), [kind](const KindShapes& k) { return k.kind == kind; });
  // A bad reading, or a kind letter missing from the table, gives two rows of dashes. Otherwise
  // the count picks the column, so 'T' with 512 values gives Dashes8.
  if (!good || entry == kKindShapes.end()) return Shape::Dashes2;
  switch (count) {
    case 32: return entry->n32;
    case 128: return entry->n128;
    case 512: return entry->n512;
    default: return entry->other;
  }
}

// Pads to two digits: 5 gives "05", 12 stays "12".
std::string TubeNumber(int64_t tube) { return tube < 10 ? "0" + std::to_string(tube) : std::to_string(tube); }

// Left and right header of each grid row: the first and the last tube it shows.
std::vector<std::string> Headers(const Layout& layout, std::string_view tag, int64_t bank) {
  std::vector<std::string> headers;
  // Banked rows start counting at bank*8, so bank 2 numbers its eight rows 17..24.
  int64_t tube = layout.banked ? kGridRows * bank : 0;
  for (int k = 1; k <= 2 * layout.rows; ++k) {
    const bool left = k % 2 == 1;
    // Each pair adds 1 for the left header and tubesPerRow-1 for the right. With 4 tubes a row,
    // row 1 reads 01/04 and row 2 05/08. Banked rows add 0 for the right, so both sides show the
    // same tube.
    tube += left ? 1 : layout.tubesPerRow - 1;
    std::string text;
    if (tube <= kTubes) {
      text = TubeNumber(tube);
      if (!tag.empty()) text = left ? std::string(tag) + "  " + text : text + "  " + std::string(tag);
    }
    headers.push_back(std::move(text));
  }
  return headers;
}

}  // namespace

GridSection SectionOf(char kind, bool good, std::span<const int64_t> row, std::string_view tag, int64_t bank) {
  // An empty row counts as 0 values, which takes the kind's 'other' shape.
  const int64_t count = row.empty() ? 0 : row[0];
  const Layout layout = LayoutOf(ShapeOf(kind, good, count));
  GridSection section{.rows = layout.rows,
                      .cells = std::vector<std::string>(static_cast<size_t>(layout.rows * kCellsPerGridRow), "-"),
                      .headers = Headers(layout, tag, bank),
                      .minMax = {},
                      .bankArrows = layout.banked};
  // Dash layouts keep every cell "-" and leave minMax empty.
  if (layout.values == 0) return section;
  // Column 0 holds the count, so values start at first+1: bank 1 reads columns 129..256.
  const int64_t first = layout.banked ? bank * kBankValues : 0;
  int64_t largest = kMinMaxStartLargest;
  int64_t smallest = kMinMaxStartSmallest;
  for (int64_t i = 1; i <= layout.values; ++i) {
    int64_t value = row[static_cast<size_t>(first + i)];
    // Position values are clamped to 1..15 before display and before the min/max scan, so 0 shows
    // as 1 and 20 as 15.
    if (kind == 'P') value = std::clamp(value, kPositionLow, kPositionHigh);
    largest = std::max(largest, value);
    smallest = std::min(smallest, value);
    // Cells fill top row first. Every value layout has exactly rows*16 values, so no "-" remains.
    section.cells[static_cast<size_t>(i - 1)] = std::to_string(value);
  }
  section.minMax = std::to_string(largest) + " / " + std::to_string(smallest);
  return section;
}

std::vector<GridStep> GridPlan(bool typedReply, std::string_view showDataType) {
  struct KindLabel {
    std::string_view text;
    char kind;
  };
  // The empty label maps to counts. Whole-label matches are tried first, so "Rest" alone gives one
  // untagged rest section.
  static constexpr std::array<KindLabel, 7> kSingleKinds = {{
      {"", 'C'}, {"Moves", 'M'}, {"Counts", 'C'}, {"Dwell", 'D'}, {"Latency", 'L'}, {"Rest", 'R'}, {"Position", 'P'},
  }};
  if (!typedReply) return {{'C', ""}};
  for (const KindLabel& label : kSingleKinds) {
    if (EqualsIgnoringCase(showDataType, label.text)) return {{label.kind, ""}};
  }
  std::vector<GridStep> steps;
  // Otherwise, Rest and Position each add a tagged section and an empty row when their name
  // appears anywhere in the label. "Rest / Position" gives R, blank, P, blank; a label matching
  // nothing gives no steps.
  for (const auto& [name, kind] : {std::pair{"Rest", 'R'}, std::pair{"Position", 'P'}}) {
    if (FindIgnoringCase(showDataType, name) == std::string_view::npos) continue;
    steps.push_back({kind, std::string(1, kind)});
    steps.emplace_back();
  }
  return steps;
}

int64_t LineEndY(int64_t next) {
  // Integer division: next 1 gives 149, next 9 gives 394, and next 5 gives 149 + 980/8 = 271.
  return kLineSepY1 + ((kLineSepY2 - kLineSepY1) * (next - 1)) / kGridRows;
}

}  // namespace krv::screens
