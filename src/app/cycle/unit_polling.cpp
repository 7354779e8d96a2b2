#include <algorithm>
#include <utility>

#include "app/main_window.h"
#include "protocol/lights/outlets_left_on.h"
#include "protocol/time/text_compare.h"
#include "protocol/time/text_number.h"
#include "app/cycle/timer_tick.h"
#include "protocol/link/frames.h"
#include "ui/controls.h"

namespace krv {

namespace {
constexpr int64_t kLastMonitor = 120;
constexpr int64_t kLevelsBroadcastChannel = 31;
constexpr int kChannelFourRow = 3;
constexpr int64_t kBlinkTicks = 16;
constexpr ui::Color kWhite = 0xFFFFFF;
constexpr size_t kTemperatureColumn = 9;

// The copy of the rows the data page shows: the reading's during a reading and
// under "Latest Reading".
RowCopy ShownCopy(const ScheduleState& schedule, const DisplaySelection& display) {
  return schedule.CollectingData || !display.LiveData ? RowCopy::Reading : RowCopy::Live;
}

}  // namespace

void MainWindow::tsMonLoop(TimerTick&) {
  // Live polling pauses close to a reading; Time2Go is 1 right after one.
  if (!schedule.CollectingData && !(display.LiveData && cycle.Time2Go > 2)) {
    cycle.State = AcquisitionState::CheckStatus;
    return;
  }
  exchange.HSDumpMode = DumpPhase::Off;
  int64_t address = schedule.MonitorRead;
  std::string body;
  const bool testMode = cycle.TestMode.On();
  const std::string dataKind = testMode ? controls.DataSelectMenu.Text() : std::string();
  const uint8_t channel = link::ChannelOffset(LeadingNumber(controls.ChannelSelectMenu.Text()));
  if (schedule.MonitorRead == kLightControllerAddress) {
    body = link::RequestBody(link::Request::LightStatus);
    lights.OnlyAsking = lights::OnlyAsking(lights.LightMask, lights.OutletsMaybeOn, lights.StatusKnown);
  } else if (schedule.CollectingData) {
    body = link::RequestBody(exchange.EnhancedActive ? link::Request::ReadBinEnhanced : link::Request::ReadBin);
  } else if (EqualsIgnoringCase(dataKind, "Levels")) {
    body = link::RequestBody(link::Request::ReadLevels, channel);
    if (channel == kLevelsBroadcastChannel) {
      address = kBroadcastAddress;
      controls.ChannelSelectMenu.SetListIndex(kChannelFourRow);
    }
  } else if (EqualsIgnoringCase(dataKind, "Dump")) {
    body = link::RequestBody(link::Request::Dump, channel);
    exchange.HSDumpMode = DumpPhase::AwaitEcho;
    ShowPlotWindow();
  } else {
    body = link::RequestBody(exchange.EnhancedActive ? link::Request::ReadLiveEnhanced : link::Request::ReadLive);
  }
  if (display.AllFlag) {
    SetBoxColor(schedule.MonitorRead, 0);
    cycle.Timer.StatusBlinkCount = 0;
  }
  KRVxmt(link::AddressByte(address), body);
  cycle.StateReturn = AcquisitionState::SaveData;
  cycle.Timer.StatusBlinkCount = 0;
}

// While a reply is awaited, the box of the unit being read blinks between white
// and its status colour.
void MainWindow::StatusBlink() {
  if (schedule.MonitorRead > kLastMonitor) return;
  if (++cycle.Timer.StatusBlinkCount <= kBlinkTicks) return;
  cycle.Timer.StatusBlinkCount = 0;
  int64_t box = schedule.MonitorRead;
  RowCopy copy = RowCopy::Live;
  if (display.AllFlag) {
    if (schedule.CollectingData) {
      copy = RowCopy::Reading;
    } else if (!display.LiveData) {
      return;
    }
  } else {
    if (!(display.TabSelect == 0 && display.LiveData && schedule.MonitorRead == display.MonSingle)) return;
    box = 1;
  }
  ui::RoundRectangle* status = monitorScreen.StatusBox[box];
  if (status == nullptr) return;
  if (status->FillColor() == kWhite) {
    SetBoxColor(box, rows.MonitorStatus[UnitRow(schedule.MonitorRead, copy)]);
  } else {
    status->SetFillColor(kWhite);
  }
}

void MainWindow::tsSaveData(TimerTick& tick) {
  const auto row = static_cast<size_t>(UnitRow(schedule.MonitorRead, ShownCopy(schedule, display)));
  // A question to a bus without a controller leaves no row, colour or entry.
  bool unnoticed = false;
  if (schedule.MonitorRead == kLightControllerAddress) {
    unnoticed = std::exchange(lights.OnlyAsking, false) && lights::Unanswered(exchange.Reply);
    TakeOutletStatus(exchange.Reply);
    if (!unnoticed) SetLightStatus(rows.MonitorStatus[row], rows.DataCounts[row][1]);
    if (schedule.CollectingData && !unnoticed) {
      GenerateTemp(cycle.Timer.TempNow, cycle.Timer.TempMon);
      GenerateLights();
    }
  } else if (display.AllFlag) {
    SetBoxColor(schedule.MonitorRead, rows.MonitorStatus[row]);
  } else if (display.TabSelect == 0 && schedule.MonitorRead == display.MonSingle) {
    tick.refreshSingle = true;
  }
  if (schedule.CollectingData && !unnoticed) {
    SaveMonitorData(exchange.Reply);
    if (schedule.MonitorRead == cycle.Timer.TempMon) {
      const auto reading = static_cast<size_t>(UnitRow(cycle.Timer.TempMon, RowCopy::Reading));
      cycle.Timer.TempNow = rows.MonitorStatus[reading] == 1 ? rows.DataCounts[reading][kTemperatureColumn] : 0;
    }
  }
  tick.tickDone = false;
  MoveToNextUnit(tick);
  cycle.State = AcquisitionState::CheckStatus;
}

// A reading and a live all-monitor sweep read the light controller first (when
// an outlet is in use or still to be switched off), then MonitorMin..MonitorMax;
// the live single-monitor view alternates the light controller and its monitor.
void MainWindow::MoveToNextUnit(TimerTick& tick) {
  const int64_t firstUnit = LightControllerDue() ? kLightControllerAddress : 0;
  if (schedule.MonitorRead == kLightControllerAddress) {
    schedule.MonitorRead = display.AllFlag ? settings.MonitorMin : display.MonSingle;
  } else if (display.AllFlag || schedule.CollectingData) {
    if (schedule.MonitorRead < settings.MonitorMax) {
      ++schedule.MonitorRead;
      return;
    }
    if (schedule.CollectingData) {
      schedule.CollectingData = false;
      SaveSettingChanges();
    } else {
      cycle.Timer.SendMonitorControl = true;
      if (settings.MonitorMin == settings.MonitorMax && !LightControllerDue()) tick.tickDone = true;
    }
    schedule.MonitorRead = firstUnit != 0 ? firstUnit : settings.MonitorMin;
  } else {
    schedule.MonitorRead = firstUnit != 0 ? firstUnit : display.MonSingle;
    cycle.Timer.SendMonitorControl = true;
  }
}

// The settings writer leaves SaveChanges set when the file could not be
// written, so the change is tried again at the next reading and at close.
void MainWindow::SaveSettingChanges() {
  if (!schedule.SaveChanges) return;
  schedule.SaveChanges = false;
  ReadWriteSettingFile(true);
}

}  // namespace krv
