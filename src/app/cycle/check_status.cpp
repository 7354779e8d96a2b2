/*
 * Runs the CheckStatus state for one timer tick. With no reading in progress, it starts one when
 * the schedule says one is due and moves the tap schedule on. Then, unless that pass started a
 * reading, it serves one pending request in a fixed priority: port reset, light transmit, monitor
 * control, then tap. With none pending it falls to MonLoop, and requests that end come back
 * through StateReturn.
 */
#include <algorithm>
#include <cctype>

#include "app/main_window.h"
#include "protocol/time/reading_schedule.h"
#include "app/cycle/timer_tick.h"
#include "protocol/link/frames.h"
#include "ui/controls.h"

namespace krv {

namespace {

// The regulation monitor named by the last character of the temperature label,
// 0 (none) when it is no digit.
int64_t TemperatureMonitor(const std::string& text) {
  // A label ending in '3' gives monitor 3; an empty label or one ending in a letter gives 0.
  if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.back()))) return 0;
  return text.back() - '0';
}

}  // namespace

void MainWindow::tsCheckStatus(TimerTick& tick) {
  if (!schedule.CollectingData) {
    StartReadingWhenDue(tick);
    ScheduleTaps();
  }
  ServeOneRequest(tick);
}

void MainWindow::StartReadingWhenDue(TimerTick& tick) {
  // tick.u is forced to at least 1 before the schedule sees it, and the tick keeps the raised
  // value.
  tick.u = std::max<int64_t>(tick.u, 1);
  const ReadingDecision decision =
      ScheduleReading(cycle.SecondsNow, tick.u, schedule.LastBinStart, schedule.ReadingTime);
  if (!decision.start) {
    schedule.LastBinStart = decision.lastBinStart;
    return;
  }
  schedule.CollectingData = true;
  schedule.ReadingTime = cycle.SecondsNow;
  ++schedule.ReadingIndex;
  ++totals.TotalBins;
  ShowReadingInfo();
  cycle.ErrorTextNext = decision.banner;
  schedule.LastBinStart = decision.lastBinStart;
  // When ReadingReadsLightController holds, the reading starts at the light controller's address,
  // else at MonitorMin.
  schedule.MonitorRead = ReadingReadsLightController() ? kLightControllerAddress : settings.MonitorMin;
  display.LiveDataNext = false;
  display.AllFlagNext = true;
  if (cycle.TestMode.On()) {
    cycle.Timer.TempMon = TemperatureMonitor(controls.TempCon.Text());
  } else {
    cycle.Timer.TempMon = 0;
    cycle.Timer.TempNow = 0;
  }
  // A broadcast BinStart request opens the reading; requestStarted then keeps ServeOneRequest from
  // starting a second exchange in this pass.
  KRVxmt(link::AddressByte(kBroadcastAddress), link::RequestBody(link::Request::BinStart));
  cycle.StateReturn = AcquisitionState::CheckStatus;
  cycle.Timer.SendMonitorControl = true;
  tick.requestStarted = true;
}

void MainWindow::ScheduleTaps() {
  settings.TapInterval = std::max<int64_t>(settings.TapInterval, 1);
  const TapDecision decision =
      ScheduleTap(cycle.SecondsNow, settings.TapInterval, schedule.TapBinStartP, settings.TapCount);
  schedule.TapBinStartP = decision.tapBinStart;
  if (decision.tap) schedule.TapNow = kBroadcastAddress;
}

// At most one request per pass, in a fixed priority; with none pending the
// pass hands over to the unit polling.
void MainWindow::ServeOneRequest(TimerTick& tick) {
  if (tick.requestStarted) return;
  if (exchange.SerialPortChange) {
    cycle.State = AcquisitionState::PortReset;
    cycle.StateReturn = AcquisitionState::CheckStatus;
    if (!settings.CommPort.empty()) cycle.ErrorTextNext = "Port Search";
    return;
  }
  if (lights.TransmitLights) {
    cycle.State = AcquisitionState::TransmitLights;
    cycle.StateReturn = AcquisitionState::CheckStatus;
    tick.tickDone = false;
    return;
  }
  if (cycle.Timer.SendMonitorControl) {
    cycle.Timer.SendMonitorControl = false;
    // The flag clears before the attempt, so a GoMonitorControl that returns false is not tried
    // again until something sets the flag; the pass then falls through to taps.
    if (GoMonitorControl()) {
      cycle.StateReturn = AcquisitionState::CheckStatus;
      return;
    }
  }
  if (schedule.TapNow >= 1) {
    cycle.StateReturn = AcquisitionState::CheckStatus;
    GoTap();
    return;
  }
  cycle.State = AcquisitionState::MonLoop;
  tick.tickDone = false;
}

}  // namespace krv
