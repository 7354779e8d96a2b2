/*
 * Sets up the window's state when it opens and saves it when it closes. App_Open asks the platform
 * to keep the system awake. OpenWindow hands Event_Open to ui_.Dispatch. Event_Open clears the
 * error banner, fills the constant tables, seeds the random generator, and sets the title and data
 * folder. It then clones the light and monitor controls, sets defaults and runs the settings file
 * call, and resets the schedule and display selections. The timer starts last. Event_Close closes
 * the port, saves settings and makes one final attempt to write pending rows.
 */
#include "app/main_window.h"
#include "lights/random_generator.h"
#include "ui/controls.h"

namespace krv {

namespace {

constexpr const char* kProgramName = "KRVSystem3";
constexpr const char* kDataFolderName = "KRVSystem3Data";
constexpr int64_t kTimerPeriodMs = 50;

constexpr int64_t kDefaultInterval = 1800;
constexpr int64_t kOneDay = 86400;
constexpr int64_t kTwelveHoursDs = 432000;
constexpr int64_t kDefaultSigma = 10;
constexpr int64_t kOutlets = 6;
constexpr int64_t kLastUnitRow = 125;
constexpr int kPlotPictureWidth = 2000;
constexpr int kPlotPictureHeight = 1500;

}  // namespace

void MainWindow::App_Open() {
  const std::optional<int> exitCode = platform::DisableAppSleep(platform_.shell);
  // No exit code, or an exit code of zero, logs nothing; any other code is written to the fault
  // log.
  if (exitCode && *exitCode != 0) WriteFaultLog("Sleep Disable error: " + std::to_string(*exitCode));
}

bool MainWindow::OpenWindow() {
  return ui_.Dispatch([this] { Event_Open(); });
}

void MainWindow::Event_Open() {
  ErrorTextNext.clear();
  Get<ui::Label>("ErrorBanner").SetText(ErrorTextNext);
  Get<ui::Label>("ErrorBanner").SetVisible(true);

  Htab = "\t";
  CRLF = "\r\n";
  // BitMask[i] holds bit i alone: entry 0 is 1, entry 5 is 32, and so on up to bit 31.
  for (size_t i = 0; i < BitMask.size(); ++i) BitMask[i] = int64_t{1} << i;

  Ran3init(platform_.clock.Ticks());
  LastRandomGaussian = 0;
  LastRandomUniform = 0;
  MyLastRandom.fill(0);

  const platform::AppFolder& folder = platform_.appFolder;
  // With no folder path the title is the program name alone; otherwise the folder's name follows
  // after four spaces.
  const std::string title = folder.path.empty() ? kProgramName : std::string(kProgramName) + "    " + folder.Name();
  ui_.SetTitle(title);
  WriteFaultLog("Startup " + title);

  // With no folder, DataFolder stays empty, and AppendPendingRows then reports every write with
  // the same "Unable to access data folder" text.
  if (folder.path.empty()) {
    DataFolder.reset();
    ErrorTextNext = "Unable to access data folder";
    WriteFaultLog("Startup: Unable to access data folder");
  } else {
    DataFolder = folder.path / kDataFolderName;
  }

  CreateLightScreen();
  CreateMonitorScreen();

  // These defaults for the range, interval, taps and pulse timing are set before the settings file
  // call and the timing check that follow.
  MonitorMin = 1;
  MonitorMax = 1;
  UpdateInt = kDefaultInterval;
  CommPort.clear();
  TapCount = 0;
  TapInterval = kDefaultInterval;
  ReadingTime = GetTime();
  OnTime.fill(OnTimeDefault);
  Period.fill(kOneDay);
  Duration.fill(kTwelveHoursDs);
  RandomPer.fill(0);
  RandomSigma = kDefaultSigma;

  ReadWriteSettingFile(false);
  ValidateLightTiming();
  ShowPulseTimes();
  // LightMask is cleared before ShowHideLights runs once for each outlet, 0 to 5.
  LightMask = 0;
  for (int64_t outlet = 0; outlet < kOutlets; ++outlet) ShowHideLights(outlet);

  PlotPicture = std::make_shared<ui::Picture>(kPlotPictureWidth, kPlotPictureHeight);

  ReadingIndex = 0;
  CollectingData = false;
  LastBinStart = 0;
  // Reading starts at the low end of the monitor range, which the settings call above may have
  // changed.
  MonitorRead = MonitorMin;
  ExactHold = -1;
  FaultLogCount = 0;  // the start-up entries do not count toward the cap
  QuitTimer = 0;
  OntimeChange = false;
  TransmitLights = false;
  TapNow = 0;
  Get<ui::Label>("TapNowLabel").SetText("Tap Now: #1");
  SaveChanges = false;
  TestMode = 0;
  TicksEntry = platform_.clock.Ticks();

  // TotalsReset clears monitors 1 to 120. The loop then empties pending text and status for rows 0
  // to 125 only; the reading copies at row 128 and up are not reset here.
  TotalsReset();
  for (int64_t unit = 0; unit <= kLastUnitRow; ++unit) {
    WriteBuffer[unit].clear();
    MonitorStatus[unit] = 0;
  }

  // Each current selection starts equal to its next value, so the first tick's refresh sees no
  // change request: tab 0, all monitors, file data, and the first monitor in range.
  TabSelect = 0;
  TabSelectNext = 0;
  LiveData = false;
  LiveDataNext = false;
  AllFlag = true;
  AllFlagNext = true;
  MonSingle = MonitorMin;
  MonSingleNext = MonitorMin;
  Get<ui::Label>("MonitorDataLabel").SetText("Monitor " + std::to_string(MonSingle));

  SerialPortChange = true;
  StartupFlag = true;
  ShowDataType.clear();
  ShowDataTypeNext.clear();
  State = "CheckStatus";

  // Last: no tick may see a half-made state.
  Get<ui::Timer>("MainTimer").SetPeriod(kTimerPeriodMs);
  Get<ui::Timer>("MainTimer").SetMode(ui::TimerMode::Multiple);
}

void MainWindow::Event_Close() {
  WriteFaultLog("System shutdown");
  // The port is closed and marked closed before settings are saved and pending rows are written.
  if (SerialPortOpen) {
    platform_.port.Close();
    SerialPortOpen = false;
  }
  SaveSettingChanges();
  WritePendingRows();
}

// Rows still waiting for a unit's file get one more try before the program
// ends, so the last reading is not lost at quit.
void MainWindow::WritePendingRows() {
  for (int64_t unit = 0; unit <= kLastUnitRow; ++unit) {
    std::string& pending = WriteBuffer[static_cast<size_t>(unit)];
    // Units with nothing pending are skipped. A failed unit keeps its text, and its error becomes
    // the banner text, so when several units fail, the last one's error is shown.
    if (pending.empty()) continue;
    const std::string error = AppendPendingRows(unit);
    if (error.empty()) {
      pending.clear();
    } else {
      WriteFaultLog("M" + std::to_string(unit) + ": " + error);
      ErrorTextNext = error;
    }
  }
}

}  // namespace krv
