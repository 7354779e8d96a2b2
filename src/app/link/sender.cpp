#include <algorithm>

#include "app/main_window.h"
#include "protocol/link/frames.h"

namespace krv {

namespace {

// A port that fails while flushing or writing is gone (unplugged): it is closed,
// and the exchange ends unanswered like any on a closed port.
void DropFailedPort(MainWindow& window) {
  window.Platform().port.Close();
  window.exchange.SerialPortOpen = false;
}

}  // namespace

void MainWindow::KRVxmt(const std::string& address, const std::string& body, int64_t /*expected*/) {
  const std::string frame = link::RequestFrame(address, body);
  if (exchange.SerialPortOpen && !platform_.port.Flush()) DropFailedPort(*this);
  exchange.RcvString.clear();
  if (exchange.SerialPortOpen && !platform_.port.Write(frame)) DropFailedPort(*this);
  exchange.XmtString = frame;
  exchange.RcvWaitCount = 6;
  cycle.State = AcquisitionState::WaitforData;
}

void MainWindow::GoTap() {
  settings.TapCount = std::min<int64_t>(settings.TapCount, 15);
  KRVxmt(link::AddressByte(schedule.TapNow),
         link::RequestBody(link::Request::Tap, static_cast<uint8_t>(settings.TapCount)));
  schedule.TapNow = 0;
}

}  // namespace krv
