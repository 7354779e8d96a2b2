#include <algorithm>

#include "app/main_window.h"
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
}  // namespace

void MainWindow::tsMonLoop(TimerTick&) {
  // Live polling pauses close to a reading; Time2Go is 1 right after one.
  if (!CollectingData && !(LiveData && Time2Go > 2)) {
    State = "CheckStatus";
    return;
  }
  HSDumpMode = 0;
  int64_t address = MonitorRead;
  std::string body;
  const bool testMode = TestMode < 0;
  const std::string dataKind = testMode ? Get<ui::PopupMenu>("DataSelectMenu").Text() : std::string();
  const uint8_t channel = link::ChannelOffset(LeadingNumber(Get<ui::PopupMenu>("ChannelSelectMenu").Text()));
  if (MonitorRead == kLightControllerAddress) {
    body = link::RequestBody(link::Request::LightStatus);
  } else if (CollectingData) {
    body = link::RequestBody(EnhancedActive ? link::Request::ReadBinEnhanced : link::Request::ReadBin);
  } else if (EqualsIgnoringCase(dataKind, "Levels")) {
    body = link::RequestBody(link::Request::ReadLevels, channel);
    if (channel == kLevelsBroadcastChannel) {
      address = kBroadcastAddress;
      Get<ui::PopupMenu>("ChannelSelectMenu").SetListIndex(kChannelFourRow);
    }
  } else if (EqualsIgnoringCase(dataKind, "Dump")) {
    body = link::RequestBody(link::Request::Dump, channel);
    HSDumpMode = 1;
    ShowPlotWindow();
  } else {
    body = link::RequestBody(EnhancedActive ? link::Request::ReadLiveEnhanced : link::Request::ReadLive);
  }
  if (AllFlag) {
    SetBoxColor(MonitorRead, 0);
    Timer.StatusBlinkCount = 0;
  }
  KRVxmt(link::AddressByte(address), body);
  StateReturn = "SaveData";
  Timer.StatusBlinkCount = 0;
}

// While a reply is awaited, the box of the unit being read blinks between white
// and its status colour.
void MainWindow::StatusBlink() {
  if (MonitorRead > kLastMonitor) return;
  if (++Timer.StatusBlinkCount <= kBlinkTicks) return;
  Timer.StatusBlinkCount = 0;
  int64_t box = MonitorRead;
  int64_t row = MonitorRead;
  if (AllFlag) {
    if (CollectingData) {
      row += kReadingCopy;
    } else if (!LiveData) {
      return;
    }
  } else {
    if (!(TabSelect == 0 && LiveData && MonitorRead == MonSingle)) return;
    box = 1;
  }
  ui::RoundRectangle* status = StatusBox[box];
  if (status == nullptr) return;
  if (status->FillColor() == kWhite) {
    SetBoxColor(box, MonitorStatus[row]);
  } else {
    status->SetFillColor(kWhite);
  }
}

void MainWindow::tsSaveData(TimerTick& tick) {
  const int64_t row = CollectingData || !LiveData ? MonitorRead + kReadingCopy : MonitorRead;
  if (MonitorRead == kLightControllerAddress) {
    SetLightStatus(MonitorStatus[row], DataCounts[row][1]);
    if (CollectingData) {
      GenerateTemp(Timer.TempNow, Timer.TempMon);
      GenerateLights();
    }
  } else if (AllFlag) {
    SetBoxColor(MonitorRead, MonitorStatus[row]);
  } else if (TabSelect == 0 && MonitorRead == MonSingle) {
    tick.refreshSingle = true;
  }
  if (CollectingData) {
    SaveMonitorData();
    if (MonitorRead == Timer.TempMon) {
      const int64_t reading = Timer.TempMon + kReadingCopy;
      Timer.TempNow = MonitorStatus[reading] == 1 ? DataCounts[reading][kTemperatureColumn] : 0;
    }
  }
  tick.tickDone = false;
  MoveToNextUnit(tick);
  State = "CheckStatus";
}

// A reading and a live all-monitor sweep read the light controller first (when
// an outlet is in use), then MonitorMin..MonitorMax; the live single-monitor
// view alternates the light controller and its monitor.
void MainWindow::MoveToNextUnit(TimerTick& tick) {
  const int64_t firstUnit = LightMask != 0 ? kLightControllerAddress : 0;
  if (MonitorRead == kLightControllerAddress) {
    MonitorRead = AllFlag ? MonitorMin : MonSingle;
  } else if (AllFlag || CollectingData) {
    if (MonitorRead < MonitorMax) {
      ++MonitorRead;
      return;
    }
    if (CollectingData) {
      CollectingData = false;
      SaveSettingChanges();
    } else {
      Timer.SendMonitorControl = true;
      if (MonitorMin == MonitorMax && LightMask == 0) tick.tickDone = true;
    }
    MonitorRead = firstUnit != 0 ? firstUnit : MonitorMin;
  } else {
    MonitorRead = firstUnit != 0 ? firstUnit : MonSingle;
    Timer.SendMonitorControl = true;
  }
}

// The settings writer leaves SaveChanges set when the file could not be
// written, so the change is tried again at the next reading and at close.
void MainWindow::SaveSettingChanges() {
  if (!SaveChanges) return;
  SaveChanges = false;
  ReadWriteSettingFile(true);
}

}  // namespace krv
