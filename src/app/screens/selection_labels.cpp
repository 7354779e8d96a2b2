#include "app/main_window.h"
#include "app/screens/selection.h"
#include "app/screens/status_colors.h"
#include "app/screens/window_design.h"
#include "ui/controls.h"

namespace krv {

namespace {
constexpr int64_t kMonSingleStep = 135;
// The upper half of the 20-pixel monitor label counts up.
constexpr int kUpperHalf = 10;
}  // namespace

// The navigation labels of the window's top left. Their handlers only write
// requests; the display refresh at the end of the next tick applies them.
const DesignGroup& SelectionLabelsDesign() {
  static const DesignGroup group{
      .records = {},
      .hooks =
          {
              ui::OnMouseDown("PrefsLabel", &MainWindow::PrefsLabel_MouseDown),
              ui::OnMouseDown("LightsLabel", &MainWindow::LightsLabel_MouseDown),
              ui::OnMouseDown("MonitorStatusLabel", &MainWindow::MonitorStatusLabel_MouseDown),
              ui::OnMouseDown("LiveText", &MainWindow::LiveText_MouseDown),
              ui::OnMouseDown("FileText", &MainWindow::FileText_MouseDown),
              ui::OnMouseDown("MonitorDataLabel", &MainWindow::MonitorDataLabel_MouseDown),
              ui::OnMouseUp("MonitorDataLabel", &MainWindow::MonitorDataLabel_MouseUp),
              ui::OnMouseDown("HelpLabel", &MainWindow::HelpLabel_MouseDown),
              ui::OnOpen("HelpLabel", &MainWindow::HelpLabel_Open),
          },
  };
  return group;
}

bool MainWindow::PrefsLabel_MouseDown(ui::Label&, int, int) {
  display.TabSelectNext = kPrefsPage;
  return false;
}

bool MainWindow::LightsLabel_MouseDown(ui::Label&, int, int) {
  display.TabSelectNext = kLightsPage;
  return false;
}

bool MainWindow::MonitorStatusLabel_MouseDown(ui::Label&, int, int) {
  display.TabSelectNext = kDataPage;
  display.AllFlagNext = true;
  return false;
}

// Live data cannot be had while a reading is collected: the click then asks
// for the latest reading.
bool MainWindow::LiveText_MouseDown(ui::Label&, int, int) {
  display.LiveDataNext = !schedule.CollectingData;
  if (display.TabSelect != kDataPage) display.TabSelectNext = kDataPage;
  return false;
}

bool MainWindow::FileText_MouseDown(ui::Label&, int, int) {
  display.LiveDataNext = false;
  if (display.TabSelect != kDataPage) display.TabSelectNext = kDataPage;
  return false;
}

// The first click selects the data screen of the monitor the label names; a
// click while it is shown steps the monitor, and holding repeats the step.
bool MainWindow::MonitorDataLabel_MouseDown(ui::Label&, int, int y) {
  if (schedule.CollectingData) return true;
  if (display.TabSelect != kDataPage || display.AllFlag) {
    display.TabSelectNext = kDataPage;
    display.AllFlagNext = false;
    return true;
  }
  cycle.MouseGoUp = y < kUpperHalf;
  ChangeMonSingle(cycle.MouseGoUp, true);
  cycle.MouseGo = kMonSingleStep;
  return true;
}

void MainWindow::MonitorDataLabel_MouseUp(ui::Label&, int, int) { cycle.MouseGo = 0; }

bool MainWindow::HelpLabel_MouseDown(ui::Label&, int, int) {
  ShowHelpWindow();
  return false;
}

void MainWindow::HelpLabel_Open(ui::Label& label) { label.SetTextColor(screens::kGrey); }

void MainWindow::SetLiveFile(bool live) {
  Get<ui::Label>(live ? "LiveText" : "FileText").SetTextColor(screens::kBlack);
  Get<ui::Label>(live ? "FileText" : "LiveText").SetTextColor(screens::kGrey);
}

void MarkScreenLabels(MainWindow& w, const std::string& screenLabel, bool show) {
  if (show) {
    w.Get<ui::Label>(screenLabel).SetTextColor(screens::kBlack);
    w.Get<ui::Label>(w.display.LiveData ? "LiveText" : "FileText").SetTextColor(screens::kBlack);
    return;
  }
  for (const char* label : {screenLabel.c_str(), "FileText", "LiveText"}) {
    w.Get<ui::Label>(label).SetTextColor(screens::kGrey);
  }
}

}  // namespace krv
