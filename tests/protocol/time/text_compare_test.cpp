/*
 * Checks the case-blind text helpers. Equality needs the same length and the same characters apart
 * from letter case. FindIgnoringCase returns the offset of the first match, or npos when there is
 * none, including when the sought text is longer.
 */
#include <gtest/gtest.h>

#include "protocol/time/text_compare.h"

namespace krv {
namespace {

TEST(TextCompare, IgnoresTheCaseOfLettersOnly) {
  EXPECT_TRUE(EqualsIgnoringCase("CheckStatus", "checkstatus"));
  EXPECT_FALSE(EqualsIgnoringCase("Port", "Port "));
  EXPECT_FALSE(EqualsIgnoringCase("a1", "a2"));
  EXPECT_EQ(FindIgnoringCase("cu.slab_usbtouart2", "SLAB_USBtoUART"), 3u);
  EXPECT_EQ(FindIgnoringCase("ttyS0", "SLAB"), std::string_view::npos);
  EXPECT_EQ(FindIgnoringCase("SLA", "SLAB"), std::string_view::npos);
}

}  // namespace
}  // namespace krv
