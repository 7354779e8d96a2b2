/*
 * Checks the light frames that NextLightFrame builds from a TransmitState. WholeFrame wraps each
 * frame in a request frame for the address byte built from 125, so the tests can compare whole
 * wire bytes. Single-call cases fix the bytes of one frame and check that the step's expected
 * count equals the wrapped frame's size. Chain replays the machine's loop, applying each step's
 * clear flags to the state before the next call until a step points at CheckStatus. The chain
 * tests then check the order of the switch, ramp and rapid frames, which flag each step clears and
 * which outlets each switch frame turns on.
 */
#include "protocol/lights/light_frames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/link/frames.h"
#include "support/bytes.h"
#include "support/param_name.h"

namespace krv::lights {
namespace {

using testing::Hex;
using testing::ToHex;

std::string WholeFrame(const TransmitStep& step) { return link::RequestFrame(link::AddressByte(125), step.body); }

// Runs the chain as the machine does: a step, its flags cleared, and the next
// step while the step returns to "TransmitLights".
std::vector<TransmitStep> Chain(TransmitState state) {
  std::vector<TransmitStep> steps;
  // The guard stops after five steps. A chain that never reaches CheckStatus then ends and fails
  // the last-step check instead of looping forever. The longest chain here has three steps.
  for (int guard = 0; guard < 5; ++guard) {
    steps.push_back(NextLightFrame(state));
    const TransmitStep& step = steps.back();
    // Clearing the flags between calls is what moves the state on. The cases show that a state
    // with transmitLights set yields the first-group switch frame, so without this step the same
    // frame would come back.
    if (step.clearsTransmitLights) state.transmitLights = false;
    if (step.clearsSendRamp) state.sendRamp = false;
    if (step.next == ChainNext::CheckStatus) break;
  }
  return steps;
}

// Every state built here is due, with transmitLights set. The rapid on and period texts default to
// "50" and "1000", so a rapid frame always has values to carry. lightMask uses one bit per outlet;
// for example, 8 selects outlet 4 alone.
TransmitState Due(int64_t lightMask, bool sendRamp = false, std::string option = "") {
  TransmitState state;
  state.transmitLights = true;
  state.sendRamp = sendRamp;
  state.lightMask = lightMask;
  state.rampRapidSelect = std::move(option);
  state.rapidOnText = "50";
  state.rapidPeriodText = "1000";
  return state;
}

// One single-call case: the state handed to NextLightFrame and the whole expected frame as spaced
// hex bytes.
struct FrameCase {
  const char* name;
  TransmitState state;
  const char* wire;
};

// Lets gtest show the case by its name in failure output.
void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

// Outlet 1 is on with lamp2Go 1234, which the case name reads as 123.4 s, so off times count in
// tenths of a second.
TransmitState OutletOneOnFor1234() {
  TransmitState state = Due(1);
  state.outlets.onLamp[0] = true;
  state.outlets.lamp2Go[0] = 1234;
  return state;
}
// Mask 16 is outlet 5. Because transmitLights is already cleared, the call builds the second-group
// switch frame, with 65535 keeping outlet 5 on through the interval.
TransmitState OutletFiveOnThroughout() {
  TransmitState state = Due(16);
  state.transmitLights = false;
  state.outlets.onLamp[4] = true;
  state.outlets.lamp2Go[4] = 65535;
  return state;
}
// With transmitLights cleared and sendRamp set under "Ramp", the call builds the ramp frame,
// carrying ramp 600 and intensity 5000 for outlet 1.
TransmitState RampOnOutletOne() {
  TransmitState state = Due(1, true, "Ramp");
  state.transmitLights = false;
  state.outlets.rampChannel[0] = 600;
  state.outlets.intensityChannel[0] = 5000;
  return state;
}
// All six outlets are in use under the rapid option. Each listed outlet gets a kAnyOn mark in
// pulse 1's column (index 0), and that mark picks the outlet the rapid frame carries. Overriding
// the texts lets a case test how they are limited, as with the period of 2500.
TransmitState RapidOn(std::vector<size_t> pulseOneOutlets, std::string onText = "50", std::string periodText = "1000") {
  TransmitState state = Due(63, true, "Rapid");
  state.transmitLights = false;
  for (const size_t outlet : pulseOneOutlets) state.channelCheck[outlet][0] = kAnyOn;
  state.rapidOnText = std::move(onText);
  state.rapidPeriodText = std::move(periodText);
  return state;
}
// Outlets that may be on and are no longer in use (bit k: outlet k + 1).
TransmitState LeavingOutlets(int64_t switchOff, int64_t lightMask, bool sendRamp = false, std::string option = "") {
  // switchOff holds the outlets to be switched off. The chain cases show that a bit here adds the
  // frame of that outlet's group even when lightMask lacks it.
  TransmitState state = Due(lightMask, sendRamp, std::move(option));
  state.switchOff = switchOff;
  return state;
}
// Off times of 70000, -5 and 0 test that values outside 0 to 65535 are kept within the two-byte
// field.
TransmitState OffTimesBeyondTheField() {
  TransmitState state = Due(7);
  state.outlets.onLamp = {true, true, true};
  state.outlets.lamp2Go = {70000, -5, 0};
  return state;
}

class LightFrameTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(LightFrameTest, GoesOnTheWireByteForByte) {
  const FrameCase& c = GetParam();
  const TransmitStep step = NextLightFrame(c.state);
  // Converting both sides with ToHex makes a mismatch show as readable bytes.
  EXPECT_EQ(ToHex(WholeFrame(step)), ToHex(Hex(c.wire)));
  // step.expected must match the byte count of the whole frame, not only its body.
  EXPECT_EQ(step.expected, static_cast<int64_t>(Hex(c.wire).size()));
}

// The rapid cases all use mask 63. They differ only in which outlets carry a pulse-1 mark and in
// the two rapid texts.
INSTANTIATE_TEST_SUITE_P(
    Cases, LightFrameTest,
    ::testing::Values(
        FrameCase{"Outlet1OnGoingOffAfter123Point4s", OutletOneOnFor1234(), "55 7D 21 04 D2 FF FF FF FF 3A"},
        FrameCase{"Outlets1to3AllOff", Due(1), "55 7D 20 FF FF FF FF FF FF 13"},
        FrameCase{"Outlet5OnThroughTheInterval", OutletFiveOnThroughout(), "55 7D 2A FF FF FF FF FF FF 09"},
        FrameCase{"RampOnOutlet1", RampOnOutletOne(), "55 7D 10 02 58 13 88 00 00 00 00 00 00 00 00 28"},
        FrameCase{"RapidOnOutletIndex2", RapidOn({2}), "55 7D 12 03 E8 00 32 02 00 00 00 00 00 00 00 FC"},
        // Pulse 1 marked on outlets 2 and 4: the last of them, index 3.
        FrameCase{"RapidTakesTheLastOfOutlets1to4", RapidOn({1, 3}), "55 7D 12 03 E8 00 32 03 00 00 00 00 00 00 00 FB"},
        // Outlets 5 and 6 never qualify: outlet 0 with no on time, the period still sent.
        FrameCase{"RapidWithoutAQualifyingOutlet", RapidOn({4, 5}), "55 7D 12 03 E8 00 00 00 00 00 00 00 00 00 00 30"},
        FrameCase{"RapidPeriodLimitedTo2000", RapidOn({0}, "0", "2500"), "55 7D 12 07 D0 00 00 00 00 00 00 00 00 00 00 44"},
        FrameCase{"OffTimesKeptWithin16Bits", OffTimesBeyondTheField(), "55 7D 27 FF FF 00 00 00 00 08"}),
    krv::testing::ParamName());

// The light status request needs no TransmitState; it is built from the request catalogue alone.
TEST(LightFrameTest, StatusRequestIsTheCatalogueFrame) {
  EXPECT_EQ(ToHex(link::RequestFrame(link::AddressByte(125), link::RequestBody(link::Request::LightStatus))),
            "55 7D 0F 1E");
}

// The frames a chain should send, in order, and the expected byte count of each.
struct ChainCase {
  const char* name;
  TransmitState state;
  std::vector<LightFrame> frames;
  std::vector<int64_t> lengths;
};

void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }

class LightChainTest : public ::testing::TestWithParam<ChainCase> {};

TEST_P(LightChainTest, SendsTheFramesInOrderAndEndsAtCheckStatus) {
  const ChainCase& c = GetParam();
  const std::vector<TransmitStep> steps = Chain(c.state);
  std::vector<LightFrame> frames;
  std::vector<int64_t> lengths;
  for (const TransmitStep& step : steps) {
    frames.push_back(step.frame);
    lengths.push_back(step.expected);
    // Each step's count is checked against its own wrapped frame, not only against the table
    // below.
    EXPECT_EQ(static_cast<int64_t>(WholeFrame(step).size()), step.expected);
  }
  EXPECT_EQ(frames, c.frames);
  EXPECT_EQ(lengths, c.lengths);
  // Without this check, a chain cut short by the guard could end on a TransmitLights step
  // unnoticed.
  EXPECT_EQ(steps.back().next, ChainNext::CheckStatus);
}

using enum LightFrame;
// Every chain opens with Outlets1to3. Outlets4to6 follows only when lightMask or switchOff has a
// bit among outlets 4 to 6, as Due(8) shows, and any ramp or rapid frame goes between the two
// groups. The ramp frame is 28 bytes when lightMask reaches outlets 4 to 6 (masks 63 and 9) and 16
// when it does not (masks 7 and 1), whatever switchOff holds. The rapid frame is always 16, and
// "rapid" in lower case still selects it.
INSTANTIATE_TEST_SUITE_P(
    Cases, LightChainTest,
    ::testing::Values(ChainCase{"FirstGroupOnly", Due(7), {Outlets1to3}, {10}},
                      ChainCase{"FirstGroupWithRamp", Due(7, true, "Ramp"), {Outlets1to3, Ramp}, {10, 16}},
                      ChainCase{"FirstGroupWithRapid", Due(1, true, "Rapid"), {Outlets1to3, Rapid}, {10, 16}},
                      ChainCase{"Outlet4Only", Due(8), {Outlets1to3, Outlets4to6}, {10, 10}},
                      ChainCase{"AllSixWithRamp", Due(63, true, "Ramp"), {Outlets1to3, Ramp, Outlets4to6}, {10, 28, 10}},
                      ChainCase{"AllSixWithRapidInLowerCase", Due(63, true, "rapid"), {Outlets1to3, Rapid, Outlets4to6},
                                {10, 16, 10}},
                      // The option switched off after the plan was made: the ramp frame still goes.
                      ChainCase{"OptionClearedAfterThePlan", Due(9, true, ""), {Outlets1to3, Ramp, Outlets4to6},
                                {10, 28, 10}},
                      // Outlets left on and no longer in use: the frame of their
                      // group follows what the schedule sends.
                      ChainCase{"EveryOutletOff", LeavingOutlets(0b010001, 0), {Outlets1to3, Outlets4to6}, {10, 10}},
                      ChainCase{"Outlet4LeavesOutlet1Stays", LeavingOutlets(0b001000, 1), {Outlets1to3, Outlets4to6},
                                {10, 10}},
                      ChainCase{"Outlet2LeavesWithinTheFirstGroup", LeavingOutlets(0b000010, 1), {Outlets1to3}, {10}},
                      ChainCase{"Outlet5LeavesUnderRamp", LeavingOutlets(0b010000, 1, true, "Ramp"),
                                {Outlets1to3, Ramp, Outlets4to6}, {10, 16, 10}},
                      ChainCase{"Outlet5LeavesUnderRapid", LeavingOutlets(0b010000, 2, true, "Rapid"),
                                {Outlets1to3, Rapid, Outlets4to6}, {10, 16, 10}}),
    krv::testing::ParamName());

// The final second-group frame needs no flag of its own, because returning CheckStatus ends the
// chain.
TEST(LightChainTest, EachStepClearsOnlyTheFlagOfItsFrame) {
  const std::vector<TransmitStep> steps = Chain(Due(63, true, "Ramp"));
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_TRUE(steps[0].clearsTransmitLights);
  EXPECT_FALSE(steps[0].clearsSendRamp);
  EXPECT_FALSE(steps[1].clearsTransmitLights);
  EXPECT_TRUE(steps[1].clearsSendRamp);
  EXPECT_FALSE(steps[2].clearsTransmitLights);
  EXPECT_FALSE(steps[2].clearsSendRamp);
  EXPECT_EQ(steps[0].next, ChainNext::TransmitLights);
  EXPECT_EQ(steps[2].next, ChainNext::CheckStatus);
}

// What the program must remember as perhaps on: only what a switch frame sent on.
TEST(LightChainTest, EachSwitchFrameTellsTheOutletsItTurnsOn) {
  TransmitState state = Due(63, true, "Ramp");
  // With outlets 1, 3 and 5 on, the first frame reports bits 0 and 2 and the second group bit 4
  // alone, in the same one-bit-per-outlet layout as lightMask.
  state.outlets.onLamp = {true, false, true, false, true, false};
  const std::vector<TransmitStep> steps = Chain(state);
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[0].switchedOn, 0b000101);
  EXPECT_EQ(steps[1].switchedOn, 0) << "a ramp frame switches nothing";
  EXPECT_EQ(steps[2].switchedOn, 0b010000);
}

TEST(LightChainTest, RampFrameForAllSixCarriesEveryOutletInOrder) {
  TransmitState state = Due(63, true, "Ramp");
  state.transmitLights = false;
  // Ramp k + 1 and intensity 0x100 × (k + 1) give every outlet distinct values. The expected body
  // therefore shows the outlets in order, each as ramp then intensity.
  for (size_t k = 0; k < kOutletCount; ++k) {
    state.outlets.rampChannel[k] = static_cast<int64_t>(k + 1);
    state.outlets.intensityChannel[k] = 0x100 * static_cast<int64_t>(k + 1);
  }
  // 70000 does not fit in 16 bits, and the expected body ends in FF FF for outlet 6.
  state.outlets.intensityChannel[5] = 70000;
  EXPECT_EQ(ToHex(NextLightFrame(state).body),
            "11 00 01 01 00 00 02 02 00 00 03 03 00 00 04 04 00 00 05 05 00 00 06 FF FF");
}

}  // namespace
}  // namespace krv::lights
