/*
 * Runs the core's link exchanges end to end against a simulated bus of three plain monitors with
 * light sensors, one typed monitor and the light controller at 125, paced at the real line speed.
 * The fixture opens the listed port directly, and Exchange sends one request and then drives the
 * line and the wait handler together until the reply is settled. The first test checks that each
 * reply the simulator reports lands in the window's reading-copy rows. The second pulls the plug
 * mid-reply and checks that the port closes and serves again after a replug.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "e2e/pty_rig.h"
#include "krv-sim/interface_unit.h"
#include "protocol/link/frames.h"
#include "protocol/link/status_codes.h"

namespace krv {
namespace {

using link::AddressByte;
using link::Request;
using link::RequestBody;

// The core's sender and receiver on the real serial port adapter, against the
// simulator on a pseudo-terminal at the real line speed, polled every 50 ms.
class LinkEndToEnd : public ::testing::Test, protected testing::PtyRig {
 protected:
  LinkEndToEnd() : PtyRig(3) {}
  void SetUp() override {
    bus.AddUnits(1, 3, {.kind = sim::UnitKind::Plain, .newFormat = true, .lightSensor = true});
    bus.AddUnit(4, {.kind = sim::UnitKind::Typed});
    bus.AddUnit(125, {.kind = sim::UnitKind::LightController});
    bus.SetPacing({.fast = false});
    ASSERT_TRUE(Plug());
    window.cycle.StateReturn = AcquisitionState::CheckStatus;
    window.cycle.TicksEntry = 100'000;
    OpenPort();
  }
  void OpenPort() {
    const std::vector<std::string> listed = port.ListPorts();
    ASSERT_FALSE(listed.empty());
    // The pseudo-terminal must be the first port listed, under the adapter's name.
    ASSERT_EQ(listed.front(), "SLAB_USBtoUART");
    ASSERT_TRUE(port.Open(listed.front(), {}));
    // The port is opened here rather than by the window, so the window's flag is set to match.
    window.exchange.SerialPortOpen = true;
  }
  void Exchange(int64_t address, const std::string& body, int64_t monitorRead) {
    window.schedule.MonitorRead = monitorRead;
    window.KRVxmt(AddressByte(address), body);
    // Each tick moves the simulator's bytes before the wait handler looks at them; the 200-tick
    // bound keeps a reply that never settles from hanging the test.
    for (int tick = 0; tick < 200 && window.cycle.State == AcquisitionState::WaitforData; ++tick) {
      LineStep();
      window.tsWaitforData();
    }
  }
  // Element 0 holds the count, so {3, a, b, c, …} gives {a, b, c}.
  std::vector<int64_t> Row(const DataArray<513>& data, int64_t row) const {
    return {data[row].begin() + 1, data[row].begin() + 1 + data[row][0]};
  }
};

TEST_F(LinkEndToEnd, PolledMonitorsGiveTheRowsTheSimulatorSent) {
  MainWindow& w = window;
  Exchange(127, RequestBody(Request::MonitorControl, 0, std::string{'\0', '\x00', '\x43'}), 1);
  Exchange(127, RequestBody(Request::BinStart), 1);
  Exchange(125, RequestBody(Request::OutletSwitch, 3, std::string(6, '\x10')), 1);
  // Only the exchanges after this line produce reports: reports[0] is the controller's, 1 to 3 the
  // plain monitors', 4 the typed one's.
  w.schedule.CollectingData = true;
  Exchange(125, RequestBody(Request::LightStatus), 125);
  for (int64_t m = 1; m <= 3; ++m) Exchange(m, RequestBody(Request::ReadBin), m);
  Exchange(4, RequestBody(Request::ReadBinEnhanced), 4);

  const std::vector<sim::Report> reports = bus.TakeReports();
  ASSERT_EQ(reports.size(), 5u);
  EXPECT_EQ(w.rows.MonitorStatus[125 + kReadingCopy], StatusGood);
  EXPECT_EQ(Row(w.rows.DataCounts, 125 + kReadingCopy), reports[0].values);
  EXPECT_EQ(reports[0].values, (std::vector<int64_t>{3}));
  for (int64_t m = 1; m <= 3; ++m) {
    EXPECT_EQ(w.rows.MonitorStatus[m + kReadingCopy], StatusGoodLightOff) << m;
    EXPECT_EQ(Row(w.rows.DataCounts, m + kReadingCopy), reports[m].values) << m;
  }
  const int64_t typed = 4 + kReadingCopy;
  EXPECT_TRUE(w.rows.EnhancedDataRcvdFlag[typed]);
  EXPECT_EQ(Row(w.rows.DataMoves, typed), reports[4].blocks.at(0));
  EXPECT_EQ(Row(w.rows.DataCounts, typed), reports[4].blocks.at(1));
  // The dwell row holds 128 values from index 1, compared with block 6.
  EXPECT_EQ(std::vector<int64_t>(w.rows.DataDwell[typed].begin() + 1, w.rows.DataDwell[typed].begin() + 129),
            reports[4].blocks.at(6));
  EXPECT_TRUE(w.exchange.SerialPortOpen);
}

TEST_F(LinkEndToEnd, UnplugMidReplyClosesThePortAndReplugServesAgain) {
  MainWindow& w = window;
  w.exchange.SerialPortTicks = 0;
  bus.InjectFault(2, {sim::Fault::DropMidReply});
  Exchange(2, RequestBody(Request::ReadLive), 2);
  // The test accepts either status for the broken reply.
  EXPECT_TRUE(w.rows.MonitorStatus[2] == StatusEchoMismatch || w.rows.MonitorStatus[2] == StatusNoConnection)
      << w.rows.MonitorStatus[2];
  EXPECT_FALSE(w.exchange.SerialPortOpen);
  EXPECT_FALSE(port.IsOpen());
  EXPECT_TRUE(w.exchange.SerialPortChange);

  // With the port closed every exchange ends with no connection.
  Exchange(3, RequestBody(Request::ReadLive), 3);
  EXPECT_EQ(w.rows.MonitorStatus[3], StatusNoConnection);

  bus.Replug();
  // The simulator is served once before the port is reopened.
  LineStep();
  OpenPort();
  Exchange(2, RequestBody(Request::ReadLive), 2);
  EXPECT_EQ(w.rows.MonitorStatus[2], StatusGoodLightOff);
}

}  // namespace
}  // namespace krv
