#include <gtest/gtest.h>

#include "ui/picture.h"

namespace krv::ui {
namespace {

TEST(Picture, DrawsLinesAndClearsStripsClippedToItsEdges) {
  Picture picture(20, 10);
  Graphics& g = picture.Graphics();
  g.SetForeColor(0x00FF00);
  g.DrawLine(-5, 2, 30, 2);  // runs off both edges
  g.DrawLine(3, -4, 3, 20);
  EXPECT_EQ(picture.Pixel(0, 2), 0x00FF00u);
  EXPECT_EQ(picture.Pixel(19, 2), 0x00FF00u);
  EXPECT_EQ(picture.Pixel(3, 9), 0x00FF00u);
  EXPECT_EQ(picture.Pixel(4, 3), Picture::kBackground);

  g.ClearRect({2, 0, 30, 10});
  EXPECT_EQ(picture.Pixel(0, 2), 0x00FF00u);
  EXPECT_EQ(picture.Pixel(2, 2), Picture::kBackground);
  EXPECT_EQ(picture.Pixel(3, 9), Picture::kBackground);
}

TEST(Picture, CopiesPartsOfAnotherPicture) {
  Picture source(4, 4);
  source.Graphics().SetForeColor(0xFF0000);
  source.Graphics().FillRect({1, 1, 2, 2});
  Picture target(4, 4);
  target.Graphics().DrawPicture(source, 2, 2, {1, 1, 3, 3});
  EXPECT_EQ(target.Pixel(2, 2), 0xFF0000u);
  EXPECT_EQ(target.Pixel(3, 3), 0xFF0000u);
  EXPECT_EQ(target.Pixel(1, 1), Picture::kBackground);
}

}  // namespace
}  // namespace krv::ui
