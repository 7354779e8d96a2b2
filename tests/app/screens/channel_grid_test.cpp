/*
 * Tests the functions that turn one data reply into the channel grid. SectionOf takes a kind
 * letter, a success flag, a row whose column 0 is a count, a tag and a bank, and returns a
 * GridSection. The section holds 16 cells and 2 headers for each grid row, plus a "max / min" text
 * and a bank-arrows flag. GridPlan maps the chosen kind name to the sections to build. LineEndY
 * gives the y at which the grid lines end for a given row count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/screens/channel_grid.h"
#include "support/param_name.h"

namespace krv::screens {
namespace {

// A data row of `count` values, value i being 1000 + i, column 0 the count.
std::vector<int64_t> Row(int64_t count, size_t columns = 513) {
  // Column i holds 1000 + i, so cell n (counted from 1) should read 1000 + n; cell 1 shows "1001".
  // The 513 default columns fit 512 values after the count.
  std::vector<int64_t> row(columns);
  row[0] = count;
  for (size_t i = 1; i < columns; ++i) row[i] = 1000 + static_cast<int64_t>(i);
  return row;
}

// One expected layout for a kind letter and count.
struct KindCase {
  char kind;
  int64_t count;
  // Grid rows; each row must carry exactly 16 cells and 2 headers, as the size checks below
  // require.
  int rows;
  const char* firstLeft;   // header at the left end of the section's first grid row
  const char* firstRight;  // and at its right end
  const char* lastRight;   // header at the right end of its last grid row
  int64_t values;          // values shown in order from cell 1; 0: every cell "-"
  bool arrows;
};

// gtest uses this to print a failing case briefly, e.g. "C 32".
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.kind << ' ' << c.count; }

class KindByCount : public ::testing::TestWithParam<KindCase> {};

TEST_P(KindByCount, LayoutHeadersValuesAndArrows) {
  const KindCase& c = GetParam();
  // Success flag true, no tag, bank 0.
  const GridSection s = SectionOf(c.kind, true, Row(c.count), "", 0);
  ASSERT_EQ(s.rows, c.rows);
  ASSERT_EQ(s.cells.size(), static_cast<size_t>(16 * c.rows));
  ASSERT_EQ(s.headers.size(), static_cast<size_t>(2 * c.rows));
  EXPECT_EQ(s.headers.front(), c.firstLeft);
  EXPECT_EQ(s.headers[1], c.firstRight);
  EXPECT_EQ(s.headers.back(), c.lastRight);
  EXPECT_EQ(s.bankArrows, c.arrows);
  for (size_t i = 0; i < s.cells.size(); ++i) {
    // Cell i must show the row's value at column i + 1, i.e. 1001 + i.
    const std::string expected = c.values == 0 ? "-" : std::to_string(1001 + static_cast<int64_t>(i));
    ASSERT_EQ(s.cells[i], expected) << "cell " << i + 1;
  }
  // With 128 values the largest is 1128 and the smallest 1001, giving "1128 / 1001".
  EXPECT_EQ(s.minMax, c.values == 0 ? "" : std::to_string(1000 + c.values) + " / 1001");
}

// A count a kind doesn't take yields dashes, e.g. C with 9 or D with 512. 32 values fill 2 rows
// headed 01–16 and 17–32. 128 values fill 8 rows of four numbers, so row 1 reads 01 to 04 and row
// 8 ends at 32. 512 values show one 128-value bank with arrows, one number per row.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, KindByCount,
    ::testing::Values(
        KindCase{'C', 32, 2, "01", "16", "32", 32, false}, KindCase{'C', 128, 8, "01", "04", "32", 128, false},
        KindCase{'C', 512, 8, "01", "01", "08", 128, true}, KindCase{'C', 9, 2, "01", "16", "32", 0, false},
        KindCase{'M', 32, 2, "01", "16", "32", 32, false}, KindCase{'M', 128, 8, "01", "04", "32", 128, false},
        KindCase{'M', 512, 8, "01", "01", "08", 128, true}, KindCase{'M', 0, 2, "01", "16", "32", 0, false},
        KindCase{'L', 32, 8, "01", "04", "32", 0, false}, KindCase{'L', 128, 8, "01", "04", "32", 128, false},
        KindCase{'L', 512, 8, "01", "01", "08", 128, true}, KindCase{'L', 1, 8, "01", "04", "32", 0, false},
        KindCase{'D', 32, 8, "01", "04", "32", 0, false}, KindCase{'D', 128, 8, "01", "04", "32", 128, false},
        KindCase{'D', 512, 8, "01", "04", "32", 0, false}, KindCase{'D', 0, 8, "01", "04", "32", 0, false},
        KindCase{'T', 32, 2, "01", "16", "32", 32, false}, KindCase{'T', 128, 8, "01", "04", "32", 128, false},
        KindCase{'T', 512, 8, "01", "04", "32", 0, false}, KindCase{'T', 0, 8, "01", "04", "32", 0, false},
        KindCase{'R', 32, 2, "01", "16", "32", 32, false}, KindCase{'R', 128, 2, "01", "16", "32", 0, false},
        KindCase{'R', 0, 2, "01", "16", "32", 0, false}, KindCase{'P', 128, 2, "01", "16", "32", 0, false},
        KindCase{'X', 32, 2, "01", "16", "32", 0, false}),
    krv::testing::ParamName());

// A failed reading gives 32 dashes under the two-row headers even though the row holds 128 values.
TEST(GridSection, AFailedReadingShowsTwoRowsOfDashesWhateverTheKind) {
  for (const char kind : {'M', 'C', 'D', 'L', 'R', 'P', 'T'}) {
    const GridSection s = SectionOf(kind, false, Row(128), "", 0);
    EXPECT_EQ(s.rows, 2) << kind;
    EXPECT_EQ(s.cells, std::vector<std::string>(32, "-")) << kind;
    EXPECT_EQ(s.headers, (std::vector<std::string>{"01", "16", "17", "32"})) << kind;
    EXPECT_EQ(s.minMax, "") << kind;
    EXPECT_FALSE(s.bankArrows) << kind;
  }
}

TEST(GridSection, EachBankShowsItsEightTubesOneAGridRow) {
  for (int64_t bank = 0; bank < 4; ++bank) {
    // Bank b must show columns 128b + 1 to 128b + 128, with row r headed by number 8b + r + 1 at
    // both ends. For example, bank 2 starts at "17" and cell 1 reads "1257".
    const GridSection s = SectionOf('C', true, Row(512), "", bank);
    for (int r = 0; r < 8; ++r) {
      const std::string tube = std::to_string(8 * bank + r + 1);
      // Numbers are zero-padded to two digits, as "01".
      const std::string number = tube.size() == 1 ? "0" + tube : tube;
      EXPECT_EQ(s.headers[2 * r], number) << bank << "/" << r;
      EXPECT_EQ(s.headers[2 * r + 1], number) << bank << "/" << r;
    }
    EXPECT_EQ(s.cells.front(), std::to_string(1000 + 128 * bank + 1)) << bank;
    EXPECT_EQ(s.cells.back(), std::to_string(1000 + 128 * bank + 128)) << bank;
    EXPECT_TRUE(s.bankArrows);
  }
}

// The tag is set two spaces before a left header and two spaces after a right one. This also
// applies to the dash layout of a failed reading.
TEST(GridSection, TheTagStandsOutsideTheHeaderNumbers) {
  const GridSection rest = SectionOf('R', true, Row(32), "R", 0);
  EXPECT_EQ(rest.headers, (std::vector<std::string>{"R  01", "16  R", "R  17", "32  R"}));
  const GridSection totals = SectionOf('T', true, Row(128), "T", 0);
  EXPECT_EQ(totals.headers[0], "T  01");
  EXPECT_EQ(totals.headers[1], "04  T");
  EXPECT_EQ(totals.headers[15], "32  T");
  const GridSection dashes = SectionOf('T', false, Row(0), "T", 0);
  EXPECT_EQ(dashes.headers, (std::vector<std::string>{"T  01", "16  T", "T  17", "32  T"}));
}

// Column 1 (0) must show as 1 and column 2 (20) as 15. The min/max is taken from these clamped
// values, not the raw ones.
TEST(GridSection, PositionsAreLimitedToOneToFifteenAlsoInTheMinMax) {
  std::vector<int64_t> row(33, 7);
  row[0] = 32;
  row[1] = 0;
  row[2] = 20;
  const GridSection s = SectionOf('P', true, row, "", 0);
  EXPECT_EQ(s.cells[0], "1");
  EXPECT_EQ(s.cells[1], "15");
  EXPECT_EQ(s.cells[2], "7");
  EXPECT_EQ(s.minMax, "15 / 1");
}

// Per these expectations, max starts from 0 and min from 99999. All zeros give "0 / 0". All 123456
// leave the min at 99999.
TEST(GridSection, MinMaxStartsFromZeroAndFromTheLargestShownBound) {
  std::vector<int64_t> zeros(33, 0);
  zeros[0] = 32;
  EXPECT_EQ(SectionOf('C', true, zeros, "", 0).minMax, "0 / 0");
  std::vector<int64_t> large(33, 123456);
  large[0] = 32;
  EXPECT_EQ(SectionOf('C', true, large, "", 0).minMax, "123456 / 99999");
}

TEST(GridPlan, PlainRepliesShowCountsAndTypedOnesTheChosenKind) {
  using Steps = std::vector<GridStep>;
  // A GridStep pairs a kind letter with a tag.
  const Steps counts = {{'C', ""}};
  // An untyped reply shows counts whatever name is chosen, as does an empty name.
  EXPECT_EQ(GridPlan(false, "Dwell"), counts);
  EXPECT_EQ(GridPlan(true, ""), counts);
  EXPECT_EQ(GridPlan(true, "counts"), counts);
  EXPECT_EQ(GridPlan(true, "Moves"), (Steps{{'M', ""}}));
  // Names match regardless of case.
  EXPECT_EQ(GridPlan(true, "DWELL"), (Steps{{'D', ""}}));
  EXPECT_EQ(GridPlan(true, "Latency"), (Steps{{'L', ""}}));
  EXPECT_EQ(GridPlan(true, "Rest"), (Steps{{'R', ""}}));
  EXPECT_EQ(GridPlan(true, "Position"), (Steps{{'P', ""}}));
  // The combined label yields four steps: tagged R, an empty step, tagged P and another empty
  // step.
  EXPECT_EQ(GridPlan(true, "Rest / Position"), (Steps{{'R', "R"}, {}, {'P', "P"}, {}}));
  // An unknown name yields no steps.
  EXPECT_EQ(GridPlan(true, "Something"), Steps{});
}

TEST(GridLines, EndBelowTheRowsDrawn) {
  // The end y grows with the row count.
  EXPECT_EQ(LineEndY(1), 149);
  EXPECT_EQ(LineEndY(3), 210);
  EXPECT_EQ(LineEndY(7), 332);
  EXPECT_EQ(LineEndY(9), 394);
}

}  // namespace
}  // namespace krv::screens
