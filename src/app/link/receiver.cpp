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
  w.MonitorStatus[row] = w.RcvString.empty() ? StatusNoConnection : StatusEchoMismatch;
  // This is how every high-speed dump ends: the stream falls silent, and what
  // is left in place of the echo fails the check.
  if (w.HSDumpMode != 0) {
    w.HSDumpMode = 0;
    w.Get<ui::PopupMenu>("DataSelectMenu").SetListIndex(0);
  }
  if (w.SerialPortOpen) {
    w.Platform().port.Close();
    w.SerialPortOpen = false;
  }
  if (std::llabs(w.TicksEntry - w.SerialPortTicks) > kRescanGuardTicks) w.SerialPortChange = true;
  w.State = w.StateReturn;
}

// Broadcasts, and light frames sent while a monitor is being read, draw no
// decoded answer.
bool AnswerIsDecoded(const MainWindow& w) {
  const auto address = w.XmtString.size() > 1 ? static_cast<uint8_t>(w.XmtString[1]) : 0;
  if (address == kBroadcastAddress) return false;
  return !(address == kLightControllerAddress && w.MonitorRead != kLightControllerAddress);
}

}  // namespace

void MainWindow::tsWaitforData() {
  std::string arrived;
  const bool readOk = !SerialPortOpen || platform_.port.ReadAvailable(arrived);
  if (!arrived.empty()) {
    RcvString += arrived;
    RcvWaitCount = 1;
    if (HSDumpMode >= 2) HSDumpStep();
  }
  if (readOk) {
    if (!arrived.empty()) return;
    if (RcvWaitCount > 0) {
      --RcvWaitCount;
      return;
    }
  }

  if (!DebugString.empty()) DebugString += link::TrafficLines(XmtString, RcvString);
  const auto row = static_cast<size_t>(MonitorRead + (CollectingData ? kReadingCopy : 0));
  if (!readOk || !link::EchoCheck(RcvString, XmtString)) {
    LinkFailure(*this, row);
    return;
  }
  RcvString.erase(0, XmtString.size());
  if (HSDumpMode == 1) {
    HSDumpSpeedSwitch();
    return;
  }
  State = StateReturn;
  if (!AnswerIsDecoded(*this)) return;

  const int64_t failure = link::ValidateReplyFrame(RcvString, static_cast<uint8_t>(XmtString[0]), MonitorRead);
  if (failure != 0) {
    MonitorStatus[row] = failure;
    return;
  }
  link::DecodeReply(*this, static_cast<int64_t>(row), link::ReplyPayload(RcvString));
}

}  // namespace krv
