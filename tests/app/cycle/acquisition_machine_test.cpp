#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/main_window.h"
#include "krv-sim/interface_unit.h"
#include "krv-sim/sim_port.h"
#include "protocol/link/status_codes.h"
#include "support/bytes.h"
#include "support/window_fixture.h"
#include "ui/controls.h"

namespace krv {
namespace {

using testing::ToHex;
using testing::WindowFixture;

constexpr const char* kBinStart = "55 7F A0 8B";
constexpr const char* kReadBin1 = "55 01 B0 F9";
constexpr const char* kReadBin2 = "55 02 B0 F8";
constexpr const char* kLightStatus = "55 7D 0F 1E";

// A started window on an interface unit that echoes every request (monitors
// that never answer end with status 51), reading monitors 1 and 2 every minute.
class MachineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f.clock.SetLocal({2024, 3, 5, 10, 17, 5});
    f.port.ports = {"ttyS0", "SLAB_USBtoUART"};
    f.port.echo = true;
    w().Event_Open();
    w().settings.UpdateInt = 60;
    w().settings.MonitorMax = 2;
    w().settings.CommPort = "ZentravikHOBX";
  }

  MainWindow& w() { return *f.window; }

  void Tick() {
    f.clock.AdvanceMs(50);
    w().MainTimer_Action();
  }
  void Ticks(int count) {
    for (int i = 0; i < count; ++i) Tick();
  }
  // Ticks until the local clock reads the given time of the test day.
  void TickUntil(int64_t hour, int64_t minute, int64_t second) {
    const int64_t until = platform::LocalSecondsFromFields({2024, 3, 5, hour, minute, second});
    while (f.clock.seconds < until) Tick();
  }
  std::string TakeWritten() {
    std::string text = ToHex(f.port.written);
    f.port.written.clear();
    return text;
  }

  WindowFixture f;
};

TEST_F(MachineTest, EachMinuteReadsTheRangeAndNothingBetween) {
  Ticks(2);  // port search requested, then run
  ASSERT_TRUE(w().exchange.SerialPortOpen);
  EXPECT_EQ(f.port.openedName, "SLAB_USBtoUART");
  TickUntil(10, 17, 59);
  // The interval running at start-up is not read.
  EXPECT_EQ(TakeWritten(), "");
  EXPECT_EQ(w().schedule.ReadingIndex, 0);
  // Every reading asks the light controller what an earlier run left on, as
  // long as no answer has shown it: silence may be a loose cable.
  for (int minute = 18; minute <= 20; ++minute) {
    TickUntil(10, minute, 59);
    EXPECT_EQ(TakeWritten(), std::string(kBinStart) + " " + kLightStatus + " " + kReadBin1 + " " + kReadBin2) << "minute " << minute;
    EXPECT_FALSE(w().schedule.CollectingData);
  }
  EXPECT_EQ(w().schedule.ReadingIndex, 3);
  EXPECT_EQ(w().rows.MonitorStatus[1 + kReadingCopy], 51);
  EXPECT_EQ(w().rows.MonitorStatus[2 + kReadingCopy], 51);
}

TEST_F(MachineTest, FirstReadingStartsAtTheNextMultipleWithoutBanner) {
  TickUntil(10, 17, 59);
  EXPECT_FALSE(w().schedule.CollectingData);
  TickUntil(10, 18, 0);
  EXPECT_TRUE(w().schedule.CollectingData);
  EXPECT_EQ(w().schedule.ReadingIndex, 1);
  EXPECT_EQ(w().cycle.ErrorTextNext, "");
  EXPECT_EQ(w().schedule.ReadingTimeString, "10:18:00");
  EXPECT_TRUE(w().display.AllFlagNext);
  EXPECT_FALSE(w().display.LiveDataNext);
}

TEST_F(MachineTest, ReadingThatOverrunsSkipsTheMissedIntervals) {
  TickUntil(10, 18, 0);
  ASSERT_TRUE(w().schedule.CollectingData);
  // The reading is held up for 150 s, as when the system stalls.
  f.clock.seconds += 150;
  TakeWritten();
  // The next reading starts in the tick that saves the last unit.
  while (w().schedule.ReadingIndex == 1) Tick();
  EXPECT_EQ(w().cycle.ErrorTextNext, "Skipped reading");
  EXPECT_EQ(ToHex(f.port.written.substr(f.port.written.size() - 4)), kBinStart);
  // The missed intervals are never read: the next reading comes at the next multiple, on time.
  TickUntil(10, 20, 59);
  EXPECT_EQ(w().schedule.ReadingIndex, 2);
  TickUntil(10, 21, 0);
  EXPECT_EQ(w().schedule.ReadingIndex, 3);
  EXPECT_EQ(w().cycle.ErrorTextNext, "");
}

TEST_F(MachineTest, ReadingOneIntervalLateReportsLate) {
  TickUntil(10, 17, 59);
  f.clock.seconds += 2;  // the first tick of the new interval falls at 10:18:01
  Tick();
  EXPECT_EQ(w().schedule.ReadingIndex, 1);
  EXPECT_EQ(w().cycle.ErrorTextNext, "Late reading");
}

TEST_F(MachineTest, LivePollingOnlyWithCurrentDataAndMoreThanTwoSecondsLeft) {
  Ticks(2);
  TickUntil(10, 18, 30);
  TakeWritten();
  Ticks(40);
  EXPECT_EQ(TakeWritten(), "") << "Latest Reading shown: the bus stays idle";

  w().display.LiveDataNext = true;
  Ticks(40);
  const std::string live = TakeWritten();
  EXPECT_NE(live.find("55 01 C0 E9"), std::string::npos) << live;
  EXPECT_NE(live.find("55 02 C0"), std::string::npos) << live;

  // From two seconds before the reading on, live requests stop.
  TickUntil(10, 18, 58);
  while (w().cycle.State == AcquisitionState::WaitforData || w().cycle.State == AcquisitionState::SaveData) Tick();
  TakeWritten();
  TickUntil(10, 18, 59);
  Ticks(19);
  EXPECT_EQ(TakeWritten(), "");
  // The reading start selects Latest Reading, so live polling stays off after it.
  while (w().schedule.ReadingIndex < 2 || w().schedule.CollectingData) Tick();
  EXPECT_FALSE(w().display.LiveData);
  TakeWritten();
  Ticks(40);
  EXPECT_EQ(TakeWritten(), "");
}

TEST_F(MachineTest, ReplyIsSavedInTheNextTickWhichSendsTheNextRequest) {
  w().lights.StatusKnown = true;  // the light controller was asked at an earlier reading
  Ticks(2);
  TickUntil(10, 17, 59);
  TakeWritten();
  TickUntil(10, 18, 0);  // bin start
  EXPECT_EQ(TakeWritten(), kBinStart);
  // The echo is read, then two silent ticks end the broadcast; the next tick
  // finds no request and goes on to monitor 1.
  Ticks(3);
  EXPECT_EQ(w().cycle.State, AcquisitionState::CheckStatus);
  Tick();
  EXPECT_EQ(TakeWritten(), kReadBin1);
  EXPECT_EQ(w().cycle.State, AcquisitionState::WaitforData);
  Ticks(3);
  EXPECT_EQ(w().cycle.State, AcquisitionState::SaveData);
  Tick();  // SaveData, CheckStatus, MonLoop in one tick
  EXPECT_EQ(TakeWritten(), kReadBin2);
  EXPECT_EQ(w().schedule.MonitorRead, 2);
}

TEST_F(MachineTest, NothingReceivedEndsTheExchangeOnTheSeventhTick) {
  Ticks(2);
  f.port.echo = false;
  TickUntil(10, 18, 0);  // bin start sent
  ASSERT_EQ(w().cycle.State, AcquisitionState::WaitforData);
  Ticks(6);
  EXPECT_EQ(w().cycle.State, AcquisitionState::WaitforData);
  Tick();
  EXPECT_EQ(w().cycle.State, AcquisitionState::CheckStatus);
  EXPECT_FALSE(w().exchange.SerialPortOpen);
}

TEST_F(MachineTest, RequestsServedOnePerPassInTheirOrder) {
  Ticks(2);
  TickUntil(10, 18, 30);
  TakeWritten();
  w().settings.TapCount = 2;
  w().schedule.TapNow = 5;
  w().lights.TransmitLights = true;
  w().exchange.SerialPortChange = true;
  Tick();
  EXPECT_EQ(w().cycle.State, AcquisitionState::PortReset) << "the rescan goes first";
  EXPECT_TRUE(w().lights.TransmitLights);
  Tick();
  EXPECT_FALSE(w().exchange.SerialPortChange);
  Tick();
  EXPECT_FALSE(w().lights.TransmitLights) << "then the light frames";
  EXPECT_EQ(w().schedule.TapNow, 5) << "the tap waits for a later pass";
  while (w().cycle.State != AcquisitionState::CheckStatus) Tick();
  TakeWritten();
  Tick();
  EXPECT_EQ(TakeWritten(), "55 05 22 83");
  EXPECT_EQ(w().schedule.TapNow, 0);
}

TEST_F(MachineTest, APassThatStartsAReadingServesNoRequest) {
  TickUntil(10, 17, 59);
  Ticks(19);
  w().exchange.SerialPortChange = true;
  Tick();
  EXPECT_TRUE(w().schedule.CollectingData);
  EXPECT_EQ(w().cycle.State, AcquisitionState::WaitforData);
  EXPECT_TRUE(w().exchange.SerialPortChange);
}

TEST_F(MachineTest, TapsAllMonitorsAtEachMultipleOfTheTapInterval) {
  w().settings.TapCount = 3;
  w().settings.TapInterval = 120;
  Ticks(2);
  int taps = 0;
  std::string written;
  for (int i = 0; i < 20 * 60 * 5; ++i) {  // five minutes
    Tick();
    written += f.port.written;
    f.port.written.clear();
  }
  for (size_t at = written.find("\x55\x7F\x23"); at != std::string::npos; at = written.find("\x55\x7F\x23", at + 1)) {
    ++taps;
  }
  // One at start-up, then 10:18, 10:20, 10:22.
  EXPECT_EQ(taps, 4);
}

TEST_F(MachineTest, TraceGathersStateLinesUntilItGoesToTheLog) {
  Ticks(2);
  w().cycle.DebugString = "Debug log (ticks/state)\r\n";
  f.clock.ticks = 10456 - 3;
  Tick();
  EXPECT_NE(w().cycle.DebugString.find("\r\n456 CheckStatus\r\n"), std::string::npos) << w().cycle.DebugString;
  w().cycle.DebugString.append(5000, 'x');
  Tick();
  EXPECT_EQ(w().cycle.DebugString, "");
  EXPECT_NE(testing::ReadAll(f.folder.path() / "KRVSystem3Log.txt").find("456 CheckStatus"), std::string::npos);
}

// A return state that no exchange has set yet runs nothing.
TEST_F(MachineTest, UnsetStateIsLoggedAndReplaced) {
  w().cycle.State = AcquisitionState::None;
  Tick();
  EXPECT_NE(testing::ReadAll(f.folder.path() / "KRVSystem3Log.txt").find("Unrecognized State: \r\n"),
            std::string::npos);
  EXPECT_EQ(w().cycle.State, AcquisitionState::CheckStatus);
}

// The machine against the in-process simulator: each reading stores every
// monitor's counts with a good status and appends its row to the monitor's file.
TEST(MachineOnSimulator, ReadingsStoreTheCountsTheMonitorsSent) {
  sim::InterfaceUnit bus{11};
  bus.AddUnits(1, 2, {.kind = sim::UnitKind::Plain, .newFormat = true, .lightSensor = true});
  sim::SimPort port(bus);
  testing::FakeClock clock;
  testing::TempFolder folder;
  testing::FaultyFileSystem files;
  testing::FakeShell shell;
  MainWindow w(PlatformServices{clock, port, files, shell, {folder.path()}});
  clock.SetLocal({2024, 3, 5, 10, 17, 5});
  w.Event_Open();
  w.settings.UpdateInt = 60;
  w.settings.MonitorMax = 2;
  w.settings.CommPort = "ZentravikHOBX";
  const int64_t end = platform::LocalSecondsFromFields({2024, 3, 5, 10, 19, 59});
  while (clock.seconds < end) {
    clock.AdvanceMs(50);
    w.MainTimer_Action();
  }
  const std::vector<sim::Report> reports = bus.TakeReports();
  ASSERT_EQ(reports.size(), 4u);  // two readings of two monitors
  for (int64_t m = 1; m <= 2; ++m) {
    const int64_t row = m + kReadingCopy;
    EXPECT_EQ(w.rows.MonitorStatus[row], StatusGoodLightOff) << "monitor " << m;
    const std::vector<int64_t> counts(w.rows.DataCounts[row].begin() + 1,
                                      w.rows.DataCounts[row].begin() + 1 + w.rows.DataCounts[row][0]);
    EXPECT_EQ(counts, reports[m + 1].values) << "monitor " << m;
    const std::string rows = testing::ReadAll(folder.path() / "KRVSystem3Data" / ("Monitor" + std::to_string(m) + ".txt"));
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 2) << "monitor " << m;
  }
}

}  // namespace
}  // namespace krv
