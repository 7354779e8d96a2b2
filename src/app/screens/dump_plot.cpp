#include <algorithm>
#include <limits>

#include "app/main_window.h"
#include "protocol/link/dump_sample.h"
#include "ui/controls.h"

namespace krv {

namespace {

// The off-screen picture the dump draws into, larger than any canvas showing it.
constexpr int kPlotPictureWidth = 2000;
constexpr int kPlotPictureHeight = 1500;
// Each sample clears this strip ahead of the sweep.
constexpr int kClearedStrip = 30;
// Each call asks for a repaint of what it drew and this much beyond.
constexpr int64_t kRepaintMargin = 20;

// A y far outside any picture stays far outside, in the drawing's integer range.
int PixelY(int64_t y) {
  constexpr int64_t kFar = std::numeric_limits<int>::max() / 2;
  return static_cast<int>(std::clamp(y, -kFar, kFar));
}

}  // namespace

// Draws every whole sample that has arrived as four traces, sweeping right
// until the canvas's right edge; the call that reaches it wraps the sweep.
void MainWindow::PlotDumpSamples() {
  PlotWindow& plot = UsePlotWindow();
  ui::Canvas& canvas = plot.PlotCanvas();
  const int64_t width = canvas.Width();
  const int height = canvas.Height();
  ui::Graphics& graphics = exchange.PlotPicture->Graphics();
  graphics.SetPenWidth(1);
  int64_t& x = exchange.Receiver.Xplot;
  int64_t minX = 9999;
  int64_t maxX = 0;
  size_t used = 0;
  while (exchange.RcvString.size() - used >= link::kDumpSampleBytes && x <= width) {
    ++x;
    const int left = static_cast<int>(x);
    graphics.ClearRect({left, 0, kClearedStrip, height});
    const link::DumpSample sample = link::DecodeDumpSample(std::string_view(exchange.RcvString).substr(used));
    for (int trace = 1; trace <= link::kTraces; ++trace) {
      if (trace > 1) plot.PlotDataLabel(trace - 1).SetText(std::to_string(link::TraceValue(trace, sample)));
      graphics.SetForeColor(link::kTraceColour[trace]);
      const int64_t y = link::TraceY(trace, sample, height, plot.Offset());
      graphics.DrawLine(left, PixelY(exchange.Receiver.Yplot[trace]), left + 1, PixelY(y));
      exchange.Receiver.Yplot[trace] = y;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
    }
    used += link::kDumpSampleBytes;
  }
  exchange.RcvString.erase(0, used);
  if (used > 0 && !ui_.GetDesktop().ShiftKeyDown()) {
    canvas.Invalidate({static_cast<int>(minX), 0, static_cast<int>(maxX - minX + kRepaintMargin), height});
  }
  if (x > width) x = 0;
}

void MainWindow::ShowPlotWindow() { ui_.GetDesktop().Show(UsePlotWindow().Ui()); }

// Made on first use, and made again from the design values after the user
// closed it; a window shows when it is made. The picture (12 MB) is made with
// the first window: only test mode's dump ever draws into it.
PlotWindow& MainWindow::UsePlotWindow() {
  if (!plotWindow_) {
    if (!exchange.PlotPicture) exchange.PlotPicture = std::make_shared<ui::Picture>(kPlotPictureWidth, kPlotPictureHeight);
    plotWindow_ = std::make_unique<PlotWindow>(*exchange.PlotPicture);
    plotWindow_->Ui().SetUnhandledSlot([this](const std::string& className) { UnhandledException(className); });
  } else if (plotWindow_->Closed()) {
    plotWindow_->Restart();
  } else {
    return *plotWindow_;
  }
  ui_.GetDesktop().Show(plotWindow_->Ui());
  return *plotWindow_;
}

}  // namespace krv
