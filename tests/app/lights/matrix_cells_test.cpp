/*
 * Checks the outlet-by-pulse matrix on the shown lights page. Each click on a cell cycles its
 * stored mark through 1, 2 and 0, updates that outlet's bit in LightMaskNext, sets SaveChanges and
 * repaints the cell. With Rapid chosen, a mark in the pulse-1 row clears that row's other marks.
 * Painting draws the stored mark and folds stray values into the one shown.
 */
#include <gtest/gtest.h>

#include "protocol/lights/matrix_cell.h"
#include "support/lights_page.h"
#include "support/window_fixture.h"
#include "ui/picture.h"

namespace krv {
namespace {

using testing::ClickMatrixCell;

// The started window with the lights page shown; the cells are clicked where
// the user sees them.
class MatrixCellsTest : public ::testing::Test {
 protected:
  MatrixCellsTest() {
    w.Event_Open();
    testing::ShowLightsPage(w, f.clock);
  }
  // Cells are indexed [outlet][pulse].
  ui::Canvas& Cell(size_t outlet, size_t pulse) { return *w.lightsPage.ChannelCheckBox[outlet][pulse]; }

  testing::WindowFixture f;
  MainWindow& w = *f.window;
};

TEST_F(MatrixCellsTest, ClicksCycleTheCellAndTheOutletsUse) {
  const int64_t cycle[] = {1, 2, 0};
  for (const int64_t want : cycle) {
    const uint64_t drawn = Cell(3, 5).Version();
    w.schedule.SaveChanges = false;
    ClickMatrixCell(w, 3, 5);
    EXPECT_EQ(w.settings.ChannelCheck[3][5], want);
    // Outlet 3 owns bit 3; mark 0 leaves it with no pulse, so the bit clears.
    EXPECT_EQ(w.lights.LightMaskNext, want == 0 ? 0 : 0b001000);
    EXPECT_TRUE(w.schedule.SaveChanges);
    EXPECT_NE(Cell(3, 5).Version(), drawn) << "the cell is asked to repaint";
  }
  // The display refresh applies the outlets in use; the click does not.
  EXPECT_EQ(w.lights.LightMask, 0);
}

TEST_F(MatrixCellsTest, RapidKeepsOneOutletInThePulseOneRow) {
  ClickMatrixCell(w, 0, 0);
  // Outlets 1 and 5 gain pulse-1 marks and outlet 5 one in pulse 4, which sets mask bits 0 and 4.
  ClickMatrixCell(w, 4, 0, 2);
  ClickMatrixCell(w, 4, 3);
  ASSERT_EQ(w.lights.LightMaskNext, 0b010001);
  w.settings.RampRapidSelect = "Rapid";
  const uint64_t outlet1 = Cell(0, 0).Version();
  const uint64_t outlet5 = Cell(4, 0).Version();

  ClickMatrixCell(w, 2, 0);
  EXPECT_EQ(w.settings.ChannelCheck[2][0], 1);
  EXPECT_EQ(w.settings.ChannelCheck[0][0], 0);
  EXPECT_EQ(w.settings.ChannelCheck[4][0], 0);
  EXPECT_EQ(w.settings.ChannelCheck[4][3], 1) << "other rows keep their marks";
  // Outlet 1 has no pulse left; outlet 5 keeps pulse 4.
  EXPECT_EQ(w.lights.LightMaskNext, 0b010100);
  // The cleared cells are repainted too.
  EXPECT_NE(Cell(0, 0).Version(), outlet1);
  EXPECT_NE(Cell(4, 0).Version(), outlet5);
}

TEST_F(MatrixCellsTest, PaintDrawsTheStoredMarkAndKeepsAStrayValueAsShown) {
  const struct {
    int64_t stored;
    int64_t shown;
  } cases[] = {{1, 1}, {2, 2}, {7, 2}, {-3, 0}};
  for (const auto& c : cases) {
    w.settings.ChannelCheck[1][6] = c.stored;
    ui::Picture painted(10, 10);
    w.Ui().PaintCanvas(Cell(1, 6), painted.Graphics(), {});
    ui::Picture want(10, 10);
    lights::PaintMatrixCell(want.Graphics(), c.shown);
    for (int y = 0; y < 10; ++y) {
      // The painted cell must match, pixel for pixel, what PaintMatrixCell draws for the shown
      // value.
      for (int x = 0; x < 10; ++x) ASSERT_EQ(painted.Pixel(x, y), want.Pixel(x, y)) << c.stored << " at " << x << "," << y;
    }
    EXPECT_EQ(w.settings.ChannelCheck[1][6], c.shown);
  }
}

}  // namespace
}  // namespace krv
