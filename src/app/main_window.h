#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/cycle/cycle_state.h"
#include "app/datafiles/data_files_state.h"
#include "app/lights/lights_state.h"
#include "app/help/help_window.h"
#include "app/link/exchange_state.h"
#include "app/platform_services.h"
#include "app/screens/display_selection.h"
#include "app/screens/frame_controls.h"
#include "app/screens/monitor_screen_controls.h"
#include "app/screens/plot_window.h"
#include "app/screens/window_design.h"
#include "protocol/datafiles/running_totals.h"
#include "protocol/lights/outlets_left_on.h"
#include "protocol/lights/pulse_generation.h"
#include "protocol/lights/time_fields.h"
#include "protocol/link/addresses.h"
#include "protocol/link/data_rows.h"
#include "protocol/settings/settings.h"
#include "ui/window.h"

namespace krv {

struct TimerTick;
namespace prefs {
struct StartAnchors;
}  // namespace prefs

// The one main window: the program's state in groups named by what uses them,
// and every operation on it. Each area defines its methods in its own folder.
class MainWindow {
  PlatformServices platform_;
  ui::Window ui_;

 public:
  // Builds the controls of the design (the main window's own unless a test gives
  // another). A design that cannot be built is logged as an unhandled exception
  // and the failure propagates: there is no window to run.
  explicit MainWindow(PlatformServices platform, const std::vector<const DesignGroup*>& design = MainWindowDesign());
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  PlatformServices& Platform() { return platform_; }

  // ---- The state, its members named as the window's properties
  CycleState cycle;                 // acquisition machine, tick and interface timing
  ScheduleState schedule;           // reading schedule, unit being read, taps
  settings::Settings settings;      // what the settings file keeps
  ExchangeState exchange;           // serial port and bus exchange
  DataRows rows;                    // decoded replies, live and reading copies
  datafiles::RunningTotals totals;  // running totals by monitor
  DataFilesState dataFiles;         // data folder and rows not written yet
  DisplaySelection display;         // what the data page shows, and the requests
  LightsState lights;               // outlets in use, light requests, pulse anchors
  MonitorScreenControls monitorScreen;
  LightsPageControls lightsPage;
  // The controls of the window's design used often, found once at construction
  // (last: a design that fails is logged through the state above).
  const FrameControls controls;

  // Time base (cycle/time_base.cpp)
  int64_t GetTime();
  void ShowReadingInfo();

  // Fault log (cycle/fault_log.cpp)
  void WriteFaultLog(const std::string& message);

  // Window and control model (window_controls.cpp; the design tables in screens/)
  ui::Window& Ui() { return ui_; }
  // The control of that name (and array index), of kind K; throws
  // ui::ControlLookupError when there is none of that kind.
  template <class K>
  K& Get(std::string_view name, int index = ui::kNoIndex) {
    return ui_.Get<K>(name, index);
  }
  // A new clone of the array's template, with the next free index (the first is 1).
  template <class K>
  K& Clone(std::string_view arrayName) {
    return ui_.Clone<K>(arrayName);
  }
  // The application's unhandled-exception event: every event and timer tick runs
  // through ui::Window::Dispatch, which calls this and lets the program go on.
  void UnhandledException(const std::string& className);

  // ---- Acquisition cycle: start-up, state machine, scheduler, tick epilogue (app/)

  // Start-up and shutdown (cycle/startup.cpp)
  void App_Open();
  // Runs the Open handler as an event; an exception that escapes it is logged
  // and gives false: the program then quits, since its timer never started.
  bool OpenWindow();
  void Event_Open();
  void Event_Close();
  // Quit confirmed or a stop from the system (cycle/closing.cpp): outlets that
  // may be on and are no longer in use are switched off, then the program
  // quits, and Close runs as the application ends.
  void RequestClose();

  // The 50 ms timer and its states (cycle/timer_action.cpp, cycle/check_status.cpp,
  // cycle/unit_polling.cpp)
  void MainTimer_Action();
  void tsCheckStatus(TimerTick& tick);
  void tsMonLoop(TimerTick& tick);
  void tsSaveData(TimerTick& tick);

  // End of every tick (cycle/tick_epilogue.cpp, cycle/countdown_display.cpp)
  void TickEpilogue(const TimerTick& tick);
  void ShowTime2Go();

  // Port search (link/port_reset.cpp): the heading asks for a search, a row
  // chooses its port and asks for one.
  void tsPortReset();
  bool PortText_MouseDown(ui::Label& label, int x, int y);
  bool PortList_MouseDown(ui::Label& row, int x, int y);

  // Key entry and test mode (cycle/key_entry.cpp): the key handler only stores
  // the key; the tick's epilogue applies it.
  bool Event_KeyDown(const std::string& key);
  void ProcessKey();

  // ---- Monitor link (link/)
  // Sends one request frame (address byte, command and arguments) and hands the
  // exchange to the receiver: State becomes "WaitforData". `expected` is unused.
  void KRVxmt(const std::string& address, const std::string& body, int64_t expected = 0);
  void GoTap();
  // Once per timer tick while State is "WaitforData".
  void tsWaitforData();
  // Turns the data-kind squares into SaveCommandString and the block mask, and
  // broadcasts the mask when it is not 0 (true: an exchange is under way).
  bool GoMonitorControl();
  // Writes the reply time of the chosen data kinds to the preferences page.
  void ShowUplinkDelay();
  // High-speed dump and its plot window (link/hs_dump.cpp, screens/dump_plot.cpp). The receiver hands
  // over to the speed switch after a good echo of the dump command, and to the
  // dump step whenever bytes arrive after it.
  void HSDumpSpeedSwitch();
  void HSDumpStep();
  // Shows the plot window, made on first use.
  void ShowPlotWindow();
  // The plot window; nullptr before its first use.
  PlotWindow* PlotWindowInstance() { return plotWindow_.get(); }

  // ---- Monitor data files (datafiles/)
  // Stores a unit's reply of the reading: totals, rows, pending text, file.
  void SaveMonitorData(const DecodedReply& reply);
  // Appends the unit's pending rows to its file; the error text, or empty.
  std::string AppendPendingRows(int64_t unit);

  // ---- Main window screens (screens/)
  // Applies the requested selections and redraws, last in every tick
  // (app/screens/display_refresh.cpp).
  void RefreshDisplay(bool refreshSingle);

  // Data screen (screens/data_screen.cpp): shows or hides the single-monitor
  // view and rebuilds its data-kind labels from the Acquire squares.
  void ShowDataScreen(bool show);
  void SetShowDataType();
  bool ShowDataTypeLabel_MouseDown(ui::Label& label, int x, int y);

  // Channel grid (screens/monitor_data.cpp). ShowMonitorRow draws one section
  // of a data row from grid row `first` on and returns the next free grid row.
  void ShowMonitorData(int64_t status);
  int64_t ShowMonitorRow(int64_t row, std::string_view kind, std::string_view tag, int64_t first);
  int64_t ShowMonitorRowBlank(int64_t gridRow);
  bool PopupArrowLR_MouseDown(ui::PopupArrow& arrow, int x, int y);

  // Totals view of test mode (screens/totals_view.cpp)
  void ShowTotalsView();
  void TotalsReset();
  bool TotalsLabel_MouseDown(ui::Label& label, int x, int y);

  // Selection labels (app/screens/selection_labels.cpp): each click only writes
  // the ...Next requests.
  bool PrefsLabel_MouseDown(ui::Label& label, int x, int y);
  bool LightsLabel_MouseDown(ui::Label& label, int x, int y);
  bool MonitorStatusLabel_MouseDown(ui::Label& label, int x, int y);
  bool LiveText_MouseDown(ui::Label& label, int x, int y);
  bool FileText_MouseDown(ui::Label& label, int x, int y);
  bool MonitorDataLabel_MouseDown(ui::Label& label, int x, int y);
  void MonitorDataLabel_MouseUp(ui::Label& label, int x, int y);
  bool HelpLabel_MouseDown(ui::Label& label, int x, int y);
  void HelpLabel_Open(ui::Label& label);
  // Marks "Current Data" (live) or "Latest Reading" black and the other grey.
  void SetLiveFile(bool live);

  // Frame handlers (screens/frame_handlers.cpp)
  bool QuitText_MouseDown(ui::Label& label, int x, int y);
  bool QuitAgainText_MouseDown(ui::Label& label, int x, int y);
  void VersionText_Open(ui::Label& label);
  bool VersionText_MouseDown(ui::Label& label, int x, int y);
  bool Time2GoTestText_MouseDown(ui::Label& label, int x, int y);
  bool MaxTicksText_MouseDown(ui::Label& label, int x, int y);
  void ChannelSelectMenu_Open(ui::PopupMenu& menu);

  // Data page clones (screens/monitor_screen.cpp): once, from the Open handler.
  void CreateMonitorScreen();

  // Status screen (screens/status_screen.cpp)
  // Colours status box 1..120 for the status code, writing only on a change.
  void SetBoxColor(int64_t box, int64_t status);
  void ShowStatusScreen(bool show);

  // ---- Preferences (prefs/)

  // Settings file (prefs/settings_file.cpp): writes it (true) or reads it (false).
  void ReadWriteSettingFile(bool write);
  // The data-kind squares show the data kinds chosen (prefs/data_kind_squares.cpp).
  void ShowDataKinds();
  // Today's anchors of the pulse starts, as the settings take them (set by GetTime).
  prefs::StartAnchors PulseAnchors() const;
  void ChangeMonSingle(bool up, bool stepIt);

  // Preferences page (app/prefs/): each handler writes its own label at once;
  // bringing the page up writes them all.
  void ShowPrefScreen(bool show);
  void ShowUpdateInt();
  void ShowTapInterval();
  bool MonRangeText_MouseDown(ui::Label& label, int x, int y);
  void MonRangeText_MouseUp(ui::Label& label, int x, int y);
  void ChangeMonRange(bool minSide, bool up);
  bool UpdIntText_MouseDown(ui::Label& label, int x, int y);
  bool TapCountLabel_MouseDown(ui::Label& label, int x, int y);
  bool TapIntLabel_MouseDown(ui::Label& label, int x, int y);
  bool TapNowLabel_MouseDown(ui::Label& label, int x, int y);
  // The one handler of the twelve data-kind squares.
  bool DataKindSquare_MouseDown(ui::RoundRectangle& square, int x, int y);

  // ---- Lights and environment control (lights/)

  // Light schedule (lights/light_timing.cpp)
  void ValidateLightTiming();
  void ShowHideLights(int64_t outlet);
  void SetLightStatus(int64_t status, int64_t bits);
  void GenerateLights();
  lights::LightsPlan PlanTheInterval(int64_t lightMask, lights::RandomGen& random) const;
  void tsTransmitLights();
  // Read the light controller first at every polling pass (an outlet in use,
  // or one still to be switched off).
  bool LightControllerDue() const;
  // A reading reads it also while the run does not know what it has on.
  bool ReadingReadsLightController() const;
  // What a status exchange with the controller tells of its outlets.
  void TakeOutletStatus(const DecodedReply& reply);

  // Lights page (lights/light_screen.cpp): clones the pulse rows and outlet boxes.
  void CreateLightScreen();

  // Lights page display (app/lights/lights_page_display.cpp): the page shown
  // (true) or left (false); the four times of every pulse row; one value's
  // time fields from its first column (0, 4, 8, 11), writing changed texts only;
  // the squares, headings and fields of the intensity option.
  void ShowLightScreen(bool show);
  void ShowPulseTimes();
  void ShowTime(int64_t value, int64_t column, int64_t row);
  void ShowHidePXDSettings();

  // Lights page editing (app/lights/lights_page_editing.cpp): one step of a time
  // field (index 1..120) or of an intensity or rapid field (MouseGo code
  // 141..150), at the press and at every repeat of the timer.
  bool TimeT_MouseDown(ui::Label& label, int x, int y);
  void TimeT_MouseUp(ui::Label& label, int x, int y);
  void ChangeTime(int64_t index, bool up);
  bool RanPerT_MouseDown(ui::Label& label, int x, int y);
  bool SigmaText_MouseDown(ui::Label& label, int x, int y);
  bool RampSelectBox_MouseDown(ui::RoundRectangle& box, int x, int y);
  bool RapidSelectBox_MouseDown(ui::RoundRectangle& box, int x, int y);
  bool IntensityLabelT_MouseDown(ui::Label& label, int x, int y);
  void IntensityLabelT_MouseUp(ui::Label& label, int x, int y);
  void ChangeIntensityText(int64_t code, bool up);

  // Temperature regulation in test mode (app/lights/temperature_control.cpp):
  // once per reading, before the pulse generation.
  bool TempCon_MouseDown(ui::Label& label, int x, int y);
  bool TempSet_MouseDown(ui::Label& label, int x, int y);
  void GenerateTemp(int64_t temperature, int64_t monitor);

  // Pulse-by-outlet matrix (lights/matrix_cells.cpp)
  void ChannelCheckBoxT_Paint(ui::Canvas& cell, ui::Graphics& g, const std::vector<ui::Rect>& areas);
  bool ChannelCheckBoxT_MouseDown(ui::Canvas& cell, int x, int y);

  // ---- Help viewer (app/help/)
  // Shows the one help window: made on first use, made again as new after the
  // user closed it, else brought to the front as it is.
  void ShowHelpWindow();
  // The help window; nullptr before its first use.
  HelpWindow* HelpWindowInstance() { return helpWindow_.get(); }

 private:
  FrameControls CreateControls(const std::vector<const DesignGroup*>& design);
  void TickPrologue(TimerTick& tick);
  void RunState(TimerTick& tick);
  void TraceState();
  void StartReadingWhenDue(TimerTick& tick);
  void ScheduleTaps();
  void ServeOneRequest(TimerTick& tick);
  void StatusBlink();
  void MoveToNextUnit(TimerTick& tick);
  void SaveSettingChanges();
  void WritePendingRows();
  void ShowErrorBanner();
  void RepeatHeldStep();
  void LinkFailure(int64_t row);
  void CloseStep();
  void SendAtClose(const std::string& body, CycleState::CloseExchange exchangeKind);
  void EndCloseExchange();
  bool StatusDueAtClose() const;
  std::vector<lights::SwitchOffFrame> CloseFrames() const;
  bool PortOpenForClose();
  void QuitProgram();
  void KeepReply(DecodedReply reply);
  PlotWindow& UsePlotWindow();
  void PlotDumpSamples();
  std::array<int64_t, 8>& PulseTimes(lights::TimeValue value);
  void ToggleIntensityOption(std::string_view word);

  std::unique_ptr<PlotWindow> plotWindow_;
  std::unique_ptr<HelpWindow> helpWindow_;
};

}  // namespace krv
