/*
 * Feeds a dump through the fake port into the plot window on a Qt desktop and checks the painted
 * canvas against the plot picture. A second test checks how the window resizes and reopens. The
 * first test sends the dump request, queues the replies and calls tsWaitforData until the queue is
 * empty, leaving the exchange in its sample phase.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cmath>
#include <string>

#include "protocol/link/frames.h"
#include "qt/qt_desktop.h"
#include "support/window_fixture.h"
#include "ui/controls.h"

namespace krv::qt {
namespace {

// A sample of the dump stream: the flag and three 10-bit values.
std::string Sample(bool flag, int a, int b, int c) {
  // Bit 6 holds the flag, and bits 4-5, 2-3 and 0-1 hold the top two bits of a, b and c. For
  // example, a = 450 puts 1 in bits 4-5 (0x10) and sends 194 as its low byte.
  const int high = (flag ? 0x40 : 0) | ((a >> 8) << 4) | ((b >> 8) << 2) | (c >> 8);
  return {static_cast<char>(high), static_cast<char>(a & 0xFF), static_cast<char>(b & 0xFF), static_cast<char>(c & 0xFF)};
}

// The plot window as a user sees it after a short dump of 400 samples that came
// in over several ticks; the picture is kept in the build folder for a look by eye.
TEST(PlotWindowHost, ShowsTheTracesOfAShortDump) {
  testing::WindowFixture f;
  QtDesktop desktop;
  MainWindow& w = *f.window;
  w.Ui().OpenControls();
  ASSERT_TRUE(w.OpenWindow());
  w.Ui().SetDesktop(desktop);
  f.port.ports = {"SLAB_USBtoUART"};
  w.settings.CommPort = "ZentravikHOBX";
  ASSERT_TRUE(f.port.Open("SLAB_USBtoUART", {}));
  w.exchange.SerialPortOpen = true;
  w.schedule.MonitorRead = 1;
  w.cycle.StateReturn = AcquisitionState::SaveData;

  w.exchange.HSDumpMode = DumpPhase::AwaitEcho;
  w.ShowPlotWindow();
  w.KRVxmt(link::AddressByte(1), link::RequestBody(link::Request::Dump, 0));
  // The replies in order: the echo of the request just sent, two empty reads, then a three-byte
  // block before the samples.
  f.port.reads = {w.exchange.XmtString, "", "", std::string("\x5A\x00\x00", 3)};
  std::string stream;
  for (int i = 0; i < 400; ++i) {
    // All three values stay within 10 bits: a from 50 to 450, b from 150 to 349 and c from 20 to
    // 100. The flag is set on every other block of 50 samples.
    const int a = 250 + static_cast<int>(200 * std::sin(i / 25.0));
    const int b = 150 + (i * 3) % 200;
    const int c = 60 + static_cast<int>(40 * std::cos(i / 9.0));
    stream += Sample((i / 50) % 2 == 1, a, b, c);
  }
  // 61 is not a multiple of 4, so samples are split across reads and must be joined again.
  for (size_t at = 0; at < stream.size(); at += 61) f.port.reads.push_back(stream.substr(at, 61));
  while (!f.port.reads.empty()) w.tsWaitforData();
  ASSERT_EQ(w.exchange.HSDumpMode, DumpPhase::Samples);
  EXPECT_EQ(w.exchange.Receiver.Xplot, 400);

  PlotWindow& plot = *w.PlotWindowInstance();
  WindowWidget* widget = desktop.WidgetOf(plot.Ui());
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->size(), QSize(1048, 628));
  const QImage image = widget->grab().toImage();
  EXPECT_TRUE(image.save(KRV_BUILD_DIR "/plot_window.png"));

  // Canvas pixel (x, y) is picture pixel (x, y).
  const ui::Rect canvas = plot.PlotCanvas().Bounds();
  const ui::Picture& picture = *w.exchange.PlotPicture;
  // Points past x = 400 also check the canvas beyond the last sample.
  for (const auto& [x, y] : {std::pair{2, 20}, {120, 300}, {250, 200}, {399, 529}, {401, 100}, {600, 300}}) {
    const ui::Color colour = picture.Pixel(x, y);
    // Picture colours are packed as 0xRRGGBB and unpacked here for comparison.
    EXPECT_EQ(image.pixelColor(canvas.left + x, canvas.top + y),
              QColor((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF))
        << x << "," << y;
  }
  // Data label 3 shows the last value of c, the one from i = 399.
  EXPECT_EQ(plot.PlotDataLabel(3).Text(), std::to_string(60 + static_cast<int>(40 * std::cos(399 / 9.0))));
}

TEST(PlotWindowHost, CanvasFollowsTheWindowAndAClosedWindowComesBackFromItsDesign) {
  testing::WindowFixture f;
  QtDesktop desktop;
  MainWindow& w = *f.window;
  w.Ui().OpenControls();
  ASSERT_TRUE(w.OpenWindow());
  w.Ui().SetDesktop(desktop);
  w.ShowPlotWindow();
  PlotWindow& plot = *w.PlotWindowInstance();
  WindowWidget* widget = desktop.WidgetOf(plot.Ui());
  ASSERT_NE(widget, nullptr);

  widget->resize(1200, 700);
  // Growing the window by 152 across and 72 down grows the canvas by the same, its corner staying
  // at 20, 59.
  EXPECT_EQ(plot.PlotCanvas().Bounds(), (ui::Rect{20, 59, 1160, 621}));
  plot.OffsetLabel().SetText("700  Offset");
  EXPECT_TRUE(widget->close());
  EXPECT_TRUE(plot.Closed());

  w.ShowPlotWindow();
  EXPECT_TRUE(widget->isVisible());
  EXPECT_FALSE(plot.Closed());
  EXPECT_EQ(widget->size(), QSize(1048, 628));
  EXPECT_EQ(plot.PlotCanvas().Bounds(), (ui::Rect{20, 59, 1008, 549}));
  // Reopening restores the design size, the canvas and the offset text, dropping the text set
  // before the close.
  EXPECT_EQ(plot.OffsetLabel().Text(), "500 Offset");
}

}  // namespace
}  // namespace krv::qt
