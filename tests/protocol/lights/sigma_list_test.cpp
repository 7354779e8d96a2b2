/*
 * Checks SteppedSigma, which moves a sigma percentage one list entry up or down and holds at 1 and
 * 100, and SigmaText, which prints the percent unchanged.
 */
#include "protocol/lights/sigma_list.h"

#include <gtest/gtest.h>

namespace krv::lights {
namespace {

TEST(SteppedSigmaTest, StepsThroughTheListAndHoldsAtItsEnds) {
  struct Case {
    int64_t before;
    bool up;
    int64_t want;
    bool listed;
  };
  for (const Case& c : {Case{10, true, 20, true}, Case{20, false, 10, true}, Case{5, true, 6, true},
                        Case{100, true, 100, true}, Case{1, false, 1, true}, Case{90, true, 100, true},
                        // Not in the list: counted from its last position.
                        Case{15, true, 100, false}, Case{15, false, 90, false}, Case{0, false, 90, false}}) {
    // A value off the list reports wasListed false and moves as if it stood at the last entry, so
    // 15 goes up to 100 and down to 90.
    const SigmaStep step = SteppedSigma(c.before, c.up);
    EXPECT_EQ(step.sigma, c.want) << c.before << (c.up ? " up" : " down");
    EXPECT_EQ(step.wasListed, c.listed) << c.before;
  }
}

TEST(SigmaTextTest, ShowsThePercentAsItIs) {
  EXPECT_EQ(SigmaText(10), "Random Sigma: 10%");
  EXPECT_EQ(SigmaText(15), "Random Sigma: 15%");
}

}  // namespace
}  // namespace krv::lights
