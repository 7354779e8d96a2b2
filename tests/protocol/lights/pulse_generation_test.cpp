/*
 * Tests how PlanLights turns a pulse schedule into a plan for one reading interval, and the pieces
 * it relies on. Ended pulses move on by whole periods, PulseAt gives a pulse's state and ramped
 * level at the interval's end, and CombineOutlet merges the pulses an outlet's matrix column
 * marks. A moved pulse can also shift by a random offset of whole intervals, drawn through
 * RandomDraws, which ScriptedDraws feeds so every deviate and draw count is fixed. Start times and
 * periods are in seconds; durations, off times and g are in tenths.
 */
#include "protocol/lights/pulse_generation.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/param_name.h"

namespace krv::lights {
namespace {

constexpr int64_t kDay = 86400;
constexpr int64_t kHour = 3600;
// A reading at 21:00 of day 100, every 30 minutes (g = 18000 tenths).
constexpr int64_t kNow = 100 * kDay + 21 * kHour;
// With readings every 1800 s, the interval's g is 18000 tenths.
constexpr int64_t kUpdateInt = 1800;

// Deviates handed out in order; a draw beyond the script fails the test.
struct ScriptedDraws {
  // Separate scripts and counters for normal and uniform deviates let a test check how many of
  // each were drawn.
  std::vector<double> gaussians, uniforms;
  size_t gaussiansUsed = 0, uniformsUsed = 0;
  // The returned callables capture this, so this ScriptedDraws must outlive every use of the
  // RandomDraws.
  RandomDraws Draws() {
    return {[this] { return Next(gaussians, gaussiansUsed); }, [this] { return Next(uniforms, uniformsUsed); }};
  }
  // Running past the script records a failure and returns 0.0 instead of reading beyond the
  // vector, so the test goes on and reports the extra draw.
  static double Next(const std::vector<double>& script, size_t& used) {
    EXPECT_LT(used, script.size()) << "more deviates drawn than scripted";
    return used < script.size() ? script[used++] : 0.0;
  }
};

// Pulse 0 alone drives outlet 1 as an AnyOn pulse; 12 h on, every 24 h.
PulseSchedule OnePulse(int64_t onTime) {
  PulseSchedule schedule;
  // Every other pulse started 30 days ago with period 0, so it has ended and never moves; only
  // pulse 0 can move.
  schedule.onTime.fill(kNow - 30 * kDay);
  schedule.onTime[0] = onTime;
  schedule.duration.fill(432000);
  schedule.period.fill(0);
  schedule.period[0] = kDay;
  // Intensities are full scale, 10000, unless a test changes them.
  schedule.intensityTexts.fill("10000");
  // randomSigma is taken as a percentage: 10 with a deviate of 0.5 gives a factor of 0.05.
  schedule.randomSigma = 10;
  // The matrix is indexed [outlet][pulse], so this marks outlet 1 in pulse 0's column; lightMask 1
  // puts outlet 1 in use.
  schedule.channelCheck[0][0] = kAnyOn;
  schedule.lightMask = 1;
  return schedule;
}

// Plans the interval at kNow with the given random memory, drawing deviates from the script.
LightsPlan Plan(const PulseSchedule& schedule, ScriptedDraws& draws, RandomMemory memory = {}) {
  return PlanLights(schedule, IntervalOf(kNow, kUpdateInt), memory, draws.Draws());
}

// onTime is given relative to kNow; duration is in tenths, period in seconds and wantLamp2Go in
// tenths.
struct MoveCase {
  const char* name;
  int64_t onTime;  // relative to now, seconds
  int64_t duration, period;
  int64_t wantOnTime;
  bool wantMoved, wantOn;
  int64_t wantLamp2Go;
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class MovedPulseTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MovedPulseTest, MovesOnByWholePeriods) {
  const MoveCase& c = GetParam();
  PulseSchedule schedule = OnePulse(kNow + c.onTime);
  schedule.duration[0] = c.duration;
  schedule.period[0] = c.period;
  ScriptedDraws draws;
  const LightsPlan plan = Plan(schedule, draws);
  EXPECT_EQ(plan.onTime[0] - kNow, c.wantOnTime);
  EXPECT_EQ(plan.onTimeChanged, c.wantMoved);
  EXPECT_EQ(plan.outlets.onLamp[0], c.wantOn);
  EXPECT_EQ(plan.outlets.lamp2Go[0], c.wantLamp2Go);
}

// A pulse ending exactly at now counts as ended and moves. With 1200 s left, the off time is 12000
// tenths, under g; with 11 h left, the outlet gets kWordMax. A pulse with duration 0 ends as it
// starts, so it moves at every reading, here from -1800 to 5400. A pulse as long as its period
// moves to start exactly at now and is on throughout.
INSTANTIATE_TEST_SUITE_P(
    Cases, MovedPulseTest,
    ::testing::Values(
        // 08:00-20:00 three days ago: four periods on, to 08:00 tomorrow.
        MoveCase{"EndedDaysAgoMovesInOneCall", -3 * kDay - 13 * kHour, 432000, kDay, 11 * kHour, true, false, 0},
        MoveCase{"EndingExactlyNowMovesAndIsOff", -12 * kHour, 432000, kDay, 12 * kHour, true, false, 0},
        MoveCase{"RunningPulseStays", -1 * kHour, 432000, kDay, -1 * kHour, false, true, kWordMax},
        MoveCase{"EndingWithinTheIntervalGivesItsOffTime", -12 * kHour + 1200, 432000, kDay, -12 * kHour + 1200, false,
                 true, 12000},
        MoveCase{"WithoutPeriodStaysOffOnceEnded", -13 * kHour, 432000, 0, -13 * kHour, false, false, 0},
        MoveCase{"WithoutDurationMovesAtEveryReading", -1800, 0, 7200, 5400, true, false, 0},
        MoveCase{"OnForItsWholePeriodAfterTheMove", -kDay, 864000, kDay, 0, true, true, kWordMax}),
    krv::testing::ParamName());

TEST(PulseAtTest, RampInProgressGivesTheLevelAtTheEndOfTheInterval) {
  struct Case {
    const char* name;
    int64_t startBefore, rampTime;
    int64_t wantLevel, wantRampLeft;
  };
  // g, the start offsets and the ramp times share one unit here. rampLeft is the ramp still to run
  // after now, capped at g, and the level uses the share of the ramp done by now + g. For example,
  // a ramp of 600 started 100 ago is 400 / 600 done at the interval's end, giving 6667 of 10000,
  // and its 500 left is capped to 300.
  const Interval interval{.now = 1'000'000, .g = 300};
  for (const Case& c : {Case{"RampRunsPastTheInterval", 100, 600, 6667, 300},
                        Case{"RampEndsWithinTheInterval", 100, 300, 10000, 200},
                        Case{"RampStartingNow", 0, 600, 5000, 300},
                        Case{"RampDoneBeforeNow", 700, 600, 10000, 0},
                        Case{"NoRamp", 100, 0, 10000, 0}}) {
    // toGo is the duration less the time already run, 36000 - startBefore.
    const PulseState pulse = PulseAt(interval.now - c.startBefore, 36000, c.rampTime, "10000", interval);
    EXPECT_TRUE(pulse.on) << c.name;
    EXPECT_EQ(pulse.toGo, 36000 - c.startBefore) << c.name;
    EXPECT_EQ(pulse.level, c.wantLevel) << c.name;
    EXPECT_EQ(pulse.rampLeft, c.wantRampLeft) << c.name;
  }
}

// Only the text's integer part counts. Text that does not parse gives 0, and the result is kept
// within 0 to 10000, even for a number too large for 64 bits.
TEST(PulseAtTest, LevelIsTheIntensityTextWithinItsRange) {
  const Interval interval{.now = 1'000'000, .g = 300};
  for (const auto& [text, level] : std::vector<std::pair<std::string, int64_t>>{
           {"2500", 2500}, {"2500.9", 2500}, {"abc", 0}, {"", 0}, {"-40", 0}, {"20000", 10000},
           {"99999999999999999999", 10000}}) {
    EXPECT_EQ(PulseAt(interval.now, 100, 0, text, interval).level, level) << '"' << text << '"';
  }
  // A 1/3 ramp fraction of 5000 is 1666.67: rounded to the nearest.
  EXPECT_EQ(PulseAt(interval.now, 3000, 900, "5000", interval).level, 1667);
}

TEST(PulseAtTest, PulseOutsideItsOccurrenceIsOffWithNothing) {
  const Interval interval{.now = 1'000'000, .g = 300};
  // One start lies after now; the other, with duration 100, ends exactly at now, so both pulses
  // are off.
  for (const int64_t start : {interval.now + 10, interval.now - 100}) {
    const PulseState pulse = PulseAt(start, 100, 600, "10000", interval);
    EXPECT_FALSE(pulse.on);
    EXPECT_EQ(pulse.level, 0);
    EXPECT_EQ(pulse.rampLeft, 0);
  }
}

// Builds a running pulse state; kOff is the default state, off with every value 0.
PulseState On(int64_t toGo, int64_t rampLeft, int64_t level) {
  return {.on = true, .toGo = toGo, .rampLeft = rampLeft, .level = level};
}
constexpr PulseState kOff{};

// cells is the outlet's column by pulse: 1 marks an AnyOn pulse, 2 an AllOn pulse, and unlisted
// pulses are 0.
struct CombineCase {
  const char* name;
  PulseValues cells;
  std::array<PulseState, kPulseCount> pulses;
  OutletState want;
};

void PrintTo(const CombineCase& c, std::ostream* os) { *os << c.name; }

class CombineOutletTest : public ::testing::TestWithParam<CombineCase> {};

TEST_P(CombineOutletTest, CombinesThePulsesOfTheOutlet) {
  const CombineCase& c = GetParam();
  // 18000 is g: an end beyond it becomes kWordMax.
  const OutletState outlet = CombineOutlet(c.cells, c.pulses, 18000);
  EXPECT_EQ(outlet.onLamp, c.want.onLamp);
  EXPECT_EQ(outlet.lamp2Go, c.want.lamp2Go);
  EXPECT_EQ(outlet.rampChannel, c.want.rampChannel);
  EXPECT_EQ(outlet.intensityChannel, c.want.intensityChannel);
}

// AnyOn pulses take the latest end and that pulse's ramp, adding levels up to 10000 (6000 + 7000
// gives 10000); on a tie the lower pulse wins. AllOn pulses need every marked pulse on, take the
// earliest end and its ramp, and multiply levels out of 10000 (5000 × 5000 gives 2500). When every
// AllOn end lies beyond g, both lamp2Go and rampChannel stay kWordMax. With both kinds present, an
// AnyOn pulse must be on, and the outlet follows whichever kind ends first, with AllOn winning a
// tie.
INSTANTIATE_TEST_SUITE_P(
    Cases, CombineOutletTest,
    ::testing::Values(
        CombineCase{"AnyOnFollowsTheLaterEndAndAddsLevels", {1, 1}, {On(5000, 100, 6000), On(12000, 200, 7000)},
                    {true, 12000, 200, 10000}},
        CombineCase{"AnyOnEndingBeyondTheInterval", {1, 1}, {On(5000, 100, 6000), On(20000, 0, 3000)},
                    {true, kWordMax, 0, 9000}},
        CombineCase{"AnyOnTieTakesTheLowerPulse", {1, 0, 1}, {On(7000, 100, 1000), kOff, On(7000, 200, 1000)},
                    {true, 7000, 100, 2000}},
        CombineCase{"AnyOnWithOnePulseOffStaysOn", {1, 1}, {kOff, On(7000, 0, 4000)}, {true, 7000, 0, 4000}},
        CombineCase{"LaterPulseWithoutRampGivesNoRamp", {1, 1}, {On(5000, 300, 10000), On(8000, 0, 10000)},
                    {true, 8000, 0, 10000}},
        CombineCase{"AllOnFollowsTheEarlierEndAndMultiplies", {2, 2}, {On(9000, 0, 5000), On(4000, 50, 5000)},
                    {true, 4000, 50, 2500}},
        CombineCase{"AllOnWithOnePulseOff", {2, 2}, {On(9000, 30, 10000), kOff}, {false, 0, 0, 0}},
        CombineCase{"AllOnAllEndingFarBeyondKeepTheirStartValues", {2}, {On(70000, 0, 10000)},
                    {true, kWordMax, kWordMax, 10000}},
        CombineCase{"BothKindsTieGoesToAllOn", {1, 2}, {On(6000, 10, 10000), On(6000, 20, 5000)}, {true, 6000, 20, 5000}},
        CombineCase{"BothKindsEarlierAnyOnEnd", {1, 2}, {On(3000, 10, 10000), On(6000, 20, 10000)},
                    {true, 3000, 10, 10000}},
        CombineCase{"BothKindsNoAnyOnRunning", {1, 2}, {kOff, On(6000, 20, 10000)}, {false, 0, 0, 0}},
        CombineCase{"OtherCellValuesAreIgnored", {3, -1, 9}, {On(6000, 20, 10000), On(6000, 20, 10000)},
                    {false, 0, 0, 0}}),
    krv::testing::ParamName());

// kind is the pulse's randomPer: 1 normal, 2 uniform, 0 none. duration, in tenths, sets the gap
// left in each period.
struct RandomCase {
  const char* name;
  int64_t kind, sigma, duration;
  RandomMemory memory;
  std::vector<double> gaussians, uniforms;
  int64_t wantShift;  // seconds from the start one period on
  size_t wantGaussians, wantUniforms;
};

void PrintTo(const RandomCase& c, std::ostream* os) { *os << c.name; }

class RandomOffsetTest : public ::testing::TestWithParam<RandomCase> {};

// Pulse 0 ends exactly now and moves one period on; g is 18000 tenths and the
// gap between occurrences (period - duration) is 43200 s unless said otherwise.
TEST_P(RandomOffsetTest, ShiftsTheMovedPulseByWholeIntervals) {
  const RandomCase& c = GetParam();
  // Starting duration / 10 seconds before kNow makes the pulse end exactly now, so an unshifted
  // move is exactly kDay.
  PulseSchedule schedule = OnePulse(kNow - c.duration / 10);
  schedule.duration[0] = c.duration;
  schedule.randomPer[0] = c.kind;
  schedule.randomSigma = c.sigma;
  ScriptedDraws draws{c.gaussians, c.uniforms};
  const LightsPlan plan = Plan(schedule, draws, c.memory);
  EXPECT_EQ(plan.onTime[0] - (kNow - c.duration / 10 + kDay), c.wantShift);
  EXPECT_EQ(draws.gaussiansUsed, c.wantGaussians);
  EXPECT_EQ(draws.uniformsUsed, c.wantUniforms);
  // A normal case leaves lastGaussian at the last deviate drawn, or as the memory had it when
  // nothing was drawn; the pulse's myLastRandom records the same value.
  if (c.kind == 1) {
    EXPECT_EQ(plan.random.lastGaussian, c.gaussians.empty() ? c.memory.lastGaussian : c.gaussians.back());
    EXPECT_EQ(plan.random.myLastRandom[0], plan.random.lastGaussian);
  }
  if (c.kind == 2) {
    EXPECT_EQ(plan.random.lastUniform, c.uniforms.back());
    EXPECT_EQ(plan.random.myLastRandom[0], plan.random.lastUniform);
  }
}

// In NormalReuses, -0.5 × 10% of 43200 s is -2160 s, or -1.2 intervals, rounded to -1. With a gap
// of 3600 s, the uniform factors of ±0.25 give ±0.5 interval; halves round upward, so +0.5 becomes
// 1 and -0.5 becomes 0. When the duration equals the period the gap is 0, so a deviate is still
// drawn but shifts nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, RandomOffsetTest,
    ::testing::Values(
        // 0.05 of 43200 s is 2160 s: 1.2 intervals, rounded to one.
        RandomCase{"NormalDrawsWhenItUsedTheLatest", 1, 10, 432000, {}, {0.5}, {}, 1800, 1, 0},
        RandomCase{"NormalReusesADeviateItHasNotUsed", 1, 10, 432000, {.lastGaussian = -0.5}, {}, {}, -1800, 0, 0},
        // 1.5 and -2.0 give factors beyond 1: drawn again. 0.3 of the gap is 7.2 intervals.
        RandomCase{"NormalBeyondOneIsDrawnAgain", 1, 100, 432000, {}, {1.5, -2.0, 0.3}, {}, 12600, 3, 0},
        // (2 x 0.9 - 1) x 50% = 0.4 of the gap: 9.6 intervals, rounded to 10.
        RandomCase{"UniformDraws", 2, 50, 432000, {}, {}, {0.9}, 18000, 0, 1},
        // Gap 3600 s: a factor of +-0.25 is half an interval, which goes up.
        RandomCase{"UniformHalfIntervalGoesUp", 2, 50, 828000, {}, {}, {0.75}, 1800, 0, 1},
        RandomCase{"UniformMinusHalfIntervalGoesToNought", 2, 50, 828000, {}, {}, {0.25}, 0, 0, 1},
        RandomCase{"NoGapNoOffset", 1, 100, 864000, {}, {0.9}, {}, 0, 1, 0},
        RandomCase{"NoRandomKindNoDraw", 0, 100, 432000, {}, {}, {}, 0, 0, 0}),
    krv::testing::ParamName());

// Pulse 1 copies pulse 0's start and period, so both move at this reading. One normal deviate of
// 0.5 shifts both by one interval of 1800 s and is recorded for pulse 1 too, though pulse 1 has no
// mark in the matrix.
TEST(PlanLightsTest, PulsesMovedTogetherShareOneDeviate) {
  PulseSchedule schedule = OnePulse(kNow - 12 * kHour);
  schedule.onTime[1] = schedule.onTime[0];
  schedule.period[1] = kDay;
  schedule.randomPer = {1, 1};
  ScriptedDraws draws{{0.5}, {}};
  const LightsPlan plan = Plan(schedule, draws);
  EXPECT_EQ(draws.gaussiansUsed, 1u);
  EXPECT_EQ(plan.onTime[0], kNow + 12 * kHour + 1800);
  EXPECT_EQ(plan.onTime[1], plan.onTime[0]);
  EXPECT_EQ(plan.random.myLastRandom[1], 0.5);
}

// With lightMask 0, the running pulse 0 reaches no outlet: outlet 1 gets zeros, and neither frames
// nor a ramp are requested.
TEST(PlanLightsTest, OutletsOutOfUseGetNothingAndRequestNoFrames) {
  PulseSchedule schedule = OnePulse(kNow - kHour);
  schedule.lightMask = 0;
  ScriptedDraws draws;
  const LightsPlan plan = Plan(schedule, draws);
  EXPECT_FALSE(plan.outlets.onLamp[0]);
  EXPECT_EQ(plan.outlets.lamp2Go[0], 0);
  EXPECT_EQ(plan.outlets.intensityChannel[0], 0);
  EXPECT_FALSE(plan.requestFrames);
  EXPECT_FALSE(plan.sendRamp);
}

TEST(PlanLightsTest, OutletInUseWithEmptyMatrixIsOffAndFramesAreRequested) {
  // sendRamp follows the option matched without regard to case ("rapid" counts) but in full
  // ("Rampe" does not). Outlets in use request frames even with an empty matrix, and the running
  // pulse is not moved.
  for (const auto& [option, sendRamp] : std::vector<std::pair<std::string, bool>>{
           {"", false}, {"Ramp", true}, {"rapid", true}, {"Rampe", false}}) {
    PulseSchedule schedule = OnePulse(kNow - kHour);
    schedule.channelCheck = {};
    schedule.lightMask = 0b11;
    schedule.rampRapidSelect = option;
    ScriptedDraws draws;
    const LightsPlan plan = Plan(schedule, draws);
    for (size_t k = 0; k < 2; ++k) {
      EXPECT_FALSE(plan.outlets.onLamp[k]) << option;
      EXPECT_EQ(plan.outlets.lamp2Go[k], 0) << option;
      EXPECT_EQ(plan.outlets.rampChannel[k], 0) << option;
      EXPECT_EQ(plan.outlets.intensityChannel[k], 0) << option;
    }
    EXPECT_TRUE(plan.requestFrames) << option;
    EXPECT_EQ(plan.sendRamp, sendRamp) << option;
    EXPECT_FALSE(plan.onTimeChanged) << option;
  }
}

// Outlet 2 follows pulse 1 (AnyOn): 4800 s long and started 3600 s ago, it has 12000 tenths left
// at level 4000. Outlet 3 needs pulses 0 and 1 (AllOn), so it takes the earlier end of 12000 and a
// level of 10000 × 4000 / 10000 = 4000. Outlet 4 needs pulse 2 as well, so it is off.
TEST(PlanLightsTest, OutletsCombineTheirOwnColumns) {
  PulseSchedule schedule = OnePulse(kNow - kHour);  // pulse 0 on for 11 more hours
  schedule.onTime[1] = kNow - kHour;                // pulse 1 on for 1200 s more
  schedule.duration[1] = 48000;
  schedule.intensityTexts[1] = "4000";
  schedule.onTime[2] = kNow + kHour;                // pulse 2 not yet on
  schedule.channelCheck[1] = {0, 1};
  schedule.channelCheck[2] = {2, 2};
  schedule.channelCheck[3] = {2, 0, 2};
  schedule.lightMask = 0b111111;
  ScriptedDraws draws;
  const OutletPlan outlets = Plan(schedule, draws).outlets;
  EXPECT_EQ(outlets.onLamp, (std::array<bool, 6>{true, true, true, false, false, false}));
  EXPECT_EQ(outlets.lamp2Go, (std::array<int64_t, 6>{kWordMax, 12000, 12000, 0, 0, 0}));
  EXPECT_EQ(outlets.intensityChannel, (std::array<int64_t, 6>{10000, 4000, 4000, 0, 0, 0}));
}

}  // namespace
}  // namespace krv::lights
