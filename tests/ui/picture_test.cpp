/*
 * Checks that drawing on a 20 x 10 Picture is clipped to its edges: lines, strip clearing and
 * copying from another picture.
 */
#include <gtest/gtest.h>

#include "ui/picture.h"

namespace krv::ui {
namespace {

TEST(Picture, DrawsLinesAndClearsStripsClippedToItsEdges) {
  Picture picture(20, 10);
  Graphics& g = picture.Graphics();
  g.SetForeColor(0x00FF00);
  g.DrawLine(-5, 2, 30, 2);  // runs off both edges
  // The vertical line at x 3 is clipped to rows 0 to 9.
  g.DrawLine(3, -4, 3, 20);
  EXPECT_EQ(picture.Pixel(0, 2), 0x00FF00u);
  EXPECT_EQ(picture.Pixel(19, 2), 0x00FF00u);
  EXPECT_EQ(picture.Pixel(3, 9), 0x00FF00u);
  // (4, 3) lies on neither line, so it keeps the background.
  EXPECT_EQ(picture.Pixel(4, 3), Picture::kBackground);

  // Columns 2 onward are cleared, clipped at 19. Column 0 keeps its green, while the cleared
  // columns include the vertical line at x 3.
  g.ClearRect({2, 0, 30, 10});
  EXPECT_EQ(picture.Pixel(0, 2), 0x00FF00u);
  EXPECT_EQ(picture.Pixel(2, 2), Picture::kBackground);
  EXPECT_EQ(picture.Pixel(3, 9), Picture::kBackground);
}

TEST(Picture, ALineReachingFarOutsideDrawsOnlyItsVisiblePart) {
  Picture picture(20, 10);
  Graphics& g = picture.Graphics();
  g.SetForeColor(0x0000FF);
  // A step of one pixel to the right from two billion pixels above: without
  // clipping every one of those pixels would be walked.
  g.DrawLine(1, -2'000'000'000, 2, 5);
  // This line only reaches x 11 far below the picture, so rows 4 to 9 are drawn at x 10.
  g.DrawLine(10, 4, 11, 2'000'000'000);
  for (int y = 0; y <= 5; ++y) EXPECT_EQ(picture.Pixel(2, y), 0x0000FFu) << y;
  EXPECT_EQ(picture.Pixel(2, 6), Picture::kBackground);
  // The single step from x 1 to x 2 falls far above row 0, so every visible row of the first line
  // is at x 2.
  EXPECT_EQ(picture.Pixel(1, 0), Picture::kBackground);
  for (int y = 4; y < 10; ++y) EXPECT_EQ(picture.Pixel(10, y), 0x0000FFu) << y;
  EXPECT_EQ(picture.Pixel(11, 9), Picture::kBackground);
}

TEST(Picture, CopiesPartsOfAnotherPicture) {
  Picture source(4, 4);
  source.Graphics().SetForeColor(0xFF0000);
  source.Graphics().FillRect({1, 1, 2, 2});
  Picture target(4, 4);
  // Copies the 3 x 3 source area that starts at (1, 1) to (2, 2), clipped to the 4 x 4 target.
  // Source pixels (1, 1) and (2, 2) become target (2, 2) and (3, 3).
  target.Graphics().DrawPicture(source, 2, 2, {1, 1, 3, 3});
  EXPECT_EQ(target.Pixel(2, 2), 0xFF0000u);
  EXPECT_EQ(target.Pixel(3, 3), 0xFF0000u);
  EXPECT_EQ(target.Pixel(1, 1), Picture::kBackground);
}

}  // namespace
}  // namespace krv::ui
