/*
 * Checks that VersionText prints "v", the three numbers joined by dots with no zero padding, then
 * the maker's name.
 */
#include <gtest/gtest.h>

#include "app/screens/version_text.h"

namespace krv::screens {
namespace {

TEST(VersionText, NumbersWithoutLeadingZerosThenTheMaker) {
  EXPECT_EQ(VersionText(2, 5, 0), "v2.5.0  Zentravik Inc");
  EXPECT_EQ(VersionText(10, 0, 12), "v10.0.12  Zentravik Inc");
}

}  // namespace
}  // namespace krv::screens
