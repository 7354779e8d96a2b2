#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "krv-sim/interface_unit.h"
#include "krv-sim/sim_port.h"
#include "protocol/lights/outlet_status.h"
#include "protocol/link/status_codes.h"
#include "support/bytes.h"
#include "support/fake_clock.h"
#include "support/fake_shell.h"
#include "support/faulty_file_system.h"
#include "support/lights_page.h"
#include "support/param_name.h"
#include "support/temp_folder.h"
#include "ui/controls.h"

namespace krv {
namespace {

using testing::ClickMatrixCell;
using testing::ToHex;

constexpr const char* kBinStart = "55 7F A0 8B";
constexpr const char* kLightStatus = "55 7D 0F 1E";
constexpr const char* kReadBin1 = "55 01 B0 F9";

// The window on the in-process simulator (monitor 1 and the light controller),
// started at 10:17:05 and ticked every 50 ms; readings every 5 minutes, the
// lights page shown for the matrix clicks.
class LightsOnSimulator : public ::testing::Test {
 protected:
  LightsOnSimulator() {
    bus.AddUnit(1, {.kind = sim::UnitKind::Plain, .newFormat = true});
    bus.AddUnit(125, {.kind = sim::UnitKind::LightController});
    clock.SetLocal({2024, 3, 5, 10, 17, 5});
    w.Event_Open();
    w.settings.CommPort = "ZentravikHOBX";
    testing::EndingAndLastingPulses(w);
    testing::ShowLightsPage(w, clock);
  }

  void Tick() {
    clock.AdvanceMs(50);
    w.MainTimer_Action();
  }
  // Ticks until the reading of that index has been collected.
  void ReadingDone(int64_t index) {
    for (int i = 0; i < 20000 && (w.schedule.ReadingIndex < index || w.schedule.CollectingData); ++i) Tick();
    ASSERT_EQ(w.schedule.ReadingIndex, index);
    ASSERT_FALSE(w.schedule.CollectingData);
  }
  std::vector<std::string> TakeFrames() {
    std::vector<std::string> frames;
    for (const std::string& frame : bus.TakeFrames()) frames.push_back(ToHex(frame));
    return frames;
  }
  std::array<ui::Color, 6> BoxColors() const {
    std::array<ui::Color, 6> colors{};
    for (size_t k = 0; k < colors.size(); ++k) colors[k] = w.lightsPage.LightBox[k + 1]->FillColor();
    return colors;
  }

  sim::InterfaceUnit bus{7};
  sim::SimPort port{bus};
  testing::FakeClock clock;
  testing::TempFolder folder;
  testing::FaultyFileSystem files;
  testing::FakeShell shell;
  MainWindow w{PlatformServices{clock, port, files, shell, {folder.path()}}};
};

struct ChainCase {
  const char* name;
  std::function<void(MainWindow&)> schedule;  // option, marks and values beyond the two pulses
  std::vector<std::string> chain;
  int64_t onBits;  // the controller's outlets after the chain
};

void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }

class LightChainOnSimulator : public LightsOnSimulator, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(LightChainOnSimulator, ReadingAsksTheStatusFirstThenSendsTheChain) {
  const ChainCase& c = GetParam();
  c.schedule(w);
  ReadingDone(1);

  std::vector<std::string> want{kBinStart, kLightStatus};
  want.insert(want.end(), c.chain.begin(), c.chain.end());
  want.push_back(kReadBin1);
  EXPECT_EQ(TakeFrames(), want);
  EXPECT_EQ(bus.LightOnBits(), c.onBits);
  EXPECT_FALSE(w.lights.TransmitLights);
  EXPECT_FALSE(w.lights.SendRamp);
  EXPECT_EQ(w.rows.MonitorStatus[1 + kReadingCopy], StatusGood);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LightChainOnSimulator,
    ::testing::Values(
        // Outlet 1 on pulse 1: on, going off 123.4 s into the interval.
        ChainCase{"FirstGroupOnly", [](MainWindow& w) { ClickMatrixCell(w, 0, 0); },
                  {"55 7D 21 04 D2 FF FF FF FF 3A"}, 0b000001},
        // Outlet 5 on pulse 2 as well: on through the interval.
        ChainCase{"BothGroups",
                  [](MainWindow& w) {
                    ClickMatrixCell(w, 0, 0);
                    ClickMatrixCell(w, 4, 1);
                  },
                  {"55 7D 21 04 D2 FF FF FF FF 3A", "55 7D 2A FF FF FF FF FF FF 09"}, 0b010001},
        // A ramp of 6 minutes from pulse 1's start: 60 s of it left, half intensity reached.
        ChainCase{"RampForOutlet1",
                  [](MainWindow& w) {
                    w.settings.RampRapidSelect = "Ramp";
                    w.settings.RampTime[0] = 3600;
                    w.lightsPage.IntensityLabel[0]->SetText("5000");
                    ClickMatrixCell(w, 0, 0);
                  },
                  {"55 7D 21 04 D2 FF FF FF FF 3A", "55 7D 10 02 58 13 88 00 00 00 00 00 00 00 00 28"}, 0b000001},
        ChainCase{"RapidOnOutlet3",
                  [](MainWindow& w) {
                    w.settings.RampRapidSelect = "Rapid";
                    w.lightsPage.RapidOnLabel->SetText("50");
                    w.lightsPage.RapidPeriodLabel->SetText("1000");
                    ClickMatrixCell(w, 2, 0);
                  },
                  {"55 7D 24 FF FF FF FF 04 D2 37", "55 7D 12 03 E8 00 32 02 00 00 00 00 00 00 00 FC"}, 0b000100}),
    krv::testing::ParamName());

TEST_F(LightsOnSimulator, OutletBoxesTakeTheReplysColoursWrittenOnlyOnAChange) {
  using lights::kOutletOff;
  using lights::kOutletOn;
  ClickMatrixCell(w, 0, 0);
  ClickMatrixCell(w, 4, 1);
  // The controller's outlets are all off before the first chain.
  ReadingDone(1);
  EXPECT_EQ(BoxColors(), (std::array{kOutletOff, kOutletOff, kOutletOff, kOutletOff, kOutletOff, kOutletOff}));
  const uint64_t blueBox2 = w.lightsPage.LightBox[2]->Version();
  const uint64_t blueBox1 = w.lightsPage.LightBox[1]->Version();

  // The next reading's reply shows what the first chain switched on.
  ReadingDone(2);
  EXPECT_EQ(w.rows.DataCounts[125 + kReadingCopy][1], 0b010001);
  EXPECT_EQ(BoxColors(), (std::array{kOutletOn, kOutletOff, kOutletOff, kOutletOff, kOutletOn, kOutletOff}));
  EXPECT_EQ(w.lightsPage.LightBox[2]->Version(), blueBox2);
  EXPECT_NE(w.lightsPage.LightBox[1]->Version(), blueBox1);

  // Pulse 1 ended in the first interval; the second chain switched outlet 1 off.
  ReadingDone(3);
  EXPECT_EQ(BoxColors(), (std::array{kOutletOff, kOutletOff, kOutletOff, kOutletOff, kOutletOn, kOutletOff}));
}

// A controller that stays silent after the echo: every box red, and the plan
// still goes out.
TEST_F(LightsOnSimulator, FailedStatusExchangeColoursEveryBoxAndTheChainGoesOn) {
  ClickMatrixCell(w, 0, 0);
  bus.InjectFault(125, {.kind = sim::Fault::SilenceAfterEcho});
  ReadingDone(1);
  EXPECT_EQ(w.rows.MonitorStatus[125 + kReadingCopy], StatusNoResponse);
  for (const ui::Color color : BoxColors()) EXPECT_EQ(color, 0xFF0000);
  EXPECT_EQ(bus.LightOnBits(), 0b000001);
}

// Outlets 1 and 5 in use, then taken out of the matrix: the next reading still
// asks the controller's status and switches both groups off; the one after asks
// again and sees them off; after that the controller is not addressed until an
// outlet is in use again.
TEST_F(LightsOnSimulator, ClearedMatrixSwitchesOffUntilTheStatusShowsItThenStopsThePolling) {
  ClickMatrixCell(w, 0, 0);
  ClickMatrixCell(w, 4, 1);
  ReadingDone(1);
  ASSERT_EQ(bus.LightOnBits(), 0b010001);
  TakeFrames();
  // "+" and "x" go by, then the cells are empty.
  ClickMatrixCell(w, 0, 0, 2);
  ClickMatrixCell(w, 4, 1, 2);
  ReadingDone(2);
  EXPECT_EQ(w.lights.LightMask, 0);
  EXPECT_EQ(TakeFrames(), (std::vector<std::string>{kBinStart, kLightStatus, "55 7D 20 FF FF FF FF FF FF 13",
                                                    "55 7D 28 FF FF FF FF FF FF 0B", kReadBin1}));
  EXPECT_EQ(bus.LightOnBits(), 0);
  EXPECT_FALSE(w.lights.TransmitLights);

  ReadingDone(3);
  EXPECT_EQ(TakeFrames(), (std::vector<std::string>{kBinStart, kLightStatus, kReadBin1}));
  ReadingDone(4);
  EXPECT_EQ(TakeFrames(), (std::vector<std::string>{kBinStart, kReadBin1}));

  // In use again: the controller is read and hears the plan as before.
  ClickMatrixCell(w, 0, 0);
  ReadingDone(5);
  EXPECT_EQ(TakeFrames(), (std::vector<std::string>{kBinStart, kLightStatus, "55 7D 20 FF FF FF FF FF FF 13", kReadBin1}));
}

// Cleared before any reading and put back before the next one: the plan goes
// out as usual, with no switch-off of its own.
TEST_F(LightsOnSimulator, MatrixRefilledBeforeTheReadingSendsOnlyThePlan) {
  ClickMatrixCell(w, 0, 0);
  ReadingDone(1);
  TakeFrames();
  ClickMatrixCell(w, 0, 0, 2);
  Tick();
  ASSERT_EQ(w.lights.LightMask, 0);
  // Outlet 2 on pulse 2, on through the interval.
  ClickMatrixCell(w, 1, 1);
  ReadingDone(2);
  EXPECT_EQ(TakeFrames(), (std::vector<std::string>{kBinStart, kLightStatus, "55 7D 22 FF FF FF FF FF FF 11", kReadBin1}));
}

// A program started with an empty matrix asks the controller once, at its
// first reading, what an earlier run left on; with nothing on, it then leaves
// the controller alone.
TEST_F(LightsOnSimulator, EmptyMatrixFromTheStartAsksOnlyAtTheFirstReading) {
  ReadingDone(1);
  ReadingDone(2);
  EXPECT_EQ(TakeFrames(), (std::vector<std::string>{kBinStart, kLightStatus, kReadBin1, kBinStart, kReadBin1}));
}

}  // namespace
}  // namespace krv
