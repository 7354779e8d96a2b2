#include "protocol/lights/outlets_left_on.h"

#include <gtest/gtest.h>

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
                      ReplyCase{"StatusByteAlone", StatusReply(StatusPowerOnReset, {}), 0b001001},
                      ReplyCase{"StatusByteWithLightFlag", StatusReply(StatusGoodLightOn, {1, 0}), 0b001001}),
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

std::vector<std::string> Hex(const std::vector<std::string>& bodies) {
  std::vector<std::string> hex;
  for (const std::string& body : bodies) hex.push_back(ToHex(body));
  return hex;
}

class SwitchOffAtCloseTest : public ::testing::TestWithParam<CloseCase> {};

TEST_P(SwitchOffAtCloseTest, SendsTheGroupsOfTheOutletsLeftOn) {
  const CloseCase& c = GetParam();
  EXPECT_EQ(Hex(SwitchOffBodies(LastPlan(), c.lightMask, c.maybeOn, c.elapsed)), c.bodies);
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

}  // namespace
}  // namespace krv::lights
