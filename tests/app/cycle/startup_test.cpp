#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "app/main_window.h"
#include "protocol/settings/settings_text.h"
#include "support/window_fixture.h"
#include "ui/controls.h"

namespace krv {
namespace {

using testing::ReadAll;
using testing::WindowFixture;

std::string LogOf(const WindowFixture& f) { return ReadAll(f.folder.path() / "KRVSystem3Log.txt"); }

TEST(Startup, WithoutSettingsFileTheDefaultsHold) {
  WindowFixture f;
  f.clock.SetLocal({2024, 3, 5, 10, 17, 5});
  MainWindow& w = *f.window;
  w.Event_Open();
  // The pulses start at 08:00 today.
  EXPECT_EQ(w.lights.OnTimeDefault, platform::LocalSecondsFromFields({2024, 3, 5, 8, 0, 0}));
  EXPECT_EQ(w.settings, prefs::StartupSettings(w.PulseAnchors()));
  EXPECT_EQ(w.dataFiles.DataFolder, f.folder.path() / "KRVSystem3Data");
  EXPECT_EQ(w.Get<ui::Label>("MonitorDataLabel").Text(), "Monitor 1");
  EXPECT_EQ(w.Get<ui::Label>("TapNowLabel").Text(), "Tap Now: #1");
  EXPECT_TRUE(w.Get<ui::Label>("ErrorBanner").Visible());
  // The start-up entries do not count toward the cap, and the timer runs last.
  EXPECT_EQ(w.cycle.FaultLogCount, 0);
  EXPECT_EQ(w.Get<ui::Timer>("MainTimer").Mode(), ui::TimerMode::Multiple);
  EXPECT_EQ(w.Get<ui::Timer>("MainTimer").Period(), 50);
}

// The first ticks search the port, count down to the first reading (the bin
// running at start-up is not read) and poll no monitor.
TEST(Startup, TheFirstTicksSearchThePortAndCountDown) {
  WindowFixture f;
  f.clock.SetLocal({2024, 3, 5, 10, 17, 5});
  f.port.ports = {"SLAB_USBtoUART"};
  MainWindow& w = *f.window;
  w.Event_Open();
  for (int tick = 0; tick < 3; ++tick) {
    f.clock.AdvanceMs(50);
    w.MainTimer_Action();
  }
  EXPECT_EQ(w.Get<ui::Label>("PortList", 0).Text(), "ZentravikHOBX");
  EXPECT_EQ(w.controls.Time2GoLabel.Text(), "Next Reading in:");
  EXPECT_EQ(w.controls.Time2GoNumber.Text(), "13");
  EXPECT_EQ(f.port.written, "");
}

TEST(Startup, TitleNamesTheApplicationFolder) {
  WindowFixture f;
  const std::filesystem::path lab = f.folder.path() / "Lab A";
  std::filesystem::create_directory(lab);
  MainWindow w(PlatformServices{f.clock, f.port, f.files, f.shell, {lab}});
  w.Event_Open();
  EXPECT_EQ(w.Ui().Title(), "KRVSystem3    Lab A");
  const std::string log = ReadAll(lab / "KRVSystem3Log.txt");
  EXPECT_NE(log.find(" Startup KRVSystem3    Lab A\r\n"), std::string::npos) << log;
  EXPECT_EQ(log.find("Startup"), log.find("Startup KRVSystem3    Lab A"));
}

// A clock whose tick counter fails, so the Open handler throws halfway.
class BrokenTicksClock final : public platform::Clock {
 public:
  platform::LocalFields Now() override { return {2024, 3, 5, 10, 0, 0}; }
  int64_t Ticks() override { throw std::runtime_error("no tick counter"); }
};

TEST(Startup, FailedOpenIsLoggedAndReportedWithoutStartingTheTimer) {
  WindowFixture f;
  BrokenTicksClock clock;
  MainWindow w(PlatformServices{clock, f.port, f.files, f.shell, {f.folder.path()}});
  EXPECT_FALSE(w.OpenWindow());
  EXPECT_EQ(w.Get<ui::Timer>("MainTimer").Mode(), ui::TimerMode::Off);
  const std::string log = LogOf(f);
  EXPECT_NE(log.find(" Unhandled Exception\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find(" std::runtime_error\r\n"), std::string::npos) << log;
}

// A window whose controls cannot be built is reported as a failing Open is,
// and does not come into being.
TEST(Startup, AWindowThatCannotBeBuiltIsLoggedAndGivenUp) {
  WindowFixture f;
  f.clock.SetLocal({2024, 3, 5, 10, 17, 5});
  const DesignGroup broken{.records = {{.kind = ui::Kind::Label, .name = "QuitText"}},
                           .hooks = {ui::OnMouseDown("NoSuchLabel", &MainWindow::QuitText_MouseDown)}};
  EXPECT_THROW(MainWindow(PlatformServices{f.clock, f.port, f.files, f.shell, {f.folder.path()}}, {&broken}),
               ui::DesignError);
  EXPECT_EQ(LogOf(f), "5 Mar 24 10:17:05 Unhandled Exception\r\n5 Mar 24 10:17:05 krv::ui::DesignError\r\n");
}

TEST(Startup, SleepDisableRunsNothingOnThisPlatform) {
  WindowFixture f;
  f.window->App_Open();
  EXPECT_TRUE(f.shell.commands.empty());
  EXPECT_EQ(LogOf(f), "");
}

class ShutdownTest : public ::testing::Test {
 protected:
  void SetUp() override { w().Event_Open(); }
  MainWindow& w() { return *f.window; }
  WindowFixture f;
};

TEST_F(ShutdownTest, LogsClosesThePortAndKeepsUnchangedSettings) {
  f.port.open = true;
  w().exchange.SerialPortOpen = true;
  w().Event_Close();
  EXPECT_FALSE(f.port.open);
  EXPECT_FALSE(w().exchange.SerialPortOpen);
  EXPECT_NE(LogOf(f).find(" System shutdown\r\n"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(f.folder.path() / "KRVSystem3 Settings.txt"));
}

TEST_F(ShutdownTest, ChangedSettingsAreWritten) {
  w().schedule.SaveChanges = true;
  w().settings.UpdateInt = 60;
  w().Event_Close();
  EXPECT_FALSE(w().schedule.SaveChanges);
  EXPECT_TRUE(std::filesystem::exists(f.folder.path() / "KRVSystem3 Settings.txt"));
}

TEST_F(ShutdownTest, FailedSettingsWriteKeepsTheChangePending) {
  w().schedule.SaveChanges = true;
  f.files.failWrites = true;
  w().Event_Close();
  EXPECT_TRUE(w().schedule.SaveChanges);
}

TEST_F(ShutdownTest, PendingRowsAreWrittenOnceMore) {
  w().dataFiles.WriteBuffer[3] = "1\trow\r\n";
  w().Event_Close();
  EXPECT_EQ(ReadAll(f.folder.path() / "KRVSystem3Data" / "Monitor3.txt"), "1\trow\r\n");
  EXPECT_EQ(w().dataFiles.WriteBuffer[3], "");
}

TEST_F(ShutdownTest, PendingRowsThatStillFailAreReported) {
  w().dataFiles.WriteBuffer[3] = "1\trow\r\n";
  std::filesystem::create_directory(f.folder.path() / "KRVSystem3Data");
  f.files.failWrites = true;  // the fault log cannot be written either
  w().Event_Close();
  EXPECT_EQ(w().cycle.ErrorTextNext, "File write error");
  EXPECT_EQ(w().dataFiles.WriteBuffer[3], "1\trow\r\n");
}

// A unit that never falls silent cannot hold the switch-off of an outlet left
// on, and with it the end of the program, for ever.
TEST_F(ShutdownTest, CloseEndsWithinItsBoundWhileBytesNeverStop) {
  ui::MemoryDesktop desktop;
  w().Ui().SetDesktop(desktop);
  f.port.open = true;
  w().exchange.SerialPortOpen = true;
  w().lights.OutletsMaybeOn = 0b000001;  // sent on, and out of the matrix since
  w().lights.StatusKnown = true;
  w().KRVxmt(std::string(1, '\x01'), std::string(1, '\xB0'));
  const int64_t asked = f.clock.ticks;
  w().RequestClose();
  ASSERT_FALSE(desktop.quitCode.has_value()) << "the exchange in flight is awaited first";
  for (int tick = 0; tick < 100000 && !desktop.quitCode; ++tick) {
    f.port.reads.emplace_back("x");
    f.clock.AdvanceMs(50);
    w().MainTimer_Action();
  }
  EXPECT_EQ(desktop.quitCode, 0);
  // 20 s of platform ticks, 60 a second, and the timer tick that finds them passed.
  EXPECT_GE(f.clock.ticks - asked, 1200);
  EXPECT_LE(f.clock.ticks - asked, 1200 + 3);
}

}  // namespace
}  // namespace krv
