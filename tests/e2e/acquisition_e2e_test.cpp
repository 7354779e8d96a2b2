#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "e2e/pty_rig.h"
#include "krv-sim/interface_unit.h"
#include "protocol/link/status_codes.h"

namespace krv {
namespace {

// The whole core on the real serial port adapter against the simulator on a
// pseudo-terminal: three monitors read every 10 s, the clock and the line
// moving 50 ms a timer tick.
class AcquisitionEndToEnd : public ::testing::Test, protected testing::PtyRig {
 protected:
  AcquisitionEndToEnd() : PtyRig(3) {}
  void SetUp() override {
    bus.AddUnits(1, 3, {.kind = sim::UnitKind::Plain, .newFormat = true, .lightSensor = true});
    ASSERT_TRUE(Plug());
    clock.SetLocal({2024, 3, 5, 10, 17, 5});
    ASSERT_TRUE(window.OpenWindow());
    window.settings.UpdateInt = 10;
    window.settings.MonitorMax = 3;
    window.settings.CommPort = "ZentravikHOBX";
  }
  void TearDown() override { window.Event_Close(); }
  bool ReadingDone(int64_t index) {
    return TickUntil([&] { return window.schedule.ReadingIndex >= index && !window.schedule.CollectingData; });
  }
  int64_t ReadingStatus(int64_t monitor) const { return window.rows.MonitorStatus[monitor + kReadingCopy]; }
};

TEST_F(AcquisitionEndToEnd, ReadingsGoOnAcrossAnUnplugAndReplug) {
  MainWindow& w = window;
  ASSERT_TRUE(ReadingDone(3));
  EXPECT_TRUE(w.exchange.SerialPortOpen);
  for (int64_t m = 1; m <= 3; ++m) EXPECT_EQ(ReadingStatus(m), StatusGoodLightOff) << "monitor " << m;

  // The terminal goes once the bytes already on their way are out; until then a
  // rescan could still open it.
  bus.Unplug();
  ASSERT_TRUE(TickUntil([&] { return !pty.Connected(); }));
  const int64_t lastGood = w.schedule.ReadingIndex;
  ASSERT_TRUE(ReadingDone(lastGood + 2));
  EXPECT_FALSE(w.exchange.SerialPortOpen);
  for (int64_t m = 1; m <= 3; ++m) EXPECT_EQ(ReadingStatus(m), StatusNoConnection) << "monitor " << m;

  // A failed exchange asks for a rescan only once more than 600 platform ticks
  // have passed since the last one; that rescan opens the port again.
  bus.Replug();
  const int64_t lastSearch = w.exchange.SerialPortTicks;
  ASSERT_TRUE(TickUntil([&] { return w.exchange.SerialPortOpen; }));
  EXPECT_GT(w.exchange.SerialPortTicks - lastSearch, 600);
  // A reading under way began with the port closed; the next one begins with it open.
  const int64_t firstWithThePortOpen = w.schedule.ReadingIndex + 1;
  ASSERT_TRUE(ReadingDone(firstWithThePortOpen));
  for (int64_t m = 1; m <= 3; ++m) EXPECT_EQ(ReadingStatus(m), StatusGoodLightOff) << "monitor " << m;

  // Every reading left a row in each monitor's file.
  const std::string rows = testing::ReadAll(folder.path() / "KRVSystem3Data" / "Monitor2.txt");
  EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), w.schedule.ReadingIndex);
}

}  // namespace
}  // namespace krv
