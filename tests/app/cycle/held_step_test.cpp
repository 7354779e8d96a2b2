/*
 * Maps an integer code to the HeldStep it steers and checks the edges of every range. Zero or less
 * gives None, 1 to 120 TimeField, 130 and 131 MonitorRange, 135 MonSingle and 141 to 150
 * Intensity. The codes tested between and beyond these ranges give Unknown.
 */
#include "app/cycle/held_step.h"

#include <gtest/gtest.h>

namespace krv {
namespace {

TEST(HeldStepOf, EachCodeRangeStepsItsLabel) {
  const std::pair<int64_t, HeldStep> cases[] = {
      {-3, HeldStep::None},          {0, HeldStep::None},           {1, HeldStep::TimeField},
      {120, HeldStep::TimeField},    {121, HeldStep::Unknown},      {129, HeldStep::Unknown},
      {130, HeldStep::MonitorRange}, {131, HeldStep::MonitorRange}, {132, HeldStep::Unknown},
      {135, HeldStep::MonSingle},    {140, HeldStep::Unknown},      {141, HeldStep::Intensity},
      {149, HeldStep::Intensity},    {150, HeldStep::Intensity},    {151, HeldStep::Unknown},
  };
  for (const auto& [code, step] : cases) EXPECT_EQ(HeldStepOf(code), step) << code;
}

}  // namespace
}  // namespace krv
