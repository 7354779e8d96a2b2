#include <gtest/gtest.h>

#include <cstdlib>

#include "e2e/pty_rig.h"
#include "krv-sim/interface_unit.h"
#include "protocol/link/frames.h"
#include "protocol/link/status_codes.h"
#include "ui/controls.h"

namespace krv {
namespace {

// A dump over a pseudo-terminal with the real serial port adapter, polled every
// 50 ms: the port is closed and opened again at 9600 baud after the echo, the
// stream is drawn whole, and silence ends the dump as a failed echo.
TEST(DumpEndToEnd, StreamOverThePortIsDrawnWhole) {
  testing::PtyRig rig(9);
  sim::InterfaceUnit& bus = rig.bus;
  bus.AddUnit(2, {.kind = sim::UnitKind::Plain, .newFormat = true});
  bus.SetPacing({.fast = false});
  ASSERT_TRUE(rig.Plug());
  MainWindow& w = rig.window;
  ASSERT_TRUE(w.OpenWindow());
  w.settings.CommPort = "ZentravikHOBX";
  w.cycle.StateReturn = AcquisitionState::SaveData;
  w.tsPortReset();
  ASSERT_TRUE(w.exchange.SerialPortOpen);

  w.schedule.MonitorRead = 2;
  w.exchange.HSDumpMode = DumpPhase::AwaitEcho;
  w.ShowPlotWindow();
  w.KRVxmt(link::AddressByte(2), link::RequestBody(link::Request::Dump, 0));
  for (int tick = 0; tick < 200 && w.cycle.State == AcquisitionState::WaitforData; ++tick) {
    rig.LineStep();
    w.tsWaitforData();
  }
  rig.port.Close();
  rig.pty.Stop();

  EXPECT_EQ(w.cycle.State, AcquisitionState::SaveData);
  EXPECT_EQ(w.exchange.HSDumpMode, DumpPhase::Off);
  EXPECT_EQ(w.rows.MonitorStatus[2], StatusNoConnection);
  const std::vector<sim::Report> reports = bus.TakeReports();
  ASSERT_EQ(reports.size(), 1u);
  const std::vector<int64_t>& dump = reports[0].dump;
  ASSERT_EQ(dump.size(), 64u * 4);
  EXPECT_EQ(w.exchange.Receiver.Xplot, 64);
  // The last sample's values are shown; its black trace ends at x = 65 (the
  // other traces of this stream run above the picture there).
  const int64_t a = dump[63 * 4 + 1];
  EXPECT_EQ(w.PlotWindowInstance()->PlotDataLabel(1).Text(), std::to_string(a));
  EXPECT_EQ(w.PlotWindowInstance()->PlotDataLabel(3).Text(), std::to_string(dump.back()));
  EXPECT_EQ(w.exchange.PlotPicture->Pixel(65, static_cast<int>(500 - a)), 0x000000u);
}

}  // namespace
}  // namespace krv
