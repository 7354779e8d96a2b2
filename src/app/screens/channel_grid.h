#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace krv::screens {

inline constexpr int kGridRows = 8;
inline constexpr int kCellsPerGridRow = 16;
inline constexpr int kBanks = 4;

// What one section of the channel grid shows: a kind's values, or rows of "-".
struct GridSection {
  int rows = 2;                       // grid rows taken: 2 or 8
  std::vector<std::string> cells;     // 16 a grid row, top row first
  std::vector<std::string> headers;   // the left and the right header of each grid row
  std::string minMax;                 // "largest / smallest" of the values shown; empty for "-"
  bool bankArrows = false;            // a 512-value row, paged 128 values at a time
};

// The section of one data row for a kind letter: "M" moves, "C" counts, "D"
// dwell, "L" latency, "R" rest, "P" position, "T" totals. `row` is the data row
// with its value count in column 0; a row whose status was no good reading
// (`good` false) shows rows of "-". `tag` stands beside the header numbers;
// `bank` (0..3) picks the 128 values shown of a 512-value row.
GridSection SectionOf(char kind, bool good, std::span<const int64_t> row, std::string_view tag, int64_t bank);

// One step of drawing the data screen's grid: a section of a kind, or (kind 0)
// one empty grid row.
struct GridStep {
  char kind = 0;
  std::string tag;
  bool operator==(const GridStep&) const = default;
};

// The steps for a monitor's row: a plain reply always shows counts; a typed one
// the kind chosen by the data-kind label (empty: counts), and the joint
// "Rest / Position" label rest and position, each followed by an empty row.
std::vector<GridStep> GridPlan(bool typedReply, std::string_view showDataType);

// The five column lines start at the grid's top and reach its bottom below 8 rows.
inline constexpr int64_t kLineSepY1 = 149;
inline constexpr int64_t kLineSepY2 = 394;

// The y where the column lines end when `next` - 1 grid rows are drawn.
int64_t LineEndY(int64_t next);

}  // namespace krv::screens
