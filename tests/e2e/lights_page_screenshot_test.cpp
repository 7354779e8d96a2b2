#include <gtest/gtest.h>

#include <QImage>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "e2e/pty_rig.h"
#include "krv-sim/interface_unit.h"
#include "protocol/lights/outlet_status.h"
#include "qt/qt_desktop.h"
#include "support/lights_page.h"
#include "ui/controls.h"

namespace krv {
namespace {

using testing::TestDayAt;

// A user's light schedule as the settings file holds it: pulse 1 ramping up on
// outlet 1, pulse 2 on outlets 5 ("+") and 6 ("x"), pulses 3 and 4 repeating
// daily with random periods on outlets 2, 3 and 6.
std::string ScheduleSettings() {
  const int64_t starts[] = {TestDayAt(10, 15), TestDayAt(10, 0), TestDayAt(8, 0), TestDayAt(20, 0),
                            TestDayAt(8, 0),   TestDayAt(8, 0),  TestDayAt(8, 0), TestDayAt(8, 0)};
  std::string onTimes;
  for (const int64_t start : starts) onTimes += " " + std::to_string(start);
  return "KRVSystem3 Settings File\r\n"
         "Update Interval: 300\r\n"
         "Comm Port: ZentravikHOBX\r\n"
         "LightsOnTime:" + onTimes + "\r\n"
         "LightsDuration: 4234 36000 432000 432000 432000 432000 432000 432000\r\n"
         "LightsRepeatPeriod: 86400 86400 86400 86400 86400 86400 86400 86400\r\n"
         "LightsCheckMatrix: 100000000012020002001000000000000000000000000000\r\n"
         "RandomPeriodFlags: 00120000\r\n"
         "RandomSigma: 20\r\n"
         "RampRapidSelect: Ramp\r\n"
         "Intensity: 5000 10000 8000 10000 10000 10000 10000 10000\r\n"
         "RampTime: 3600 0 6000 0 0 0 0 0\r\n"
         "End of File\r\n";
}

// The window on the Qt host after its first reading of the simulated bus over
// a pseudo-terminal, then the lights page asked for as a click on "Light
// Controller" asks for it. The picture is kept in the build folder for a look
// by eye.
TEST(LightsPageScreenshot, ShowsTheScheduleTheMatrixAndTheOutletsAfterAReading) {
  testing::PtyRig rig(9);
  rig.bus.AddUnit(1, {.kind = sim::UnitKind::Plain, .newFormat = true});
  rig.bus.AddUnit(125, {.kind = sim::UnitKind::LightController});
  ASSERT_TRUE(rig.Plug());
  std::ofstream(rig.folder.path() / "KRVSystem3 Settings.txt", std::ios::binary) << ScheduleSettings();
  rig.clock.SetLocal({2024, 3, 5, 10, 19, 50});
  MainWindow& w = rig.window;
  qt::QtDesktop desktop;
  w.Ui().SetDesktop(desktop);
  w.Ui().OpenControls();
  ASSERT_TRUE(w.OpenWindow());
  desktop.Show(w.Ui());

  const auto tick = [&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
    rig.clock.AdvanceMs(50);
    w.Ui().Fire(w.Get<ui::Timer>("MainTimer"));
  };
  for (int i = 0; i < 2000 && (w.schedule.ReadingIndex < 1 || w.schedule.CollectingData); ++i) tick();
  ASSERT_EQ(w.schedule.ReadingIndex, 1);
  ASSERT_EQ(rig.bus.LightOnBits(), 0b110011);

  testing::ShowLightsPage(w);
  tick();
  desktop.SyncAll();
  qt::WindowWidget* widget = desktop.WidgetOf(w.Ui());
  ASSERT_NE(widget, nullptr);
  const QImage image = widget->grab().toImage();
  EXPECT_TRUE(image.save(KRV_BUILD_DIR "/lights_page.png"));

  // Outlet 2 is marked "x" on pulse 3: its cell shows the cross's centre.
  const ui::Rect cell = w.lightsPage.ChannelCheckBox[1][2]->Bounds();
  EXPECT_EQ(image.pixelColor(cell.left + 4, cell.top + 4), QColor(Qt::black));
  const ui::Rect empty = w.lightsPage.ChannelCheckBox[1][0]->Bounds();
  EXPECT_NE(image.pixelColor(empty.left + 4, empty.top + 4), QColor(Qt::black));
}

}  // namespace
}  // namespace krv
