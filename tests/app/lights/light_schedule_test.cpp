/*
 * Checks the pulse-schedule rules on a started window. ValidateLightTiming pulls each pulse's
 * start, period, duration and random kind into range, refreshes the day anchors and bounds
 * RandomSigma. ShowHideLights builds the next outlet mask from the channel matrix, one outlet at a
 * time, and GetRVText gives the two-letter names. The fixture fixes the local clock before
 * GetTime, so lights.TimeofToday holds a known midnight that the cases count their starts from.
 */
#include "protocol/lights/light_schedule.h"

#include <gtest/gtest.h>

#include "support/param_name.h"
#include "support/window_fixture.h"

namespace krv {
namespace {

// Seconds in one day; the start limits lie nine days either side of today's midnight.
constexpr int64_t kDay = 86400;

class LightScheduleTest : public ::testing::Test {
 protected:
  LightScheduleTest() {
    f.clock.SetLocal({2024, 3, 5, 7, 8, 9});
    // Runs after the clock is set, so TimeofToday is that day's midnight when the tests read it
    // before validating.
    w.GetTime();
  }
  testing::WindowFixture f;
  MainWindow& w = *f.window;
};

// One pulse before and after the timing check; start times relative to today's midnight.
struct TimingCase {
  const char* name;
  // Update interval in seconds; starts and periods are floored to multiples of it, e.g. 28800 +
  // 1799 with 1800 becomes 28800, and -1 with 3600 becomes -3600.
  int64_t updateInt;
  int64_t onTime, period, duration, randomPer;
  int64_t wantOnTime, wantPeriod, wantDuration, wantRandomPer;
};

// Lets gtest print the case name instead of raw field bytes when a case fails.
void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.name; }

class ValidateLightTimingTest : public LightScheduleTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(ValidateLightTimingTest, BringsThePulseIntoItsLimits) {
  const TimingCase& c = GetParam();
  const int64_t today = w.lights.TimeofToday;
  w.settings.UpdateInt = c.updateInt;
  w.settings.OnTime.fill(today + c.onTime);
  w.settings.Period.fill(c.period);
  w.settings.Duration.fill(c.duration);
  w.settings.RandomPer.fill(c.randomPer);
  // A value inside the 1..100 range, which the spread test below shows is kept, so it plays no
  // part here.
  w.settings.RandomSigma = 10;
  w.ValidateLightTiming();
  // All eight pulses were filled alike and must all come out alike; the message names the failing
  // pulse.
  for (size_t k = 0; k < 8; ++k) {
    EXPECT_EQ(w.settings.OnTime[k] - today, c.wantOnTime) << "pulse " << k;
    EXPECT_EQ(w.settings.Period[k], c.wantPeriod) << "pulse " << k;
    EXPECT_EQ(w.settings.Duration[k], c.wantDuration) << "pulse " << k;
    EXPECT_EQ(w.settings.RandomPer[k], c.wantRandomPer) << "pulse " << k;
  }
}

// A period of 400000 is cut to 356400 and a duration of 5000000 to 3564000, and negatives become
// 0. A period below the interval (59 with 60) becomes 0, a 2000 s period with interval 1800
// becomes 1800 and its 20000 s duration 18000. Random kinds 4, 5 and 6 become 1, 2 and 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValidateLightTimingTest,
    ::testing::Values(
        TimingCase{"StartsOntoTheInterval", 1800, 28800 + 1799, 86400, 432000, 0, 28800, 86400, 432000, 0},
        TimingCase{"StartsOntoAnHour", 3600, -1, 0, 0, 0, -3600, 0, 0, 0},
        TimingCase{"DurationUsesTheRoundedPeriod", 1800, 28800, 2000, 20000, 0, 28800, 1800, 18000, 0},
        TimingCase{"ShortPeriodStopsRepeating", 60, 28800, 59, 5000000, 0, 28800, 0, 3564000, 0},
        TimingCase{"LongestPeriodAndDurationStay", 60, 28800, 356400, 3564000, 0, 28800, 356400, 3564000, 0},
        TimingCase{"PeriodAndDurationLimited", 1, 28800, 400000, -5, 0, 28800, 356400, 0, 0},
        TimingCase{"NegativePeriodBecomesZero", 1, 28800, -10, 77, 0, 28800, 0, 77, 0},
        TimingCase{"StartTenDaysBackTakesTheMinimum", 1800, -10 * kDay, 86400, 432000, 0, -9 * kDay, 86400, 432000, 0},
        TimingCase{"StartTenDaysAheadTakesTheMaximum", 1800, 10 * kDay + 5, 86400, 432000, 0, 9 * kDay, 86400, 432000, 0},
        TimingCase{"RandomKindFourIsNormal", 1800, 28800, 86400, 432000, 4, 28800, 86400, 432000, 1},
        TimingCase{"RandomKindFiveIsUniform", 1800, 28800, 86400, 432000, 5, 28800, 86400, 432000, 2},
        TimingCase{"RandomKindSixIsNone", 1800, 28800, 86400, 432000, 6, 28800, 86400, 432000, 0}),
    krv::testing::ParamName());

TEST_F(LightScheduleTest, ValidationTakesTodaysAnchorsAndLimitsTheSpread) {
  w.settings.UpdateInt = 1800;
  f.clock.SetLocal({2024, 3, 7, 0, 0, 1});  // two days on since the anchors were set
  w.settings.OnTime.fill(0);
  // Sigma 0 rises to 1 and 250 falls to 100, while 15 lies inside the range and is kept.
  for (const auto& [sigma, want] : {std::pair{0, 1}, {250, 100}, {15, 15}}) {
    w.settings.RandomSigma = sigma;
    w.ValidateLightTiming();
    EXPECT_EQ(w.settings.RandomSigma, want);
  }
  // A start of 0 lies far before the new day, so it takes the minimum, nine days before the
  // midnight that validation recomputed for the later clock date.
  EXPECT_EQ(w.settings.OnTime[0], w.lights.TimeofToday - 9 * kDay);
  EXPECT_EQ(w.lights.OnTimeMax - w.lights.TimeofToday, 9 * kDay);
}

TEST_F(LightScheduleTest, ValidationLeavesRampsAndMatrixAlone) {
  w.settings.UpdateInt = 1800;
  // Default starts are already valid, so only the ramp and matrix fields are under test.
  w.settings.OnTime.fill(w.lights.OnTimeDefault);
  w.settings.RampTime[3] = 999999;
  w.settings.ChannelCheck[1][2] = 7;
  w.ValidateLightTiming();
  EXPECT_EQ(w.settings.RampTime[3], 999999);
  EXPECT_EQ(w.settings.ChannelCheck[1][2], 7);
}

TEST_F(LightScheduleTest, OutletsInUseFollowTheMatrixOneOutletAtATime) {
  w.settings.ChannelCheck[2][5] = 1;
  w.settings.ChannelCheck[4][0] = 5;  // a stored digit above 2 counts as in use
  for (int64_t outlet = 0; outlet < 6; ++outlet) w.ShowHideLights(outlet);
  // Outlet n sets bit n, so outlets 2 and 4 give 0b010100; LightMask is left for a later refresh.
  EXPECT_EQ(w.lights.LightMaskNext, 0b010100);
  EXPECT_EQ(w.lights.LightMask, 0);

  w.settings.ChannelCheck[2][5] = 0;
  // Outlet 0 comes into use through pulse 8, while outlet 2 loses its only mark.
  w.settings.ChannelCheck[0][7] = 2;
  w.ShowHideLights(2);
  EXPECT_EQ(w.lights.LightMaskNext, 0b010000) << "only the named outlet changes";
  w.ShowHideLights(0);
  EXPECT_EQ(w.lights.LightMaskNext, 0b010001);
}

TEST(GetRVText, NamesTheRandomKinds) {
  for (const auto& [kind, text] : {std::pair<int64_t, const char*>{0, "  "}, {1, "Rn"}, {2, "Ru"}, {3, "  "}, {-1, "  "}}) {
    // Kinds 1 and 2 give "Rn" and "Ru"; every other value, negative included, gives two spaces.
    EXPECT_EQ(lights::GetRVText(kind), text) << kind;
  }
}

}  // namespace
}  // namespace krv
