#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "e2e/lights_rig.h"
#include "krv-sim/interface_unit.h"
#include "protocol/lights/outlet_status.h"
#include "protocol/lights/temperature_regulation.h"
#include "protocol/link/status_codes.h"
#include "support/bytes.h"
#include "support/lights_page.h"
#include "support/param_name.h"
#include "ui/controls.h"

namespace krv {
namespace {

using namespace testing::wire;
using testing::ClickMatrixCell;
using testing::kLastingPulse;
using testing::LightsRig;
using testing::LightsRigTest;
using testing::Reading;
using testing::ToController;

class LightsEndToEnd : public LightsRigTest<> {
 protected:
  std::array<ui::Color, 6> BoxColors() const {
    std::array<ui::Color, 6> colors{};
    for (size_t k = 0; k < colors.size(); ++k) colors[k] = window.lightsPage.LightBox[k + 1]->FillColor();
    return colors;
  }
};

TEST_F(LightsEndToEnd, ReadingSwitchesTheOutletsAndTheBoxesShowThem) {
  using lights::kOutletOff;
  using lights::kOutletOn;
  ClickMatrixCell(window, 0, 0);
  ClickMatrixCell(window, 4, 1);
  EXPECT_EQ(NextReading(), Reading({kLightStatus, "55 7D 21 04 D2 FF FF FF FF 3A", "55 7D 2A FF FF FF FF FF FF 09"}));
  EXPECT_EQ(bus.LightOnBits(), 0b010001);
  EXPECT_EQ(bus.Lights().outlets[0].offTime, 1234);

  ASSERT_TRUE(ReadingDone(2));
  EXPECT_EQ(BoxColors(), (std::array{kOutletOn, kOutletOff, kOutletOff, kOutletOff, kOutletOn, kOutletOff}));
  EXPECT_EQ(bus.LightOnBits(), 0b010000) << "pulse 1 ended in the first interval";

  // With the matrix cleared, the next reading switches every outlet off; the
  // one after it asks the status and sees them off; then the controller is
  // neither read nor sent anything.
  ClickMatrixCell(window, 0, 0, 2);
  ClickMatrixCell(window, 4, 1, 2);
  EXPECT_EQ(NextReading(), Reading({kLightStatus, kOff1to3, kOff4to6}));
  EXPECT_EQ(bus.LightOnBits(), 0);
  EXPECT_EQ(NextReading(), Reading({kLightStatus}));
  EXPECT_EQ(NextReading(), Reading({}));
}

// With the matrix empty from the start, the first reading asks what an
// earlier run left on; with nothing on, the controller is then left alone.
TEST_F(LightsEndToEnd, EmptyMatrixFromTheStartAsksOnceThenLeavesTheControllerAlone) {
  EXPECT_EQ(NextReading(), Reading({kLightStatus}));
  EXPECT_EQ(NextReading(), Reading({}));
  EXPECT_EQ(NextReading(), Reading({}));
}

class OutletsLeavingEndToEnd;

// Test mode regulates with monitor 1's temperature: half a degree too cold, the
// heater (pulse 7, on outlet 4) heats for 150 s from the bin start. Its cell
// emptied while it heats, the next reading switches outlet 4 off.
TEST(LightsTestModeEndToEnd, HeaterTakenOutOfTheMatrixWhileItHeatsIsSwitchedOff) {
  LightsRig rig;
  ASSERT_TRUE(rig.Start(sim::UnitKind::Environment));
  MainWindow& w = rig.window;
  rig.bus.SetChannels(1, {0, 0, 0, 0, 0, 0, 0, 0, 240});
  w.cycle.TestMode.SwitchOn();
  w.Get<ui::Label>("TempCon").SetText("Temp: 1");
  ClickMatrixCell(w, 3, lights::kHeatPulse);
  // No temperature before the first reading: the heater stays off.
  EXPECT_EQ(rig.NextReading(), Reading({kLightStatus, kOff1to3, kOff4to6}));
  EXPECT_EQ(rig.NextReading(), Reading({kLightStatus, kOff1to3, "55 7D 29 05 DC FF FF FF FF 27"}));
  ASSERT_EQ(rig.bus.LightOnBits(), 0b001000);

  ClickMatrixCell(w, 3, lights::kHeatPulse, 2);
  EXPECT_EQ(rig.NextReading(), Reading({kLightStatus, kOff1to3, kOff4to6}));
  EXPECT_EQ(rig.bus.LightOnBits(), 0);
  EXPECT_EQ(rig.NextReading(), Reading({kLightStatus}));
  EXPECT_EQ(rig.NextReading(), Reading({}));
  w.Event_Close();
}

// Outlets leave the schedule while another stays in use: the group of each one
// that left goes out with it off until the controller's status shows it off.
struct LeavingCase {
  const char* name;
  std::function<void(MainWindow&)> schedule;  // before the first reading
  std::function<void(OutletsLeavingEndToEnd&)> edit;  // after it
  std::vector<std::string> switchOff;         // what the next reading sends to 125
  int64_t onBits;                             // the controller's outlets after it
  std::vector<std::string> after;             // what the reading after sends to 125
};

void PrintTo(const LeavingCase& c, std::ostream* os) { *os << c.name; }

class OutletsLeavingEndToEnd : public LightsRigTest<::testing::TestWithParam<LeavingCase>> {
 public:
  void Mark(size_t outlet, int clicks = 1) { ClickMatrixCell(window, outlet, kLastingPulse, clicks); }
  void Empty(size_t outlet) { Mark(outlet, 2); }  // "x" goes by
  bool MaskApplied() {
    return TickUntil([&] { return window.lights.LightMask == window.lights.LightMaskNext; });
  }
};

TEST_P(OutletsLeavingEndToEnd, SwitchesTheLeavingOutletsOffUntilTheStatusShowsThemOff) {
  const LeavingCase& c = GetParam();
  c.schedule(window);
  ASSERT_TRUE(ReadingDone(1));
  c.edit(*this);
  EXPECT_EQ(NextReading(), Reading(c.switchOff));
  EXPECT_EQ(bus.LightOnBits(), c.onBits);
  EXPECT_EQ(NextReading(), Reading(c.after));
}

void Marks(MainWindow& w, std::vector<size_t> outlets) {
  for (const size_t outlet : outlets) ClickMatrixCell(w, outlet, kLastingPulse);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OutletsLeavingEndToEnd,
    ::testing::Values(
        LeavingCase{"Outlet4LeavesOutlet1Stays", [](MainWindow& w) { Marks(w, {0, 3}); },
                    [](OutletsLeavingEndToEnd& r) { r.Empty(3); }, {kLightStatus, kOutlet1On, kOff4to6}, 0b000001,
                    {kLightStatus, kOutlet1On}},
        LeavingCase{"PulseMovesFromOutlet4ToOutlet2", [](MainWindow& w) { Marks(w, {3}); },
                    [](OutletsLeavingEndToEnd& r) {
                      r.Empty(3);
                      r.Mark(1);
                    },
                    {kLightStatus, kOutlet2On, kOff4to6}, 0b000010, {kLightStatus, kOutlet2On}},
        LeavingCase{"Outlet5LeavesUnderRamp",
                    [](MainWindow& w) {
                      w.settings.RampRapidSelect = "Ramp";
                      Marks(w, {0, 4});
                    },
                    [](OutletsLeavingEndToEnd& r) { r.Empty(4); },
                    {kLightStatus, kOutlet1On, "55 7D 10 00 00 27 10 00 00 00 00 00 00 00 00 E6", kOff4to6}, 0b000001,
                    {kLightStatus, kOutlet1On, "55 7D 10 00 00 27 10 00 00 00 00 00 00 00 00 E6"}},
        LeavingCase{"PulseMovesFromOutlet5ToOutlet2UnderRapid",
                    [](MainWindow& w) {
                      w.settings.RampRapidSelect = "Rapid";
                      Marks(w, {4});
                    },
                    [](OutletsLeavingEndToEnd& r) {
                      r.Empty(4);
                      r.Mark(1);
                    },
                    {kLightStatus, kOutlet2On, "55 7D 12 00 00 00 00 00 00 00 00 00 00 00 00 1B", kOff4to6}, 0b000010,
                    {kLightStatus, kOutlet2On, "55 7D 12 00 00 00 00 00 00 00 00 00 00 00 00 1B"}},
        LeavingCase{"EmptiedAndRefilledWithinOneInterval", [](MainWindow& w) { Marks(w, {0, 3}); },
                    [](OutletsLeavingEndToEnd& r) {
                      r.Empty(0);
                      r.Empty(3);
                      ASSERT_TRUE(r.MaskApplied());
                      ASSERT_EQ(r.window.lights.LightMask, 0);
                      r.Mark(1);
                    },
                    {kLightStatus, kOutlet2On, kOff4to6}, 0b000010, {kLightStatus, kOutlet2On}}),
    krv::testing::ParamName());

// Outlets 4 and 5 in use, and outlet 5 taken out of the matrix while a
// reading's frames go out: while the frame for outlets 1-3 is in flight, or in
// the gap before the tick that sends the one for 4-6, when only the matrix
// has changed and the display has not yet taken it. The frame for outlets 4-6
// carries the matrix as it stands, with outlet 5 off.
struct BetweenFramesCase {
  const char* name;
  const char* option;  // the intensity option
  bool inTheLastGap;   // clicked just before the frame for 4-6 goes out
};

void PrintTo(const BetweenFramesCase& c, std::ostream* os) { *os << c.name; }

class ClickBetweenFramesEndToEnd : public LightsRigTest<::testing::TestWithParam<BetweenFramesCase>> {};

TEST_P(ClickBetweenFramesEndToEnd, NoFrameSendsOnAnOutletOutOfTheSchedule) {
  const BetweenFramesCase& c = GetParam();
  window.settings.RampRapidSelect = c.option;
  ClickMatrixCell(window, 3, kLastingPulse);
  ClickMatrixCell(window, 4, kLastingPulse);
  ASSERT_TRUE(ReadingDone(1));
  ASSERT_EQ(bus.LightOnBits(), 0b011000);
  bus.TakeFrames();

  const std::string firstSwitchFrame = testing::Hex(kOff1to3);
  const auto lastFrameDue = [&] {
    return window.cycle.State == AcquisitionState::TransmitLights && !window.lights.TransmitLights &&
           !window.lights.SendRamp;
  };
  const auto moment = [&] { return c.inTheLastGap ? lastFrameDue() : window.exchange.XmtString == firstSwitchFrame; };
  ASSERT_TRUE(TickUntil(moment, 10000 * 60));
  ClickMatrixCell(window, 4, kLastingPulse, 2);
  ASSERT_TRUE(ReadingDone(2));
  const std::vector<std::string> toController = ToController(TakeFrames());
  ASSERT_FALSE(toController.empty());
  EXPECT_EQ(toController.back(), kOutlet4On);
  EXPECT_EQ(bus.LightOnBits(), 0b001000);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClickBetweenFramesEndToEnd,
                         ::testing::Values(BetweenFramesCase{"RampFirstFrameInFlight", "Ramp", false},
                                           BetweenFramesCase{"NoOptionFirstFrameInFlight", "", false},
                                           BetweenFramesCase{"RampInTheLastGap", "Ramp", true},
                                           BetweenFramesCase{"NoOptionInTheLastGap", "", true}),
                         krv::testing::ParamName());

// Live polling reads the controller first at every pass while an outlet is
// still to be switched off, in the sweep of all monitors and in the view of one.
struct LiveViewCase {
  const char* name;
  const char* label;  // clicked for the view
};

void PrintTo(const LiveViewCase& c, std::ostream* os) { *os << c.name; }

class LiveViewWithAnOutletLeftOnEndToEnd : public LightsRigTest<::testing::TestWithParam<LiveViewCase>> {};

TEST_P(LiveViewWithAnOutletLeftOnEndToEnd, EveryPassReadsTheController) {
  ClickMatrixCell(window, 0, kLastingPulse);
  ASSERT_TRUE(ReadingDone(1));
  ClickMatrixCell(window, 0, kLastingPulse, 2);
  ClickLabel(GetParam().label);
  ClickLabel("LiveText");
  ASSERT_TRUE(TickUntil([&] { return window.display.LiveData; }));
  bus.TakeFrames();

  std::vector<std::string> frames;
  const auto count = [&](const std::string& prefix) {
    return std::count_if(frames.begin(), frames.end(), [&](const std::string& f) { return f.rfind(prefix, 0) == 0; });
  };
  ASSERT_TRUE(TickUntil([&] {
    for (std::string& frame : TakeFrames()) frames.push_back(std::move(frame));
    return count("55 01 ") >= 4;
  }));
  EXPECT_GE(count(kLightStatus), 3) << "the controller is read at every pass";
}

INSTANTIATE_TEST_SUITE_P(Cases, LiveViewWithAnOutletLeftOnEndToEnd,
                         ::testing::Values(LiveViewCase{"AllMonitors", "MonitorStatusLabel"},
                                           LiveViewCase{"OneMonitor", "MonitorDataLabel"}),
                         krv::testing::ParamName());

// Outlets 1 and 5 on, then the matrix emptied, and the switch-off of the next
// reading comes to nothing: it is sent again at every reading until the
// controller's status shows the outlets off.
struct TroubleCase {
  const char* name;
  std::function<void(LightsRig&)> trouble;  // before the reading of the switch-off
  std::vector<std::string> troubled;        // what that reading's frames were
  std::function<void(LightsRig&)> mend;     // after it
};

void PrintTo(const TroubleCase& c, std::ostream* os) { *os << c.name; }

class SwitchOffInTroubleEndToEnd : public LightsRigTest<::testing::TestWithParam<TroubleCase>> {};

TEST_P(SwitchOffInTroubleEndToEnd, SwitchOffIsSentAgainUntilTheStatusShowsTheOutletsOff) {
  const TroubleCase& c = GetParam();
  ClickMatrixCell(window, 0, kLastingPulse);
  ClickMatrixCell(window, 4, kLastingPulse);
  ASSERT_TRUE(ReadingDone(1));
  ASSERT_EQ(bus.LightOnBits(), 0b010001);
  ClickMatrixCell(window, 0, kLastingPulse, 2);
  ClickMatrixCell(window, 4, kLastingPulse, 2);

  c.trouble(*this);
  EXPECT_EQ(NextReading(), c.troubled);
  ASSERT_EQ(bus.LightOnBits(), 0b010001);
  c.mend(*this);

  // The reading that reopens the port sends its bin start before it is open.
  std::vector<std::string> frames;
  for (int reading = 0; reading < 4 && bus.LightOnBits() != 0; ++reading) frames = NextReading();
  EXPECT_EQ(ToController(frames), (std::vector<std::string>{kLightStatus, kOff1to3, kOff4to6}));
  EXPECT_EQ(bus.LightOnBits(), 0);
  EXPECT_EQ(NextReading(), Reading({kLightStatus}));
  EXPECT_EQ(NextReading(), Reading({}));
}

void Nothing(LightsRig&) {}

INSTANTIATE_TEST_SUITE_P(
    Cases, SwitchOffInTroubleEndToEnd,
    ::testing::Values(
        // The interface unit unplugged: the port is closed at the switch-off.
        TroubleCase{"PortClosed",
                    [](LightsRig& r) {
                      r.bus.Unplug();
                      ASSERT_TRUE(r.TickUntil([&] { return !r.pty.Connected(); }));
                    },
                    {},
                    [](LightsRig& r) { r.bus.Replug(); }},
        // The status request lost: the link closes the port, nothing else goes out.
        TroubleCase{"FaultOnTheStatusPoll",
                    [](LightsRig& r) { r.bus.InjectFault(125, {.kind = sim::Fault::NoAnswer}); },
                    {kBinStart, kLightStatus}, Nothing},
        // The first off frame lost: the port is closed, so the one for 4-6 is never written.
        TroubleCase{"FaultOnTheFirstOffFrame",
                    [](LightsRig& r) {
                      r.bus.SetFaultPolicy([](const sim::RequestInfo& request) {
                        return request.address == 125 && request.command == 0x20 ? sim::FaultSpec{.kind = sim::Fault::NoAnswer}
                                                                                 : sim::FaultSpec{};
                      });
                    },
                    {kBinStart, kLightStatus, kOff1to3},
                    [](LightsRig& r) { r.bus.SetFaultPolicy(nullptr); }},
        // Powered off behind the interface unit: every frame echoed, none acted on.
        TroubleCase{"ControllerNotActing",
                    [](LightsRig& r) { r.bus.InjectFault(125, {.kind = sim::Fault::UnitOff}, 3); },
                    Reading({kLightStatus, kOff1to3, kOff4to6}), Nothing}),
    krv::testing::ParamName());

}  // namespace
}  // namespace krv
