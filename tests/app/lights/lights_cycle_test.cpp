#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_window.h"
#include "krv-sim/interface_unit.h"
#include "krv-sim/sim_port.h"
#include "support/fake_clock.h"
#include "support/fake_shell.h"
#include "support/faulty_file_system.h"
#include "support/temp_folder.h"
#include "ui/window.h"
#include "ui/controls.h"

namespace krv {
namespace {

// Readings every minute of monitors 1..3 on the simulated bus, the regulation
// set to monitor 3, an environment monitor whose ninth value is the
// temperature, the heating pulse (pulse 7) driving outlet 1 and the cooling
// pulse (pulse 8) outlet 2.
class LightsCycleTest : public ::testing::Test {
 protected:
  static constexpr size_t kHeater = 0;
  static constexpr size_t kCooler = 1;

  void SetUp() override {
    bus.AddUnits(1, 2, {});
    bus.AddUnit(3, {.kind = sim::UnitKind::Environment});
    bus.AddUnit(kLightControllerAddress, {.kind = sim::UnitKind::LightController});
    bus.SetChannels(3, {0, 0, 0, 0, 0, 0, 0, 0, 250});
    clock.SetLocal({2024, 3, 5, 10, 17, 5});
    w.Event_Open();
    w.settings.UpdateInt = 60;
    w.settings.MonitorMax = 3;
    w.settings.CommPort = "ZentravikHOBX";
    w.settings.ChannelCheck[kHeater][6] = 1;
    w.settings.ChannelCheck[kCooler][7] = 1;
    w.ShowHideLights(kHeater);
    w.ShowHideLights(kCooler);
    w.Get<ui::Label>("TempCon").SetText("Temp: 3");
  }

  void TickUntil(int64_t hour, int64_t minute, int64_t second) {
    const int64_t until = platform::LocalSecondsFromFields({2024, 3, 5, hour, minute, second});
    while (clock.seconds < until) {
      clock.AdvanceMs(50);
      w.MainTimer_Action();
    }
  }
  int64_t At(int64_t hour, int64_t minute) { return platform::LocalSecondsFromFields({2024, 3, 5, hour, minute, 0}); }
  void Click(const ui::Control& label, int y) {
    w.Ui().Press(label.Left(), label.Top() + y);
    w.Ui().Release(label.Left(), label.Top() + y);
  }
  std::string SettingsFile() { return testing::ReadAll(folder.path() / "KRVSystem3 Settings.txt"); }

  testing::TempFolder folder;
  testing::FakeClock clock;
  sim::InterfaceUnit bus{7};
  sim::SimPort port{bus};
  testing::FaultyFileSystem files;
  testing::FakeShell shell;
  MainWindow w{PlatformServices{clock, port, files, shell, {folder.path()}}};
};

TEST_F(LightsCycleTest, RegulationPulsesReachTheControllerEveryFiveMinutes) {
  w.cycle.TestMode.SwitchOn();
  // 10:18: no temperature read yet, so both regulation pulses stop.
  TickUntil(10, 18, 30);
  EXPECT_EQ(w.settings.Duration[6], 0);
  EXPECT_EQ(w.settings.Duration[7], 0);
  EXPECT_EQ(w.cycle.Timer.TempNow, 250);
  EXPECT_FALSE(bus.Lights().outlets[kCooler].on);
  // 10:19 is no regulation time.
  TickUntil(10, 19, 30);
  EXPECT_EQ(w.settings.Duration[7], 0);
  EXPECT_FALSE(bus.Lights().outlets[kCooler].on);

  // 10:20: half a degree too warm (the 10:19 reading), 50 s of cooling from
  // the bin start; the cooler goes off 50 s into the minute.
  TickUntil(10, 20, 30);
  EXPECT_EQ(w.settings.OnTime[7], At(10, 20));
  EXPECT_EQ(w.settings.Duration[7], 500);
  EXPECT_EQ(w.lightsPage.Time[2][7]->Text(), "20");
  EXPECT_EQ(w.lightsPage.Time[6][7]->Text(), "50");
  EXPECT_EQ(w.settings.Duration[6], 0);
  EXPECT_TRUE(bus.Lights().outlets[kCooler].on);
  EXPECT_EQ(bus.Lights().outlets[kCooler].offTime, 500);
  EXPECT_FALSE(bus.Lights().outlets[kHeater].on);

  // Half a degree too cold from 10:21: at 10:25, 150 s of heating, on past the
  // end of the minute; the cooling is over.
  bus.SetChannels(3, {0, 0, 0, 0, 0, 0, 0, 0, 240});
  TickUntil(10, 25, 30);
  EXPECT_EQ(w.settings.OnTime[6], At(10, 25));
  EXPECT_EQ(w.settings.Duration[6], 1500);
  EXPECT_TRUE(bus.Lights().outlets[kHeater].on);
  EXPECT_EQ(bus.Lights().outlets[kHeater].offTime, 0xFFFF);
  EXPECT_FALSE(bus.Lights().outlets[kCooler].on);
}

TEST_F(LightsCycleTest, OutsideTestModeNothingIsRegulated) {
  TickUntil(10, 20, 30);
  EXPECT_EQ(w.cycle.Timer.TempNow, 0);
  EXPECT_EQ(w.settings.Duration[7], 432000);
  EXPECT_EQ(w.settings.Duration[6], 432000);
}

TEST_F(LightsCycleTest, EditsReachTheSettingsFileAtTheEndOfTheNextReading) {
  Click(w.Get<ui::Label>("LightsLabel"), 5);
  TickUntil(10, 18, 30);
  ASSERT_EQ(w.Get<ui::PagePanel>("MainPanel").Value(), 2);
  const std::string before = SettingsFile();
  Click(*w.lightsPage.Time[1][0], 5);                             // pulse 1 starts an hour later
  Click(w.Get<ui::RoundRectangle>("RampSelectBox"), 5);  // intensity ramps
  Click(*w.lightsPage.IntensityLabel[2], 15);                      // pulse 3 a step dimmer
  Click(*w.lightsPage.Time[12][2], 5);                             // and ramping over a minute
  EXPECT_EQ(SettingsFile(), before);

  TickUntil(10, 18, 59);
  EXPECT_EQ(SettingsFile(), before);
  TickUntil(10, 19, 30);
  const std::string after = SettingsFile();
  EXPECT_NE(after.find("LightsOnTime: " + std::to_string(At(9, 0)) + " "), std::string::npos) << after;
  EXPECT_NE(after.find("RampRapidSelect: Ramp\r\n"), std::string::npos) << after;
  EXPECT_NE(after.find("Intensity: 10000 10000 9750 10000 "), std::string::npos) << after;
  EXPECT_NE(after.find("RampTime: 0 0 600 0 "), std::string::npos) << after;
  EXPECT_FALSE(w.schedule.SaveChanges);
}

}  // namespace
}  // namespace krv
