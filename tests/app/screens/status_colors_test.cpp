/*
 * Checks StatusColor's mapping of status codes to screen colours: 0, 1, 3, 4, 24 and 50 get their
 * own colours, and every other code listed, -1 included, gets kRed.
 */
#include <gtest/gtest.h>

#include "app/screens/status_colors.h"

namespace krv::screens {
namespace {

TEST(StatusColor, ColoursEveryKindOfStatus) {
  const struct {
    int64_t status;
    ui::Color colour;
  } cases[] = {
      {0, kWhite},  {1, kGreen}, {3, kGreen}, {4, kGreen}, {24, kYellow}, {50, kBlack}, {2, kRed},
      {23, kRed},   {25, kRed},  {39, kRed},  {49, kRed},  {51, kRed},    {55, kRed},   {-1, kRed},
  };
  for (const auto& c : cases) EXPECT_EQ(StatusColor(c.status), c.colour) << "status " << c.status;
}

}  // namespace
}  // namespace krv::screens
