/*
 * Starts and ends the main window's run. App_Open disables system sleep. Event_Open, dispatched
 * through the UI, sets the title and data folder, builds the screens and loads the settings,
 * resets the schedule, display and per-unit buffers, and starts the 50 ms timer last, with the
 * machine in CheckStatus. Event_Close logs the shutdown, closes the port, saves the settings and
 * retries rows still buffered for the units' files.
 */
#include "app/main_window.h"
#include "protocol/settings/settings_text.h"
#include "ui/controls.h"

namespace krv {

namespace {

constexpr const char* kProgramName = "KRVSystem3";
constexpr const char* kDataFolderName = "KRVSystem3Data";
constexpr int64_t kTimerPeriodMs = 50;

constexpr int64_t kOutlets = 6;
constexpr int64_t kLastUnitRow = 125;

}  // namespace

void MainWindow::App_Open() {
  const std::optional<int> exitCode = platform::DisableAppSleep(platform_.shell);
  // Only a nonzero exit code is logged; no code at all, or zero, passes silently.
  if (exitCode && *exitCode != 0) WriteFaultLog("Sleep Disable error: " + std::to_string(*exitCode));
}

bool MainWindow::OpenWindow() {
  return ui_.Dispatch([this] { Event_Open(); });
}

void MainWindow::Event_Open() {
  cycle.ErrorTextNext.clear();
  controls.ErrorBanner.SetText(cycle.ErrorTextNext);
  controls.ErrorBanner.SetVisible(true);

  // The light random generator is seeded from the platform tick count, so each run draws
  // differently.
  lights.Random.Ran3init(platform_.clock.Ticks());

  const platform::AppFolder& folder = platform_.appFolder;
  const std::string title = folder.path.empty() ? kProgramName : std::string(kProgramName) + "    " + folder.Name();
  ui_.SetTitle(title);
  WriteFaultLog("Startup " + title);

  // Without an application folder the data folder stays unset and the banner reports it; the fault
  // log writes nothing in that case either.
  if (folder.path.empty()) {
    dataFiles.DataFolder.reset();
    cycle.ErrorTextNext = "Unable to access data folder";
    WriteFaultLog("Startup: Unable to access data folder");
  } else {
    dataFiles.DataFolder = folder.path / kDataFolderName;
  }

  CreateLightScreen();
  CreateMonitorScreen();

  schedule.ReadingTime = GetTime();
  // Start-up defaults come first so anything the settings file leaves out keeps them;
  // ValidateLightTiming then checks what was read.
  settings = prefs::StartupSettings(PulseAnchors());

  ReadWriteSettingFile(false);
  ValidateLightTiming();
  ShowPulseTimes();
  lights.LightMask = 0;
  for (int64_t outlet = 0; outlet < kOutlets; ++outlet) ShowHideLights(outlet);

  schedule.ReadingIndex = 0;
  schedule.CollectingData = false;
  schedule.LastBinStart = 0;
  schedule.MonitorRead = settings.MonitorMin;
  cycle.ExactHold = -1;
  cycle.FaultLogCount = 0;  // the start-up entries do not count toward the cap
  cycle.QuitTimer = 0;
  lights.OntimeChange = false;
  lights.TransmitLights = false;
  schedule.TapNow = 0;
  Get<ui::Label>("TapNowLabel").SetText("Tap Now: #1");
  schedule.SaveChanges = false;
  cycle.TestMode.ForgetKeys();
  cycle.TicksEntry = platform_.clock.Ticks();

  TotalsReset();
  for (int64_t unit = 0; unit <= kLastUnitRow; ++unit) {
    dataFiles.WriteBuffer[unit].clear();
    rows.MonitorStatus[unit] = 0;
  }

  display.TabSelect = 0;
  display.TabSelectNext = 0;
  display.LiveData = false;
  display.LiveDataNext = false;
  display.AllFlag = true;
  display.AllFlagNext = true;
  display.MonSingle = settings.MonitorMin;
  display.MonSingleNext = settings.MonitorMin;
  Get<ui::Label>("MonitorDataLabel").SetText("Monitor " + std::to_string(display.MonSingle));

  // A pending port change sends the first CheckStatus pass to PortReset before any reading can
  // start.
  exchange.SerialPortChange = true;
  display.StartupFlag = true;
  display.ShowDataType.clear();
  display.ShowDataTypeNext.clear();
  cycle.State = AcquisitionState::CheckStatus;

  // Last: no tick may see a half-made state.
  controls.MainTimer.SetPeriod(kTimerPeriodMs);
  controls.MainTimer.SetMode(ui::TimerMode::Multiple);
}

void MainWindow::Event_Close() {
  WriteFaultLog("System shutdown");
  if (exchange.SerialPortOpen) {
    platform_.port.Close();
    exchange.SerialPortOpen = false;
  }
  SaveSettingChanges();
  WritePendingRows();
}

// Rows still waiting for a unit's file get one more try before the program
// ends, so the last reading is not lost at quit.
void MainWindow::WritePendingRows() {
  for (int64_t unit = 0; unit <= kLastUnitRow; ++unit) {
    std::string& pending = dataFiles.WriteBuffer[static_cast<size_t>(unit)];
    if (pending.empty()) continue;
    const std::string error = AppendPendingRows(unit);
    if (error.empty()) {
      pending.clear();
    } else {
      // A failed unit keeps its rows buffered and is logged with its unit number, with the error
      // also sent to the banner.
      WriteFaultLog("M" + std::to_string(unit) + ": " + error);
      cycle.ErrorTextNext = error;
    }
  }
}

}  // namespace krv
