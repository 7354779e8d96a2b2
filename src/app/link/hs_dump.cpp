#include "app/main_window.h"
#include "protocol/link/dump_sample.h"
#include "protocol/link/port_list.h"
#include "protocol/link/reply_frame.h"

namespace krv {

namespace {

// The stream comes at 9600 baud; data bits, parity and stop bits stay.
constexpr platform::LineSettings kDumpLine{.baud = 9600};
constexpr int64_t kSwitchSilence = 20;

}  // namespace

void MainWindow::HSDumpSpeedSwitch() {
  platform::SerialPort& port = platform_.port;
  port.SetSpeed(kDumpLine.baud);
  port.Close();
  const std::vector<std::string> listed = port.ListPorts();
  exchange.SerialPortOpen =
      SearchPorts(listed, settings.CommPort, [&](size_t i) { return port.Open(listed[i], kDumpLine); }).open;
  exchange.RcvWaitCount = kSwitchSilence;
  exchange.HSDumpMode = DumpPhase::Header;
}

void MainWindow::HSDumpStep() {
  if (!cycle.DebugString.empty())
    cycle.DebugString +=
        link::DecimalLine("HS Dump" + std::to_string(static_cast<int>(exchange.HSDumpMode)) + " ", exchange.RcvString);
  if (exchange.HSDumpMode == DumpPhase::Header) {
    // Bytes beyond the header wait for the next call that brings bytes.
    if (exchange.RcvString.size() <= link::kDumpHeaderBytes) return;
    exchange.RcvString.erase(0, link::kDumpHeaderBytes);
    exchange.HSDumpMode = DumpPhase::Samples;
    ShowPlotWindow();
    return;
  }
  PlotDumpSamples();
}

}  // namespace krv
