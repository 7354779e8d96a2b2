#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/screens/status_colors.h"
#include "e2e/program_rig.h"
#include "platform/clock.h"
#include "protocol/lights/outlet_status.h"
#include "protocol/link/status_codes.h"

namespace krv {
namespace {

using screens::kBlack;
using screens::kGrey;

QColor ToQColor(ui::Color colour) { return QColor((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF); }

// The program started the way a user starts it, with a settings file that
// names the simulated interface unit's port. The test only clicks and types
// into the window's widget and reads the window's state.
class WindowEndToEnd : public ::testing::Test, protected testing::ProgramRig {
 protected:
  WindowEndToEnd() : ProgramRig(7) {}

  // Lets the 50 ms timer tick twice: the tick after an event applies it.
  bool NextTicks() {
    const int64_t from = w().cycle.TimerCount;
    return RunUntil([&] { return (w().cycle.TimerCount - from + 10000) % 10000 >= 2; }, 2000);
  }

  void ClickLabel(const std::string& name) {
    const ui::Label& label = w().Get<ui::Label>(name);
    ClickAt(label, label.Height() / 2);
    ASSERT_TRUE(NextTicks());
  }
  void TypeKey(Qt::Key key, const QString& text) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &event);
    ASSERT_TRUE(NextTicks());
  }

  QColor BoxPixel(const QImage& image, int64_t box) {
    const ui::Rect r = w().monitorScreen.StatusBox[box]->Bounds();
    return image.pixelColor(r.left + r.width / 2, r.top + r.height / 2);
  }
  ui::Color TextColor(const std::string& label) { return w().Get<ui::Label>(label).TextColor(); }
  bool Seen(const std::string& name) { return w().Ui().Find(name).Seen(); }
};

// Monitors 1 to 3 answer, 4 is not on the bus and 5 reports a power-on reset
// at the first reading: after it the status screen of the range shows green,
// red and yellow boxes. Then each selection label shows its page, and "Help"
// the help window.
TEST_F(WindowEndToEnd, StartsOnTheStatusScreenAndEachSelectionLabelShowsItsPage) {
  bus.AddUnits(1, 3, {.kind = sim::UnitKind::Plain, .newFormat = true, .lightSensor = true});
  bus.AddUnits(5, 5, {.kind = sim::UnitKind::Plain, .newFormat = true, .lightSensor = true});
  bus.InjectFault(5, {.kind = sim::Fault::StatusOnly, .statusByte = 0xF1});
  ASSERT_TRUE(StartProgram("Update Interval: 10\r\nMonitor Min: 1\r\nMonitor Max: 5\r\nComm Port: ZentravikHOBX\r\n"));
  ASSERT_TRUE(RunUntil([&] { return w().schedule.ReadingIndex >= 1 && !w().schedule.CollectingData; }, 30000));
  ASSERT_TRUE(NextTicks());

  const QImage start = Screenshot("window_startup");
  EXPECT_EQ(w().Get<ui::PagePanel>("MainPanel").Value(), 0);
  const int64_t expected[] = {StatusGoodLightOff, StatusGoodLightOff, StatusGoodLightOff, StatusNoResponse, 24};
  for (int64_t m = 1; m <= 5; ++m) {
    EXPECT_EQ(w().rows.MonitorStatus[m + kReadingCopy], expected[m - 1]) << "monitor " << m;
    EXPECT_EQ(BoxPixel(start, m), ToQColor(screens::StatusColor(expected[m - 1]))) << "monitor " << m;
  }
  EXPECT_FALSE(w().monitorScreen.StatusBox[6]->Visible());
  EXPECT_EQ(TextColor("MonitorStatusLabel"), kBlack);
  EXPECT_EQ(TextColor("FileText"), kBlack);
  for (const char* grey : {"LiveText", "MonitorDataLabel", "PrefsLabel", "LightsLabel", "HelpLabel"}) {
    EXPECT_EQ(TextColor(grey), kGrey) << grey;
  }

  // The next reading must not start in the middle of the clicks.
  ASSERT_GT(w().cycle.Time2Go, 3);
  ClickLabel("PrefsLabel");
  Screenshot("window_preferences");
  EXPECT_EQ(w().Get<ui::PagePanel>("MainPanel").Value(), 1);
  EXPECT_TRUE(Seen("PortText"));
  EXPECT_FALSE(w().monitorScreen.StatusBox[1]->Seen());
  EXPECT_EQ(TextColor("PrefsLabel"), kBlack);

  ClickLabel("LightsLabel");
  Screenshot("window_lights");
  EXPECT_EQ(w().Get<ui::PagePanel>("MainPanel").Value(), 2);
  EXPECT_TRUE(Seen("SigmaText"));
  EXPECT_FALSE(Seen("PortText"));
  EXPECT_EQ(TextColor("LightsLabel"), kBlack);
  EXPECT_EQ(TextColor("PrefsLabel"), kGrey);

  ClickLabel("MonitorDataLabel");
  const QImage single = Screenshot("window_single_monitor");
  EXPECT_EQ(w().Get<ui::PagePanel>("MainPanel").Value(), 0);
  EXPECT_FALSE(w().display.AllFlag);
  EXPECT_EQ(w().monitorScreen.StatusLabel[1]->Text(), "Status");
  EXPECT_TRUE(w().monitorScreen.ChText[1]->Seen());
  EXPECT_FALSE(w().monitorScreen.StatusBox[2]->Seen());
  EXPECT_EQ(BoxPixel(single, 1), ToQColor(screens::StatusColor(StatusGoodLightOff)));
  EXPECT_EQ(TextColor("MonitorDataLabel"), kBlack);
  EXPECT_EQ(TextColor("LightsLabel"), kGrey);

  ClickLabel("MonitorStatusLabel");
  const QImage all = Screenshot("window_status_all");
  EXPECT_TRUE(w().display.AllFlag);
  EXPECT_EQ(w().monitorScreen.StatusLabel[1]->Text(), "1");
  EXPECT_FALSE(w().monitorScreen.ChText[1]->Seen());
  for (int64_t m = 1; m <= 5; ++m) {
    EXPECT_EQ(BoxPixel(all, m), ToQColor(screens::StatusColor(expected[m - 1]))) << "monitor " << m;
  }
  EXPECT_EQ(TextColor("MonitorStatusLabel"), kBlack);
  EXPECT_EQ(TextColor("MonitorDataLabel"), kGrey);

  ClickLabel("HelpLabel");
  ASSERT_NE(w().HelpWindowInstance(), nullptr);
  qt::WindowWidget* help = program->Desktop().WidgetOf(w().HelpWindowInstance()->Ui());
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->grab().toImage().save(KRV_BUILD_DIR "/window_help.png"));
  EXPECT_TRUE(w().display.AllFlag);
}

// Test mode is unlocked from the window: the lights page reached by its label,
// then five keys and Return typed into the window.
TEST_F(WindowEndToEnd, TestModeUnlocksFromTheLightsPage) {
  ASSERT_TRUE(StartProgram("Comm Port: ZentravikHOBX\r\n"));
  ASSERT_TRUE(NextTicks());
  ClickLabel("LightsLabel");
  ASSERT_EQ(w().display.TabSelect, 2);
  for (const char* key : {"k", "r", "v", "s", "3"}) TypeKey(Qt::Key_A, key);
  EXPECT_EQ(w().cycle.TestMode.KeysTyped(), 5);
  EXPECT_FALSE(Seen("TempCon"));
  TypeKey(Qt::Key_Return, "\r");
  Screenshot("window_test_mode");
  EXPECT_TRUE(w().cycle.TestMode.On());
  EXPECT_TRUE(Seen("TempCon"));
  EXPECT_TRUE(Seen("TempSet"));
}


// A user's light schedule in the settings file, around this machine's time:
// pulse 1 ramping on outlet 1, pulse 2 on outlets 5 ("+") and 6 ("x"), pulse 3
// on outlets 2 and 6 ("x"), pulse 4 still to come on outlet 3. After the second
// reading the outlet boxes show what the first one switched on, and the lights
// page shows the schedule and the matrix.
TEST_F(WindowEndToEnd, LightsPageAfterAReadingShowsTheScheduleTheMarksAndTheOutlets) {
  bus.AddUnit(1, {.kind = sim::UnitKind::Plain, .newFormat = true});
  bus.AddUnit(125, {.kind = sim::UnitKind::LightController});
  platform::SystemClock clock;
  const int64_t now = platform::LocalSecondsFromFields(clock.Now()) / 10 * 10;
  const int64_t starts[] = {now - 600, now - 3600, now - 7200, now + 3600, now, now, now, now};
  std::string onTimes;
  for (const int64_t start : starts) onTimes += " " + std::to_string(start);
  ASSERT_TRUE(StartProgram("Update Interval: 10\r\nComm Port: ZentravikHOBX\r\n"
               "LightsOnTime:" + onTimes + "\r\n"
               "LightsDuration: 36000 72000 432000 36000 432000 432000 432000 432000\r\n"
               "LightsCheckMatrix: 100000000012020002001000000000000000000000000000\r\n"
               "RandomPeriodFlags: 00120000\r\nRandomSigma: 20\r\nRampRapidSelect: Ramp\r\n"
               "Intensity: 5000 10000 8000 10000 10000 10000 10000 10000\r\n"
               "RampTime: 12000 0 6000 0 0 0 0 0\r\n"));
  ASSERT_TRUE(RunUntil([&] { return w().schedule.ReadingIndex >= 2 && !w().schedule.CollectingData; }, 40000));
  EXPECT_EQ(bus.LightOnBits(), 0b110011);
  ClickLabel("LightsLabel");
  const QImage image = Screenshot("lights_page");
  EXPECT_EQ(w().Get<ui::PagePanel>("MainPanel").Value(), 2);

  // Outlet 2 carries "x" for pulse 3: the cross's centre is drawn; its pulse-1 cell is empty.
  const ui::Rect cross = w().lightsPage.ChannelCheckBox[1][2]->Bounds();
  EXPECT_EQ(image.pixelColor(cross.left + 4, cross.top + 4), QColor(Qt::black));
  const ui::Rect empty = w().lightsPage.ChannelCheckBox[1][0]->Bounds();
  EXPECT_NE(image.pixelColor(empty.left + 4, empty.top + 4), QColor(Qt::black));
  // Outlets 1 to 6 as the second reading's reply gave them; outlet 4 is not in use.
  const ui::Color boxes[] = {lights::kOutletOn, lights::kOutletOn, lights::kOutletOff, 0, lights::kOutletOn, lights::kOutletOn};
  for (int64_t i = 1; i <= 6; ++i) {
    const ui::RoundRectangle& box = *w().lightsPage.LightBox[i];
    EXPECT_EQ(box.Seen(), i != 4) << "box " << i;
    if (!box.Seen()) continue;
    const ui::Rect r = box.Bounds();
    EXPECT_EQ(image.pixelColor(r.left + r.width / 2, r.top + r.height / 2), ToQColor(boxes[i - 1])) << "box " << i;
  }
}

// The user edits the schedule on the lights page between two readings: pulse 1
// (outlet 1) starts an hour later, the intensity ramp is chosen and pulse 2
// (outlet 2) is set a step dimmer. The next reading sends the new schedule and
// writes it to the settings file.
TEST_F(WindowEndToEnd, ScheduleEditedOnTheLightsPageReachesTheControllerAndTheSettingsFile) {
  bus.AddUnit(1, {.kind = sim::UnitKind::Plain, .newFormat = true});
  bus.AddUnit(125, {.kind = sim::UnitKind::LightController});
  platform::SystemClock clock;
  const int64_t start = platform::LocalSecondsFromFields(clock.Now()) / 10 * 10 - 600;
  ASSERT_TRUE(StartProgram("Update Interval: 10\r\nComm Port: ZentravikHOBX\r\n"
               "LightsOnTime: " + std::to_string(start) + " " + std::to_string(start) + " 0 0 0 0 0 0\r\n"
               "LightsDuration: 36000 36000 0 0 0 0 0 0\r\n"
               "LightsCheckMatrix: 100000010000000000000000000000000000000000000000\r\n"));
  ASSERT_TRUE(RunUntil([&] { return w().schedule.ReadingIndex >= 1 && !w().schedule.CollectingData; }, 30000));
  EXPECT_EQ(bus.LightOnBits(), 0b11);
  ASSERT_TRUE(RunUntil([&] { return w().cycle.Time2Go > 5; }, 10000));
  const int64_t reading = w().schedule.ReadingIndex;

  ClickLabel("LightsLabel");
  ClickAt(*w().lightsPage.Time[1][0], 5);
  ClickAt(w().Get<ui::RoundRectangle>("RampSelectBox"), 5);
  ClickAt(*w().lightsPage.IntensityLabel[1], 15);
  Screenshot("lights_page_edited");
  ASSERT_EQ(w().schedule.ReadingIndex, reading) << "a reading came in the middle of the clicks";
  EXPECT_EQ(w().settings.OnTime[0], start + 3600);
  EXPECT_EQ(w().lightsPage.IntensityLabel[1]->Text(), "9750");

  ASSERT_TRUE(RunUntil([&] { return w().schedule.ReadingIndex > reading && !w().schedule.CollectingData; }, 30000));
  const sim::LightState lights = bus.Lights();
  EXPECT_FALSE(lights.outlets[0].on) << "pulse 1 starts in 50 minutes";
  EXPECT_TRUE(lights.outlets[1].on);
  EXPECT_EQ(lights.outlets[1].intensity, 9750);
  const std::string settings = testing::ReadAll(folder.path() / "KRVSystem3 Settings.txt");
  EXPECT_NE(settings.find("LightsOnTime: " + std::to_string(start + 3600) + " " + std::to_string(start) + " "),
            std::string::npos)
      << settings;
  EXPECT_NE(settings.find("RampRapidSelect: Ramp\r\n"), std::string::npos) << settings;
  EXPECT_NE(settings.find("Intensity: 10000 9750 10000 "), std::string::npos) << settings;
}

// A start that finds the copy an unfinished save left: the window shows
// "Settings save did not end" after the port search's own text, and keeps it
// until the next reading's start clears the banner.
TEST_F(WindowEndToEnd, ASaveThatDidNotEndIsShownAfterThePortSearch) {
  bus.AddUnits(1, 1, {.kind = sim::UnitKind::Plain, .newFormat = true});
  std::filesystem::create_directory(folder.path() / "KRVSystem3Data");
  std::ofstream(folder.path() / "KRVSystem3 Settings.txt.before-save") << "Update Interval: 600\r\n";
  ASSERT_TRUE(StartProgram("Update Interval: 10\r\nComm Port: ZentravikHOBX\r\n"));
  const std::string notice = "Settings save did not end";
  const ui::Label& banner = w().Get<ui::Label>("ErrorBanner");

  // Every text the banner takes, with the reading under way at the tick that
  // showed it, looked at right after each tick of the window's timer.
  struct Shown {
    std::string text;
    int64_t reading;
  };
  std::vector<Shown> shown{{banner.Text(), w().schedule.ReadingIndex}};
  const QObject watching;  // ends the watch with this test, before `shown` goes
  QObject::connect(widget->TimerOf(w().controls.MainTimer), &QTimer::timeout, &watching, [&] {
    if (banner.Text() != shown.back().text) shown.push_back({banner.Text(), w().schedule.ReadingIndex});
  });
  const auto texts = [&] {
    std::vector<std::string> all;
    for (const Shown& s : shown) all.push_back(s.text);
    return ::testing::PrintToString(all);
  };
  const auto noticeAt = [&] {
    return std::find_if(shown.begin(), shown.end(), [&](const Shown& s) { return s.text == notice; });
  };

  ASSERT_TRUE(RunUntil([&] { return noticeAt() != shown.end(); }, 15000)) << texts();
  const auto portSearch = std::find_if(shown.begin(), shown.end(), [](const Shown& s) { return s.text == "Port Search"; });
  EXPECT_LT(portSearch, noticeAt()) << texts();
  ASSERT_TRUE(NextTicks());
  const QImage image = Screenshot("window_unfinished_save");
  const ui::Rect r = banner.Bounds();
  int redInk = 0;
  for (int y = r.top; y < r.top + r.height; ++y) {
    for (int x = r.left; x < r.left + r.width; ++x) {
      const QColor ink = image.pixelColor(x, y);
      redInk += ink.red() > 150 && ink.green() < 100 && ink.blue() < 100 ? 1 : 0;
    }
  }
  EXPECT_GT(redInk, 20) << "the banner's red text is drawn";

  ASSERT_TRUE(RunUntil([&] { return shown.back().text != notice; }, 15000)) << "the reading's start clears it";
  const int64_t shownAt = noticeAt()->reading;
  EXPECT_GT(std::next(noticeAt())->reading, shownAt) << "the notice went before the next reading: " << texts();
}

}  // namespace
}  // namespace krv
