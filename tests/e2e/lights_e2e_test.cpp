#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "e2e/pty_rig.h"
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

using testing::ClickMatrixCell;

constexpr const char* kBinStart = "55 7F A0 8B";
constexpr const char* kLightStatus = "55 7D 0F 1E";
constexpr const char* kReadBin1 = "55 01 B0 F9";
// Switch frames with every outlet of the group off, or one on through the interval.
constexpr const char* kOff1to3 = "55 7D 20 FF FF FF FF FF FF 13";
constexpr const char* kOff4to6 = "55 7D 28 FF FF FF FF FF FF 0B";
constexpr const char* kOutlet1On = "55 7D 21 FF FF FF FF FF FF 12";
constexpr const char* kOutlet2On = "55 7D 22 FF FF FF FF FF FF 11";
// Pulse 2 is the one on through every interval of these tests.
constexpr size_t kLastingPulse = 1;

// The light schedule over the real serial port adapter against the simulator on
// a pseudo-terminal: monitor 1 and the light controller, readings every 5
// minutes from 10:20:00, the lights page shown for the matrix clicks. The
// simulated controller keeps its outlets as the frames leave them.
class LightsRig : public testing::PtyRig {
 public:
  LightsRig() : PtyRig(5) {}
  ::testing::AssertionResult Start(sim::UnitKind monitor = sim::UnitKind::Plain) {
    bus.AddUnit(1, {.kind = monitor, .newFormat = true});
    bus.AddUnit(125, {.kind = sim::UnitKind::LightController});
    if (!Plug()) return ::testing::AssertionFailure() << "no pseudo-terminal";
    clock.SetLocal({2024, 3, 5, 10, 19, 50});
    if (!window.OpenWindow()) return ::testing::AssertionFailure() << "the window did not open";
    window.Ui().SetDesktop(desktop);
    window.settings.CommPort = "ZentravikHOBX";
    testing::EndingAndLastingPulses(window);
    testing::ShowLightsPage(window, clock);
    return ::testing::AssertionSuccess();
  }
  // Ticks until the reading of that index has been collected.
  bool ReadingDone(int64_t index) {
    for (int i = 0; i < 10000; ++i) {
      if (window.schedule.ReadingIndex >= index && !window.schedule.CollectingData) return true;
      // Between readings the clock jumps to a second before the next one.
      if (!window.schedule.CollectingData && window.cycle.State == AcquisitionState::CheckStatus && window.cycle.Time2Go > 2) {
        clock.seconds += window.cycle.Time2Go - 1;
      }
      PacedTick();
    }
    return false;
  }
  // The frames of the next reading.
  std::vector<std::string> NextReading() {
    bus.TakeFrames();
    EXPECT_TRUE(ReadingDone(window.schedule.ReadingIndex + 1));
    return TakeFrames();
  }
  std::vector<std::string> TakeFrames() {
    std::vector<std::string> frames;
    for (const std::string& frame : bus.TakeFrames()) frames.push_back(testing::ToHex(frame));
    return frames;
  }
  // Quit clicked twice, as the user confirms it.
  void ClickQuitTwice() {
    for (const char* name : {"QuitText", "QuitAgainText"}) {
      const ui::Rect label = window.Get<ui::Label>(name).Bounds();
      window.Ui().Press(label.left + label.width / 2, label.top + label.height / 2);
    }
  }
  bool Quit() { return TickUntil([&] { return desktop.quitCode.has_value(); }); }

  ui::MemoryDesktop desktop;
};

// What one reading sends: the bin start, the light controller's frames, monitor 1.
std::vector<std::string> Reading(std::vector<std::string> toController) {
  std::vector<std::string> frames{kBinStart};
  frames.insert(frames.end(), toController.begin(), toController.end());
  frames.push_back(kReadBin1);
  return frames;
}

std::vector<std::string> ToController(const std::vector<std::string>& frames) {
  std::vector<std::string> toController;
  for (const std::string& frame : frames) {
    if (frame.rfind("55 7D ", 0) == 0) toController.push_back(frame);
  }
  return toController;
}

class LightsEndToEnd : public ::testing::Test, public LightsRig {
 protected:
  void SetUp() override { ASSERT_TRUE(Start()); }
  void TearDown() override { window.Event_Close(); }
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

// A program that never sent an outlet on leaves the controller alone while
// the matrix is empty.
TEST_F(LightsEndToEnd, EmptyMatrixFromTheStartNeverAddressesTheController) {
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

class OutletsLeavingEndToEnd : public ::testing::TestWithParam<LeavingCase>, public LightsRig {
 public:
  void SetUp() override { ASSERT_TRUE(Start()); }
  void TearDown() override { window.Event_Close(); }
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

class SwitchOffInTroubleEndToEnd : public ::testing::TestWithParam<TroubleCase>, public LightsRig {
 public:
  void SetUp() override { ASSERT_TRUE(Start()); }
  void TearDown() override { window.Event_Close(); }
};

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

// Emptied, then Quit before the next reading: the outlets left on are switched
// off before the program ends.
TEST_F(LightsEndToEnd, EmptiedThenQuitSwitchesTheOutletsLeftOnOff) {
  ClickMatrixCell(window, 0, kLastingPulse);
  ClickMatrixCell(window, 4, kLastingPulse);
  ASSERT_TRUE(ReadingDone(1));
  ASSERT_EQ(bus.LightOnBits(), 0b010001);
  TakeFrames();
  ClickMatrixCell(window, 0, kLastingPulse, 2);
  ClickMatrixCell(window, 4, kLastingPulse, 2);

  ClickQuitTwice();
  ASSERT_TRUE(Quit());
  EXPECT_EQ(desktop.quitCode, 0);
  EXPECT_EQ(TakeFrames(), (std::vector<std::string>{kOff1to3, kOff4to6}));
  EXPECT_EQ(bus.LightOnBits(), 0);
}

// Quit while the controller's status reply is on its way: the reply is awaited,
// then the outlet left on is switched off; an outlet still in use is left alone.
TEST_F(LightsEndToEnd, QuitDuringAnExchangeWaitsForItsEnd) {
  ClickMatrixCell(window, 0, kLastingPulse);
  ClickMatrixCell(window, 4, kLastingPulse);
  ASSERT_TRUE(ReadingDone(1));
  ClickMatrixCell(window, 4, kLastingPulse, 2);
  bus.TakeFrames();
  const std::string statusRequest = testing::Hex(kLightStatus);
  ASSERT_TRUE(TickUntil([&] { return window.exchange.XmtString == statusRequest; }, 10000 * 60));

  ClickQuitTwice();
  ASSERT_TRUE(Quit());
  EXPECT_EQ(TakeFrames(), (std::vector<std::string>{kBinStart, kLightStatus, kOff4to6}));
  EXPECT_EQ(bus.LightOnBits(), 0b000001);
  EXPECT_EQ(window.rows.MonitorStatus[125 + kReadingCopy], StatusGood) << "the reply was read whole";
  EXPECT_EQ(window.rows.DataCounts[125 + kReadingCopy][1], 0b010001);
  // A frame written into the reply would have failed its echo and closed the port.
  EXPECT_TRUE(window.exchange.SerialPortOpen);
}

// A controller that never echoes: each frame waits the link's time-out, the
// link closes the port, and Quit ends the program.
TEST_F(LightsEndToEnd, QuitEndsWithTheControllerSilent) {
  ClickMatrixCell(window, 0, kLastingPulse);
  ClickMatrixCell(window, 4, kLastingPulse);
  ASSERT_TRUE(ReadingDone(1));
  ClickMatrixCell(window, 0, kLastingPulse, 2);
  ClickMatrixCell(window, 4, kLastingPulse, 2);
  bus.InjectFault(125, {.kind = sim::Fault::NoAnswer}, 2);
  bus.TakeFrames();

  ClickQuitTwice();
  ASSERT_TRUE(Quit());
  EXPECT_EQ(desktop.quitCode, 0);
  EXPECT_EQ(TakeFrames(), (std::vector<std::string>{kOff1to3})) << "the port closed after the first";
  EXPECT_EQ(bus.LightOnBits(), 0b010001);
}

// With the interface unit gone the frames cannot go out, and Quit still ends the program.
TEST_F(LightsEndToEnd, QuitEndsWithThePortGone) {
  ClickMatrixCell(window, 4, kLastingPulse);
  ASSERT_TRUE(ReadingDone(1));
  ClickMatrixCell(window, 4, kLastingPulse, 2);
  bus.Unplug();
  ASSERT_TRUE(TickUntil([&] { return !pty.Connected(); }));

  ClickQuitTwice();
  ASSERT_TRUE(Quit());
  EXPECT_EQ(desktop.quitCode, 0);
  EXPECT_EQ(bus.LightOnBits(), 0b010000);
}

}  // namespace
}  // namespace krv
