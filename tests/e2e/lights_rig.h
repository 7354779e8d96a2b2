#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "e2e/pty_rig.h"
#include "krv-sim/interface_unit.h"
#include "support/bytes.h"
#include "support/lights_page.h"
#include "ui/controls.h"

namespace krv::testing {

namespace wire {
constexpr const char* kBinStart = "55 7F A0 8B";
constexpr const char* kLightStatus = "55 7D 0F 1E";
constexpr const char* kReadBin1 = "55 01 B0 F9";
// Switch frames with every outlet of the group off, or one on through the interval.
constexpr const char* kOff1to3 = "55 7D 20 FF FF FF FF FF FF 13";
constexpr const char* kOff4to6 = "55 7D 28 FF FF FF FF FF FF 0B";
constexpr const char* kOutlet1On = "55 7D 21 FF FF FF FF FF FF 12";
constexpr const char* kOutlet2On = "55 7D 22 FF FF FF FF FF FF 11";
constexpr const char* kOutlet4On = "55 7D 29 FF FF FF FF FF FF 0A";
}  // namespace wire

// A light controller that acts on every switch frame and spoils every answer
// to the status question with `fault`.
inline sim::FaultPolicy SpoilingEveryStatusAnswer(sim::FaultSpec fault) {
  return [fault](const sim::RequestInfo& request) {
    return request.address == 125 && request.command == 0x0F ? fault : sim::FaultSpec{};
  };
}

// Pulse 1 ends 123.4 s into the first reading's interval; pulse 2 is on
// through every interval of these tests.
constexpr size_t kEndingPulse = 0;
constexpr size_t kLastingPulse = 1;

// The light schedule over the real serial port adapter against the simulator on
// a pseudo-terminal: monitor 1 and the light controller, readings every 5
// minutes from 10:20:00, the lights page shown for the matrix clicks. The
// simulated controller keeps its outlets as the frames leave them, also from
// one run of the program to the next.
class LightsRig : public PtyRig {
 public:
  LightsRig() : PtyRig(5) {}
  ::testing::AssertionResult Start(sim::UnitKind monitor = sim::UnitKind::Plain, bool lightController = true) {
    bus.AddUnit(1, {.kind = monitor, .newFormat = true});
    if (lightController) bus.AddUnit(125, {.kind = sim::UnitKind::LightController});
    if (!Plug()) return ::testing::AssertionFailure() << "no pseudo-terminal";
    clock.SetLocal({2024, 3, 5, 10, 19, 50});
    if (!window.OpenWindow()) return ::testing::AssertionFailure() << "the window did not open";
    window.Ui().SetDesktop(desktop);
    window.settings.CommPort = "ZentravikHOBX";
    EndingAndLastingPulses(window);
    ShowLightsPage(window, clock);
    return ::testing::AssertionSuccess();
  }
  // The run ends (its window closes and writes the settings changed), and the
  // program is started again on its settings file, the lights page shown.
  ::testing::AssertionResult StartAgain() {
    window.Event_Close();
    NextRun();
    desktop.quitCode.reset();
    if (!window.OpenWindow()) return ::testing::AssertionFailure() << "the window did not open again";
    window.Ui().SetDesktop(desktop);
    ShowLightsPage(window, clock);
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
    for (const std::string& frame : bus.TakeFrames()) frames.push_back(ToHex(frame));
    return frames;
  }
  void ClickLabel(const char* name) {
    const ui::Rect label = window.Get<ui::Label>(name).Bounds();
    window.Ui().Press(label.left + label.width / 2, label.top + label.height / 2);
  }
  // Quit clicked twice, as the user confirms it.
  void ClickQuitTwice() {
    ClickLabel("QuitText");
    ClickLabel("QuitAgainText");
  }
  bool Quit() { return TickUntil([&] { return desktop.quitCode.has_value(); }); }
  // The window's own clock, in milliseconds.
  int64_t NowMs() const { return clock.seconds * 1000 + clock.millis; }

  ui::MemoryDesktop desktop;
};

// A test on the rig: started before each case, its window closed after it.
template <typename Test = ::testing::Test>
class LightsRigTest : public Test, public LightsRig {
 public:
  void SetUp() override { ASSERT_TRUE(Start()); }
  void TearDown() override { window.Event_Close(); }
};

// What one reading sends: the bin start, the light controller's frames, monitor 1.
inline std::vector<std::string> Reading(std::vector<std::string> toController) {
  std::vector<std::string> frames{wire::kBinStart};
  frames.insert(frames.end(), toController.begin(), toController.end());
  frames.push_back(wire::kReadBin1);
  return frames;
}

inline std::vector<std::string> ToController(const std::vector<std::string>& frames) {
  std::vector<std::string> toController;
  for (const std::string& frame : frames) {
    if (frame.rfind("55 7D ", 0) == 0) toController.push_back(frame);
  }
  return toController;
}

}  // namespace krv::testing
