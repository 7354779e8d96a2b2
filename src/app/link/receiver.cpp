#include <cstdlib>

#include "app/main_window.h"
#include "protocol/lights/outlets_left_on.h"
#include "protocol/link/frames.h"
#include "protocol/link/reply_decoder.h"
#include "protocol/link/reply_frame.h"
#include "protocol/link/status_codes.h"
#include "ui/controls.h"

namespace krv {

namespace {
constexpr int64_t kRescanGuardTicks = 600;
}  // namespace

void MainWindow::tsWaitforData() {
  std::string arrived;
  const bool readOk = !exchange.SerialPortOpen || platform_.port.ReadAvailable(arrived);
  if (!arrived.empty()) {
    exchange.RcvString += arrived;
    exchange.RcvWaitCount = 1;
    if (exchange.HSDumpMode == DumpPhase::Header || exchange.HSDumpMode == DumpPhase::Samples) HSDumpStep();
  }
  if (readOk) {
    if (!arrived.empty()) return;
    if (exchange.RcvWaitCount > 0) {
      --exchange.RcvWaitCount;
      return;
    }
  }

  if (!cycle.DebugString.empty()) cycle.DebugString += link::TrafficLines(exchange.XmtString, exchange.RcvString);
  const int64_t unit = schedule.MonitorRead;
  const int64_t row = UnitRow(unit, schedule.CollectingData ? RowCopy::Reading : RowCopy::Live);
  if (!readOk || !link::EchoCheck(exchange.RcvString, exchange.XmtString)) {
    LinkFailure(row);
    return;
  }
  exchange.RcvString.erase(0, exchange.XmtString.size());
  if (exchange.HSDumpMode == DumpPhase::AwaitEcho) {
    HSDumpSpeedSwitch();
    return;
  }
  cycle.State = cycle.StateReturn;
  if (!link::AnswerIsDecoded(exchange.XmtString, unit)) return;

  const int64_t failure =
      link::ValidateReplyFrame(exchange.RcvString, static_cast<uint8_t>(exchange.XmtString[0]), unit);
  KeepReply(failure != 0 ? link::FailedReply(unit, row, failure)
                         : link::DecodeReply(unit, row, link::ReplyPayload(exchange.RcvString)));
}

// The exchange failed on the link itself: no echo, a wrong one, or a port that
// failed while reading. The port is closed and a rescan asked for, at most
// once every 600 platform ticks.
void MainWindow::LinkFailure(int64_t row) {
  const int64_t status = exchange.RcvString.empty() ? StatusNoConnection : StatusEchoMismatch;
  KeepReply(link::FailedReply(schedule.MonitorRead, row, status));
  // This is how every high-speed dump ends: the stream falls silent, and what
  // is left in place of the echo fails the check.
  if (exchange.HSDumpMode != DumpPhase::Off) {
    exchange.HSDumpMode = DumpPhase::Off;
    controls.DataSelectMenu.SetListIndex(0);
  }
  if (exchange.SerialPortOpen) {
    platform_.port.Close();
    exchange.SerialPortOpen = false;
  }
  if (std::llabs(cycle.TicksEntry - exchange.SerialPortTicks) > kRescanGuardTicks) exchange.SerialPortChange = true;
  cycle.State = cycle.StateReturn;
}

// The reply goes to its data row for the screens and stays as the exchange's
// outcome for the saving step. A question to a bus without a light controller
// leaves the controller's row as it was.
void MainWindow::KeepReply(DecodedReply reply) {
  const bool unnoticed = reply.unit == kLightControllerAddress && lights.OnlyAsking && lights::Unanswered(reply);
  if (!unnoticed) StoreReply(rows, reply);
  exchange.Reply = std::move(reply);
}

}  // namespace krv
