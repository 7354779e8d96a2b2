/*
 * Exercises the plot window through its control model alone. Clicks on the offset and trace labels
 * step the number in their text by 100, and which half of the label is hit picks the direction.
 * The window opens with its design title, texts, trace colours and canvas bounds. A resize moves
 * the canvas edges, and Restart after Close brings back every design value. Painting the canvas
 * copies the window's picture pixel for pixel into only the areas asked for.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/screens/plot_window.h"
#include "ui/controls.h"

namespace krv {
namespace {

// One click: the label's name, the text set before the press, where it is pressed, and the text
// expected right after.
struct ClickCase {
  const char* label;
  std::string text;
  int y;  // in the label; it is 20 high
  std::string after;
};

// At y 9, the upper half of the 20-high label, "500" goes down to 400; at y 10 it goes up to 600.
// The offset label is rewritten with two spaces before "Offset" whatever spacing it had, and "x"
// with no number steps from 0, so a lower-half click gives "100".
TEST(PlotWindow, LabelClicksStepTheirNumberByAHundred) {
  const ClickCase cases[] = {
      {"OffsetLabel", "500 Offset", 9, "400  Offset"},
      {"OffsetLabel", "500 Offset", 10, "600  Offset"},
      {"OffsetLabel", "0  Offset", 0, "-100  Offset"},
      {"OffsetLabel", "-100  Offset", 19, "0  Offset"},
      {"PlotDataLabel1", "500", 5, "400"},
      {"PlotDataLabel2", "16", 15, "116"},
      {"PlotDataLabel3", "x", 15, "100"},
  };
  // A 10 by 10 picture is enough here, since the canvas bounds come from the window's design and
  // not from the picture.
  ui::Picture picture(10, 10);
  PlotWindow plot(picture);
  for (const ClickCase& c : cases) {
    ui::Label& label = plot.Ui().Get<ui::Label>(c.label);
    label.SetText(c.text);
    // The text is read straight after the press, with no release, so the step happens on the press
    // itself.
    plot.Ui().Press(label.Left() + 3, label.Top() + c.y);
    EXPECT_EQ(label.Text(), c.after) << c.label << " " << c.text << " at " << c.y;
  }
}

TEST(PlotWindow, OpensWithTheDesignValuesAndTheTraceColours) {
  ui::Picture picture(10, 10);
  PlotWindow plot(picture);
  EXPECT_EQ(plot.Ui().Title(), "KRVSystem3 Plot");
  EXPECT_EQ(plot.OffsetLabel().Text(), "500 Offset");
  EXPECT_EQ(plot.Offset(), 500);
  EXPECT_EQ(plot.PlotDataLabel(1).TextColor(), 0x000000u);
  EXPECT_EQ(plot.PlotDataLabel(2).TextColor(), 0xFF0000u);
  EXPECT_EQ(plot.PlotDataLabel(3).TextColor(), 0x0000FFu);
  for (int label = 1; label <= 3; ++label) EXPECT_EQ(plot.PlotDataLabel(label).Text(), "500");
  EXPECT_EQ(plot.PlotCanvas().Bounds(), (ui::Rect{20, 59, 1008, 549}));
}

TEST(PlotWindow, CanvasFollowsTheWindowSizeAndAClosedWindowStartsAgainFromItsDesign) {
  ui::Picture picture(10, 10);
  PlotWindow plot(picture);
  plot.Ui().Resize(1200, 700);
  // At 1200 by 700 the canvas is 1160 wide and 621 high, so the window keeps 40 pixels of width
  // and 79 of height outside it.
  EXPECT_EQ(plot.PlotCanvas().Bounds(), (ui::Rect{20, 59, 1160, 621}));
  // A press near the top steps the offset down, and the trace label is edited, so Restart has
  // changed state to undo.
  plot.Ui().Press(plot.OffsetLabel().Left() + 1, plot.OffsetLabel().Top() + 1);
  plot.PlotDataLabel(2).SetText("77");
  EXPECT_FALSE(plot.Closed());

  plot.Ui().Close();
  EXPECT_TRUE(plot.Closed());
  // Restart is needed to reopen after Close, and it restores design texts, colours and canvas size
  // rather than keeping the edits or the resize.
  plot.Restart();
  EXPECT_FALSE(plot.Closed());
  EXPECT_EQ(plot.OffsetLabel().Text(), "500 Offset");
  EXPECT_EQ(plot.PlotDataLabel(2).Text(), "500");
  EXPECT_EQ(plot.PlotDataLabel(2).TextColor(), 0xFF0000u);
  EXPECT_EQ(plot.PlotCanvas().Bounds(), (ui::Rect{20, 59, 1008, 549}));
}

TEST(PlotWindow, PaintCopiesThePicture1To1) {
  ui::Picture picture(40, 30);
  picture.Graphics().SetForeColor(0xFF0000);
  // Rect is left, top, width, height here: the block covers pixels 5 to 14 in both directions.
  picture.Graphics().FillRect({5, 5, 10, 10});
  PlotWindow plot(picture);

  ui::Picture screen(40, 30);
  screen.Graphics().SetForeColor(0x00FF00);
  screen.Graphics().FillRect({0, 0, 40, 30});
  // Only columns 0 to 7 are written: (5,5) and (7,14) take the block's colour, (4,5) takes the
  // picture's background, and (8,5) keeps the screen's own fill.
  plot.Ui().PaintCanvas(plot.PlotCanvas(), screen.Graphics(), {{0, 0, 8, 30}});
  EXPECT_EQ(screen.Pixel(5, 5), 0xFF0000u);
  EXPECT_EQ(screen.Pixel(7, 14), 0xFF0000u);
  EXPECT_EQ(screen.Pixel(4, 5), 0xFFFFFFu);
  EXPECT_EQ(screen.Pixel(8, 5), 0x00FF00u);  // outside the area asked for

  // An empty area list paints the whole canvas, so (14,14), the block's last pixel, is now copied
  // too.
  plot.Ui().PaintCanvas(plot.PlotCanvas(), screen.Graphics(), {});
  EXPECT_EQ(screen.Pixel(14, 14), 0xFF0000u);
  EXPECT_EQ(screen.Pixel(39, 29), 0xFFFFFFu);
}

}  // namespace
}  // namespace krv
