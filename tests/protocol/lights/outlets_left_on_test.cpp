#include "protocol/lights/outlets_left_on.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "protocol/link/status_codes.h"
#include "support/bytes.h"
#include "support/param_name.h"

namespace krv::lights {
namespace {

using testing::ToHex;

DecodedReply StatusReply(int64_t status, ReplyArray counts) {
  return {.unit = 125, .row = 253, .status = status, .decoded = status == StatusGood, .DataCounts = std::move(counts)};
}

struct ReplyCase {
  const char* name;
  DecodedReply reply;
  int64_t maybeOn;  // after the reply, from 0b001001 before it
};

void PrintTo(const ReplyCase& c, std::ostream* os) { *os << c.name; }

class MaybeOnTest : public ::testing::TestWithParam<ReplyCase> {};

// A good reply shows what is on; a spoilt one comes from a controller that is
// there, with any outlet perhaps on; a lost question or silence tells nothing.
TEST_P(MaybeOnTest, OnlyAGoodStatusReplyTellsWhichOutletsAreOn) {
  EXPECT_EQ(MaybeOnAfterReply(0b001001, GetParam().reply), GetParam().maybeOn);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MaybeOnTest,
    ::testing::Values(ReplyCase{"OutletFourShownOff", StatusReply(StatusGood, {1, 0b000001}), 0b000001},
                      ReplyCase{"OutletSixShownOn", StatusReply(StatusGood, {1, 0b100001}), 0b100001},
                      ReplyCase{"EveryOutletShownOff", StatusReply(StatusGood, {1, 0}), 0},
                      ReplyCase{"BitsBeyondTheSixOutletsIgnored", StatusReply(StatusGood, {1, 0b11000000}), 0},
                      ReplyCase{"LongStatusReply", StatusReply(StatusGood, {0, 0b000100, 1, 2, 3, 4, 5, 6, 7, 8}),
                                0b000100},
                      ReplyCase{"NoConnection", StatusReply(StatusNoConnection, {}), 0b001001},
                      ReplyCase{"NoAnswerAfterTheEcho", StatusReply(StatusNoResponse, {}), 0b001001},
                      ReplyCase{"WrongEcho", StatusReply(StatusEchoMismatch, {}), 0b001001},
                      ReplyCase{"StatusByteAlone", StatusReply(StatusPowerOnReset, {}), 0b111111},
                      ReplyCase{"GarbledReply", StatusReply(StatusBadChecksum, {}), 0b111111},
                      ReplyCase{"NoneOfTheControllersLengths", StatusReply(StatusBadLength, {}), 0b111111},
                      ReplyCase{"GoodWithoutTheOnBits", StatusReply(StatusGood, {0}), 0b111111},
                      ReplyCase{"GoodReplyWithTheLightFlag", StatusReply(StatusGoodLightOn, {1, 0b000001}), 0b000001}),
    krv::testing::ParamName());

TEST(OutletsToSwitchOffTest, PerhapsOnAndNoLongerInUse) {
  EXPECT_EQ(OutletsToSwitchOff(0b001001, 0b000001), 0b001000);
  EXPECT_EQ(OutletsToSwitchOff(0b001001, 0b001001), 0);
  EXPECT_EQ(OutletsToSwitchOff(0, 0b000001), 0);
  EXPECT_EQ(OutletsToSwitchOff(0b010001, 0), 0b010001);
}

TEST(OutletsToSwitchOffTest, TheControllerIsReadWhileAnOutletIsInUseOrToBeSwitchedOff) {
  EXPECT_TRUE(ControllerDue(0b000001, 0));
  EXPECT_TRUE(ControllerDue(0, 0b010000));
  EXPECT_FALSE(ControllerDue(0, 0)) << "never sent on, empty matrix: left alone";
  EXPECT_TRUE(ControllerDue(0b000010, 0b000010));
}

// A run starts not knowing what an earlier run left on: its first reading
// asks, whatever the schedule; after that only the outlets decide.
TEST(StatusUnknownTest, TheFirstReadingAsksWhateverTheSchedule) {
  EXPECT_TRUE(ReadingReadsController(0, 0, false));
  EXPECT_FALSE(ReadingReadsController(0, 0, true));
  EXPECT_TRUE(ReadingReadsController(0, 0b000100, true));
  EXPECT_TRUE(OnlyAsking(0, 0, false));
  EXPECT_FALSE(OnlyAsking(0b000001, 0, false)) << "an outlet in use is read anyway";
  EXPECT_FALSE(OnlyAsking(0, 0b000001, false)) << "an outlet left on is read anyway";
  EXPECT_FALSE(OnlyAsking(0, 0, true));
}

struct KnownCase {
  const char* name;
  int64_t status;
  bool known;       // the question is settled
  bool staysKnown;  // a settled question stays settled
  bool unanswered;  // no reply frame came back: a bus without a controller notices nothing
  bool reached;     // it went out on the bus: the close asks no more
};

void PrintTo(const KnownCase& c, std::ostream* os) { *os << c.name; }

class StatusKnownTest : public ::testing::TestWithParam<KnownCase> {};

// Only a reply that shows the outlets settles the question; a spoilt reply
// came from a controller that is there and makes it open again, and silence
// may be a loose cable.
TEST_P(StatusKnownTest, OnlyAReplyThatShowsTheOutletsSettlesIt) {
  const KnownCase& c = GetParam();
  const DecodedReply reply = StatusReply(c.status, c.known ? ReplyArray{1, 0} : ReplyArray{});
  EXPECT_EQ(StatusKnownAfter(false, reply), c.known);
  EXPECT_EQ(StatusKnownAfter(true, reply), c.staysKnown);
  EXPECT_EQ(Unanswered(reply), c.unanswered);
  EXPECT_EQ(ReachedTheBus(reply), c.reached);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StatusKnownTest,
    ::testing::Values(KnownCase{"GoodReply", StatusGood, true, true, false, true},
                      KnownCase{"GoodReplyWithTheLightFlag", StatusGoodLightOff, true, true, false, true},
                      KnownCase{"SilenceBehindTheInterfaceUnit", StatusNoResponse, false, true, true, true},
                      KnownCase{"BadChecksum", StatusBadChecksum, false, false, false, true},
                      KnownCase{"WrongAddress", StatusBadAddress, false, false, false, true},
                      KnownCase{"WrongStartByte", StatusBadStart, false, false, false, true},
                      KnownCase{"UnexpectedLength", StatusBadLength, false, false, false, true},
                      KnownCase{"StatusByteAlone", StatusPowerOnReset, false, false, false, true},
                      KnownCase{"OtherStatusByteAlone", StatusOnlyOther, false, false, false, true},
                      KnownCase{"NoEcho", StatusNoConnection, false, true, true, false},
                      KnownCase{"WrongEcho", StatusEchoMismatch, false, true, true, false}),
    krv::testing::ParamName());

// A good reply without its on-bits byte shows nothing.
TEST(StatusKnownTest, AGoodStatusWithoutTheOnBitsShowsNothing) {
  EXPECT_FALSE(StatusKnownAfter(false, StatusReply(StatusGood, {0})));
}

// Outlets out of the schedule when a frame goes out are off in it, with
// nothing to ramp; those in use keep the plan.
TEST(WithinScheduleTest, OutletsOutOfTheScheduleAreOff) {
  OutletPlan plan;
  plan.onLamp = {true, false, false, true, true, false};
  plan.lamp2Go = {1234, 0, 0, kWordMax, kWordMax, 0};
  plan.rampChannel = {600, 0, 0, 0, 300, 0};
  plan.intensityChannel = {5000, 0, 0, 0, 10000, 0};
  const OutletPlan within = WithinSchedule(plan, 0b001001);
  EXPECT_EQ(within.onLamp, (std::array<bool, 6>{true, false, false, true, false, false}));
  EXPECT_EQ(within.lamp2Go, (std::array<int64_t, 6>{1234, 0, 0, kWordMax, 0, 0}));
  EXPECT_EQ(within.rampChannel, (std::array<int64_t, 6>{600, 0, 0, 0, 0, 0}));
  EXPECT_EQ(within.intensityChannel, (std::array<int64_t, 6>{5000, 0, 0, 0, 0, 0}));
}

struct CloseCase {
  const char* name;
  int64_t lightMask;
  int64_t maybeOn;
  int64_t elapsed;  // tenths into the plan's interval
  std::vector<std::string> bodies;
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

// The plan of the last reading: outlet 1 on until 123.4 s into the interval,
// outlet 2 on beyond it, outlet 5 on beyond it.
OutletPlan LastPlan() {
  OutletPlan plan;
  plan.onLamp = {true, true, false, false, true, false};
  plan.lamp2Go = {1234, kWordMax, 0, 0, kWordMax, 0};
  return plan;
}

std::vector<std::string> Hex(const std::vector<SwitchOffFrame>& frames) {
  std::vector<std::string> hex;
  for (const SwitchOffFrame& frame : frames) hex.push_back(ToHex(frame.body));
  return hex;
}

class SwitchOffAtCloseTest : public ::testing::TestWithParam<CloseCase> {};

TEST_P(SwitchOffAtCloseTest, SendsTheGroupsOfTheOutletsLeftOn) {
  const CloseCase& c = GetParam();
  EXPECT_EQ(Hex(SwitchOffFrames(LastPlan(), c.lightMask, c.maybeOn, c.elapsed)), c.bodies);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SwitchOffAtCloseTest,
    ::testing::Values(
        CloseCase{"EveryOutletInUse", 0b010011, 0b010011, 100, {}},
        CloseCase{"NothingLeftOn", 0, 0, 100, {}},
        CloseCase{"EmptiedMatrix", 0, 0b010011, 100, {"20 FF FF FF FF FF FF", "28 FF FF FF FF FF FF"}},
        // Outlet 5 leaves: only its group; outlets 1 and 2 are not told anything.
        CloseCase{"SecondGroupOnly", 0b000011, 0b010011, 100, {"28 FF FF FF FF FF FF"}},
        // Outlet 2 leaves: outlet 1 keeps its off-time, counted from now.
        CloseCase{"InUseOutletKeepsWhatIsLeftOfItsPlan", 0b010001, 0b010011, 234, {"21 03 E8 FF FF FF FF"}},
        CloseCase{"InUseOutletPastItsOffTimeStaysOff", 0b010001, 0b010011, 1234, {"20 FF FF FF FF FF FF"}},
        CloseCase{"InUseOutletOnBeyondTheInterval", 0b000010, 0b000011, 5000, {"22 FF FF FF FF FF FF"}}),
    krv::testing::ParamName());

// Each frame names the outlets it switches off, so that a frame whose echo came
// back is not sent again while one that was lost is.
TEST(SwitchOffAtCloseTest, EachFrameNamesTheOutletsItSwitchesOff) {
  const std::vector<SwitchOffFrame> frames = SwitchOffFrames(LastPlan(), 0b000001, 0b010011, 0);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0].switchesOff, 0b000010);
  EXPECT_EQ(frames[1].switchesOff, 0b010000);
}

// Before the run's first plan: outlet 1 in use and on is left on, outlet 2
// left on by an earlier run goes off, outlet 5 is not touched.
TEST(SwitchOffAtCloseTest, BeforeAnyPlanAnOutletInUseIsLeftAsTheControllerHasIt) {
  const int64_t maybeOn = 0b000011;
  EXPECT_EQ(Hex(SwitchOffFrames(AsTheControllerHasThem(maybeOn), 0b010001, maybeOn, 0)),
            (std::vector<std::string>{"21 FF FF FF FF FF FF"}));
}

}  // namespace
}  // namespace krv::lights
