#include <cstdlib>

#include "app/main_window.h"
#include "protocol/link/frames.h"
#include "protocol/link/reply_decoder.h"
#include "protocol/link/reply_frame.h"
#include "protocol/link/status_codes.h"
#include "ui/controls.h"

namespace krv {

namespace {

constexpr int64_t kRescanGuardTicks = 600;

// The exchange failed on the link itself: no echo, a wrong one, or a port that
// failed while reading. The port is closed and a rescan asked for, at most
// once every 600 platform ticks.
void LinkFailure(MainWindow& w, size_t row) {
  w.rows.MonitorStatus[row] = w.exchange.RcvString.empty() ? StatusNoConnection : StatusEchoMismatch;
  // This is how every high-speed dump ends: the stream falls silent, and what
  // is left in place of the echo fails the check.
  if (w.exchange.HSDumpMode != 0) {
    w.exchange.HSDumpMode = 0;
    w.Get<ui::PopupMenu>("DataSelectMenu").SetListIndex(0);
  }
  if (w.exchange.SerialPortOpen) {
    w.Platform().port.Close();
    w.exchange.SerialPortOpen = false;
  }
  if (std::llabs(w.cycle.TicksEntry - w.exchange.SerialPortTicks) > kRescanGuardTicks)
    w.exchange.SerialPortChange = true;
  w.cycle.State = w.cycle.StateReturn;
}

// Broadcasts, and light frames sent while a monitor is being read, draw no
// decoded answer.
bool AnswerIsDecoded(const MainWindow& w) {
  const auto address = w.exchange.XmtString.size() > 1 ? static_cast<uint8_t>(w.exchange.XmtString[1]) : 0;
  if (address == kBroadcastAddress) return false;
  return !(address == kLightControllerAddress && w.schedule.MonitorRead != kLightControllerAddress);
}

}  // namespace

void MainWindow::tsWaitforData() {
  std::string arrived;
  const bool readOk = !exchange.SerialPortOpen || platform_.port.ReadAvailable(arrived);
  if (!arrived.empty()) {
    exchange.RcvString += arrived;
    exchange.RcvWaitCount = 1;
    if (exchange.HSDumpMode >= 2) HSDumpStep();
  }
  if (readOk) {
    if (!arrived.empty()) return;
    if (exchange.RcvWaitCount > 0) {
      --exchange.RcvWaitCount;
      return;
    }
  }

  if (!cycle.DebugString.empty()) cycle.DebugString += link::TrafficLines(exchange.XmtString, exchange.RcvString);
  const auto row = static_cast<size_t>(schedule.MonitorRead + (schedule.CollectingData ? kReadingCopy : 0));
  if (!readOk || !link::EchoCheck(exchange.RcvString, exchange.XmtString)) {
    LinkFailure(*this, row);
    return;
  }
  exchange.RcvString.erase(0, exchange.XmtString.size());
  if (exchange.HSDumpMode == 1) {
    HSDumpSpeedSwitch();
    return;
  }
  cycle.State = cycle.StateReturn;
  if (!AnswerIsDecoded(*this)) return;

  const int64_t failure =
      link::ValidateReplyFrame(exchange.RcvString, static_cast<uint8_t>(exchange.XmtString[0]), schedule.MonitorRead);
  if (failure != 0) {
    rows.MonitorStatus[row] = failure;
    return;
  }
  link::DecodeReply(rows, static_cast<int64_t>(row), link::ReplyPayload(exchange.RcvString));
}

}  // namespace krv
