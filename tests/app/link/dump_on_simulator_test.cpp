#include <gtest/gtest.h>

#include <vector>

#include "app/main_window.h"
#include "krv-sim/interface_unit.h"
#include "krv-sim/sim_port.h"
#include "protocol/link/status_codes.h"
#include "support/fake_clock.h"
#include "support/fake_shell.h"
#include "support/faulty_file_system.h"
#include "support/temp_folder.h"
#include "ui/controls.h"
#include "ui/desktop.h"

namespace krv {
namespace {

constexpr ui::Color kBlack = 0x000000;
constexpr ui::Color kBlue = 0x0000FF;
constexpr ui::Color kWhite = 0xFFFFFF;
constexpr int64_t kOffset = 1100;

// The machine in test mode with "Dump" chosen polls monitor 1 of the simulated
// bus at the real line speeds: the stream comes at 9600 baud over several
// ticks, the plot shows every sample, and the port is back at 1200 baud after
// the rescan that follows the dump.
TEST(DumpOnSimulator, TheStreamedSamplesAreDrawnAndTheLinkReturnsToItsSpeed) {
  sim::InterfaceUnit bus{5};
  bus.AddUnit(1, {.kind = sim::UnitKind::Plain, .newFormat = true});
  bus.SetPacing({.fast = false});
  testing::FakeClock clock;
  sim::SimPort port(bus, "SLAB_USBtoUART", [&clock] { return (clock.seconds * 1000 + clock.millis) * 1000; });
  testing::TempFolder folder;
  testing::FaultyFileSystem files;
  testing::FakeShell shell;
  MainWindow w(PlatformServices{clock, port, files, shell, {folder.path()}});
  ui::MemoryDesktop desktop;
  w.Ui().SetDesktop(desktop);
  clock.SetLocal({2024, 3, 5, 10, 17, 5});
  w.Event_Open();
  w.settings.UpdateInt = 3600;
  w.settings.CommPort = "ZentravikHOBX";
  w.cycle.TestMode.SwitchOn();
  w.Get<ui::PopupMenu>("DataSelectMenu").SetListIndex(3);
  w.display.LiveData = w.display.LiveDataNext = true;
  // Six clicks in the offset label's lower half keep every trace on the picture.
  w.ShowPlotWindow();
  ui::Label& offset = w.PlotWindowInstance()->OffsetLabel();
  for (int click = 0; click < 6; ++click) w.PlotWindowInstance()->Ui().Press(offset.Left() + 2, offset.Top() + 15);
  ASSERT_EQ(w.PlotWindowInstance()->Offset(), kOffset);

  const auto tick = [&] {
    clock.AdvanceMs(50);
    w.MainTimer_Action();
  };
  int dumpTicks = 0;
  for (int i = 0; i < 100 && w.exchange.HSDumpMode != DumpPhase::Header; ++i) tick();
  ASSERT_EQ(w.exchange.HSDumpMode, DumpPhase::Header);
  EXPECT_EQ(port.baud(), 9600);
  while (w.exchange.HSDumpMode != DumpPhase::Off && dumpTicks < 200) {
    tick();
    ++dumpTicks;
  }
  ASSERT_EQ(w.exchange.HSDumpMode, DumpPhase::Off);
  EXPECT_EQ(w.Get<ui::PopupMenu>("DataSelectMenu").Text(), "Counts");
  EXPECT_FALSE(w.exchange.SerialPortOpen);

  const std::vector<sim::Report> reports = bus.TakeReports();
  ASSERT_EQ(reports.size(), 1u);
  const std::vector<int64_t>& dump = reports[0].dump;  // flag, A, B, C per sample
  const int samples = static_cast<int>(dump.size() / 4);
  ASSERT_EQ(samples, 64);
  EXPECT_EQ(w.exchange.Receiver.Xplot, samples);
  const ui::Picture& picture = *w.exchange.PlotPicture;
  for (int i = 0; i < samples; ++i) {
    // Sample i ends its lines at x = i + 2, where the next sample starts from.
    const int x = i + 2;
    const int64_t a = dump[4 * i + 1];
    const int64_t c = dump[4 * i + 3];
    EXPECT_EQ(picture.Pixel(x, static_cast<int>(kOffset - c)), kBlue) << "sample " << i;
    if (i > 0) {
      EXPECT_EQ(picture.Pixel(x, static_cast<int>(kOffset - a)), kBlack) << "sample " << i;
    }
  }
  const int64_t lastC = dump[4 * (samples - 1) + 3];
  EXPECT_EQ(picture.Pixel(samples + 5, static_cast<int>(kOffset - lastC)), kWhite);
  EXPECT_EQ(w.PlotWindowInstance()->PlotDataLabel(3).Text(), std::to_string(lastC));

  // Exchanges end unanswered until the rescan, which reopens the port at 1200.
  for (int i = 0; i < 300 && !w.exchange.SerialPortOpen; ++i) tick();
  ASSERT_TRUE(w.exchange.SerialPortOpen);
  EXPECT_EQ(port.baud(), 1200);
  for (int i = 0; i < 40; ++i) tick();
  EXPECT_EQ(w.rows.MonitorStatus[1], StatusGood);
}

}  // namespace
}  // namespace krv
