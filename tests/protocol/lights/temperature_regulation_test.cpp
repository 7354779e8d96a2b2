/*
 * Checks the temperature labels and the regulation step. SteppedTempConText steps the number in a
 * "Temp: n" label within 0 to 9, and "Temp Off" or empty text step as if from 0.
 * SteppedTempSetText steps by 5 within 200 to 300 and falls back to 200 on text it cannot read.
 * RegulateTemperature turns a reading, monitor, set point and bin start into pulse changes, with
 * pulse 7 cooling and pulse 6 heating.
 */
#include "protocol/lights/temperature_regulation.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/param_name.h"

namespace krv::lights {

// Sits in krv::lights rather than the unnamed namespace so that argument-dependent lookup finds it
// when gtest prints a RegulationChange; an empty onTime prints as kept.
void PrintTo(const RegulationChange& c, std::ostream* os) {
  *os << "pulse " << c.pulse << " start " << (c.onTime ? std::to_string(*c.onTime) : "kept") << " duration "
      << c.duration;
}

namespace {

TEST(TemperatureLabelsTest, MonitorAndSetPointStepWithinTheirRanges) {
  struct Case {
    const char* text;
    bool up;
    const char* want;
  };
  for (const Case& c : {Case{"Temp Off", true, "Temp: 1"}, Case{"Temp Off", false, "Temp: 0"},
                        Case{"Temp: 3", false, "Temp: 2"}, Case{"Temp: 9", true, "Temp: 9"},
                        Case{"Temp: 0", false, "Temp: 0"}, Case{"", true, "Temp: 1"}}) {
    EXPECT_EQ(SteppedTempConText(c.text, c.up), c.want) << c.text;
  }
  for (const Case& c : {Case{"245", true, "250"}, Case{"245", false, "240"}, Case{"300", true, "300"},
                        Case{"200", false, "200"}, Case{"abc", true, "200"}}) {
    EXPECT_EQ(SteppedTempSetText(c.text, c.up), c.want) << c.text;
  }
}

constexpr int64_t kBin = 3000 * 300;  // a bin start on a multiple of 300 s

struct RegulationCase {
  const char* name;
  int64_t temperature, monitor;
  const char* setPoint;
  int64_t binStart;
  std::vector<RegulationChange> want;
};

void PrintTo(const RegulationCase& c, std::ostream* os) { *os << c.name; }

class RegulateTemperatureTest : public ::testing::TestWithParam<RegulationCase> {};

TEST_P(RegulateTemperatureTest, StartsThePulseForTheDeviation) {
  const RegulationCase& c = GetParam();
  EXPECT_EQ(RegulateTemperature(c.temperature, c.monitor, c.setPoint, c.binStart), c.want);
}

// Each degree above the set point adds 100 to cooling and each degree below adds 300 to heating:
// 250 against 245 gives 500, and 240 gives 1500. Fifteen over is capped at 900 and fifteen under
// at 2400. Going by the one-degree results, "400" acts as 350 and "150" as 200. Only bin starts on
// 300 s regulate, yet a zero reading at kBin + 60 still stops both pulses.
INSTANTIATE_TEST_SUITE_P(
    Cases, RegulateTemperatureTest,
    ::testing::Values(
        RegulationCase{"NoMonitorChangesNothing", 250, 0, "245", kBin, {}},
        RegulationCase{"NoReadingStopsBothPulses", 0, 3, "245", kBin + 60, {{7, {}, 0}, {6, {}, 0}}},
        RegulationCase{"TooWarmCools", 250, 3, "245", kBin, {{7, kBin, 500}}},
        RegulationCase{"CoolingAtMostNinetySeconds", 260, 3, "245", kBin, {{7, kBin, 900}}},
        RegulationCase{"TooColdHeats", 240, 3, "245", kBin, {{6, kBin, 1500}}},
        RegulationCase{"HeatingAtMostFourMinutes", 230, 3, "245", kBin, {{6, kBin, 2400}}},
        RegulationCase{"AtTheSetPointNothing", 245, 3, "245", kBin, {}},
        RegulationCase{"BetweenRegulationTimesNothing", 250, 3, "245", kBin + 120, {}},
        RegulationCase{"SetPointHeldAbove", 351, 3, "400", kBin, {{7, kBin, 100}}},
        RegulationCase{"SetPointHeldBelow", 199, 3, "150", kBin, {{6, kBin, 300}}}),
    krv::testing::ParamName());

}  // namespace
}  // namespace krv::lights
