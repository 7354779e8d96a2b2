/*
 * Tests ClickCell, which cycles one cell of the outlet-by-pulse channel matrix from kUnused to
 * kAnyOn to kAllOn and back, and turns any other value into kUnused. Under the rapid option,
 * matched without regard to case, a click in pulse 1's column clears every other outlet's pulse-1
 * mark and reports those outlets in clearedOutlets. It does this even when the click empties the
 * cell, so at most one outlet keeps a pulse-1 mark. The other tests cover the index-to-cell
 * mapping, how stored values are shown and how a cell is painted.
 */
#include "protocol/lights/matrix_cell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/param_name.h"
#include "ui/picture.h"

namespace krv::lights {
namespace {

// wantCleared lists the outlets whose pulse-1 mark the click must remove, in the order
// clearedOutlets reports them.
struct ClickCase {
  const char* name;
  std::string option;
  std::vector<std::pair<size_t, int64_t>> pulseOneRow;  // outlet, value before the click
  MatrixCell cell;
  int64_t before;
  int64_t wantClicked;
  std::vector<size_t> wantCleared;
};

void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class MatrixClickTest : public ::testing::TestWithParam<ClickCase> {};

TEST_P(MatrixClickTest, CyclesTheCellAndAppliesTheRapidRule) {
  const ClickCase& c = GetParam();
  ChannelMatrix before{};
  for (const auto& [outlet, value] : c.pulseOneRow) before[outlet][0] = value;
  before[c.cell.outlet][c.cell.pulse] = c.before;
  before[5][7] = kAllOn;  // a mark elsewhere, never touched

  const MatrixClick click = ClickCell(before, c.cell, c.option);

  // The expected matrix starts as a copy of the input, so any change beyond the clicked cell and
  // the cleared marks fails the comparison.
  ChannelMatrix want = before;
  want[c.cell.outlet][c.cell.pulse] = c.wantClicked;
  for (const size_t outlet : c.wantCleared) want[outlet][0] = kUnused;
  EXPECT_EQ(click.channelCheck, want);
  EXPECT_EQ(click.clearedOutlets, c.wantCleared);
}

// The rapid rule applies only to clicks in pulse 1's column (pulse index 0). A click at pulse
// index 1 leaves the other marks alone, and "Ramp" never clears any.
INSTANTIATE_TEST_SUITE_P(
    Cases, MatrixClickTest,
    ::testing::Values(
        ClickCase{"EmptyBecomesAnyOn", "", {}, {2, 3}, 0, kAnyOn, {}},
        ClickCase{"AnyOnBecomesAllOn", "", {}, {2, 3}, kAnyOn, kAllOn, {}},
        ClickCase{"AllOnBecomesEmpty", "", {}, {2, 3}, kAllOn, kUnused, {}},
        ClickCase{"StrayValueBecomesEmpty", "", {}, {2, 3}, 7, kUnused, {}},
        // Outlets headed 1 and 5 lose their pulse-1 marks when 3 gets one.
        ClickCase{"RapidClearsTheOtherPulseOneMarks", "Rapid", {{0, kAnyOn}, {4, kAllOn}}, {2, 0}, 0, kAnyOn, {0, 4}},
        ClickCase{"RapidRowEndsEmptyWhenTheClickEmptiesTheCell", "rapid", {{1, kAnyOn}}, {3, 0}, kAllOn, kUnused, {1}},
        ClickCase{"RampKeepsEveryPulseOneMark", "Ramp", {{0, kAnyOn}, {4, kAllOn}}, {2, 0}, 0, kAnyOn, {}},
        ClickCase{"RapidLeavesOtherRowsAlone", "Rapid", {{0, kAnyOn}, {4, kAllOn}}, {2, 1}, 0, kAnyOn, {}}),
    krv::testing::ParamName());

// Indices start at 1 and run along the outlets first: outlet is (i - 1) mod 6 and pulse is (i - 1)
// / 6. So 14 gives 13 mod 6 = 1 and 13 / 6 = 2, and 48 is the last cell, outlet 5 and pulse 7.
TEST(MatrixCellTest, IndexGivesOutletAndPulse) {
  EXPECT_EQ(CellOfIndex(1).outlet, 0u);
  EXPECT_EQ(CellOfIndex(1).pulse, 0u);
  EXPECT_EQ(CellOfIndex(6).outlet, 5u);
  EXPECT_EQ(CellOfIndex(6).pulse, 0u);
  EXPECT_EQ(CellOfIndex(14).outlet, 1u);
  EXPECT_EQ(CellOfIndex(14).pulse, 2u);
  EXPECT_EQ(CellOfIndex(48).outlet, 5u);
  EXPECT_EQ(CellOfIndex(48).pulse, 7u);
}

// Values below the range show as kUnused and values above it as kAllOn. So 9 shows as kAllOn,
// while a click on a stored 7 empties the cell.
TEST(MatrixCellTest, StoredValuesShowWithinTheThreeMarks) {
  EXPECT_EQ(ShownCellValue(-3), kUnused);
  EXPECT_EQ(ShownCellValue(1), kAnyOn);
  EXPECT_EQ(ShownCellValue(3), kAllOn);
  EXPECT_EQ(ShownCellValue(9), kAllOn);
}

// A 10 by 10 cell is used. Black at the centre means any mark; black at (1, 1) is on the cross's
// diagonal, which only kAllOn draws; black at (4, 1) is on the plus's upright, which only kAnyOn
// draws. The grey outline at (5, 0) is drawn for all three values.
TEST(MatrixCellTest, PaintsAPlusForAnyOnAndACrossForAllOn) {
  struct Case {
    int64_t value;
    bool centre, corner;  // black at (4, 4) and at (1, 1)
  };
  for (const Case& c : {Case{kUnused, false, false}, Case{kAnyOn, true, false}, Case{kAllOn, true, true}}) {
    ui::Picture picture(10, 10);
    PaintMatrixCell(picture.Graphics(), c.value);
    EXPECT_EQ(picture.Pixel(4, 4) == 0x000000, c.centre) << c.value;
    EXPECT_EQ(picture.Pixel(1, 1) == 0x000000, c.corner) << c.value;
    EXPECT_EQ(picture.Pixel(5, 0), 0x808080u) << c.value;  // the outline
    EXPECT_EQ(picture.Pixel(4, 1) == 0x000000, c.value == kAnyOn) << c.value;
  }
}

}  // namespace
}  // namespace krv::lights
