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
  if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.back()))) return 0;
  return text.back() - '0';
}

}  // namespace

void MainWindow::tsCheckStatus(TimerTick& tick) {
  if (!CollectingData) {
    StartReadingWhenDue(tick);
    ScheduleTaps();
  }
  ServeOneRequest(tick);
}

void MainWindow::StartReadingWhenDue(TimerTick& tick) {
  tick.u = std::max<int64_t>(tick.u, 1);
  const ReadingDecision decision = ScheduleReading(SecondsNow, tick.u, LastBinStart, ReadingTime);
  if (!decision.start) {
    LastBinStart = decision.lastBinStart;
    return;
  }
  CollectingData = true;
  ReadingTime = SecondsNow;
  ++ReadingIndex;
  ++TotalBins;
  ShowReadingInfo();
  ErrorTextNext = decision.banner;
  LastBinStart = decision.lastBinStart;
  MonitorRead = LightMask != 0 ? kLightControllerAddress : MonitorMin;
  LiveDataNext = false;
  AllFlagNext = true;
  if (TestMode < 0) {
    Timer.TempMon = TemperatureMonitor(Get<ui::Label>("TempCon").Text());
  } else {
    Timer.TempMon = 0;
    Timer.TempNow = 0;
  }
  KRVxmt(link::AddressByte(kBroadcastAddress), link::RequestBody(link::Request::BinStart));
  StateReturn = "CheckStatus";
  Timer.SendMonitorControl = true;
  tick.requestStarted = true;
}

void MainWindow::ScheduleTaps() {
  TapInterval = std::max<int64_t>(TapInterval, 1);
  const TapDecision decision = ScheduleTap(SecondsNow, TapInterval, TapBinStartP, TapCount);
  TapBinStartP = decision.tapBinStart;
  if (decision.tap) TapNow = kBroadcastAddress;
}

// At most one request per pass, in a fixed priority; with none pending the
// pass hands over to the unit polling.
void MainWindow::ServeOneRequest(TimerTick& tick) {
  if (tick.requestStarted) return;
  if (SerialPortChange) {
    State = "PortReset";
    StateReturn = "CheckStatus";
    if (!CommPort.empty()) ErrorTextNext = "Port Search";
    return;
  }
  if (TransmitLights) {
    State = "TransmitLights";
    StateReturn = "CheckStatus";
    tick.tickDone = false;
    return;
  }
  if (Timer.SendMonitorControl) {
    Timer.SendMonitorControl = false;
    if (GoMonitorControl()) {
      StateReturn = "CheckStatus";
      return;
    }
  }
  if (TapNow >= 1) {
    StateReturn = "CheckStatus";
    GoTap();
    return;
  }
  State = "MonLoop";
  tick.tickDone = false;
}

}  // namespace krv
