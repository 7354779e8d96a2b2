// Least bodies of the screens' services the timer, the Open handler and the
// display refresh call, until the screens build them.
#include <algorithm>

#include "app/main_window.h"
#include "app/screens/selection.h"
#include "ui/controls.h"

namespace krv {

namespace {
constexpr int64_t kCells = 128;
constexpr int64_t kHeaders = 16;
constexpr int64_t kBankArrows = 2;
}  // namespace

void MainWindow::TotalsReset() {
  for (size_t m = 1; m <= 120; ++m) {
    std::fill(totals.TotalCounts[m].begin() + 1, totals.TotalCounts[m].end(), 0);
    totals.TotalStatus[m] = 0;
    totals.TotalLightSensor[m] = 0;
  }
  totals.TotalBins = 0;
}

// Shows or hides the data page's single-monitor controls that exist so far,
// with the selection labels that go with the screen.
void MainWindow::ShowDataScreen(bool show) {
  MarkScreenLabels(*this, "MonitorDataLabel", show);
  if (!show) {
    for (int k = 0; k < kBankArrows; ++k) Get<ui::PopupArrow>("PopupArrowLR", k).SetVisible(false);
  }
  monitorScreen.StatusBox[1]->SetVisible(show);
  monitorScreen.StatusLabel[1]->SetText(show ? "Status" : "1");
  monitorScreen.StatusLabel[1]->SetVisible(show);
  Get<ui::Label>("StatusText").SetVisible(show);
  Get<ui::Label>("StatusColon").SetVisible(show);
  if (!show) {
    Get<ui::Label>("MonitorLightLabel").SetVisible(false);
    Get<ui::RoundRectangle>("MonitorLightBox").SetVisible(false);
  }
  for (int64_t i = 1; i <= kCells; ++i) monitorScreen.ChText[i]->SetVisible(show);
  for (int64_t j = 1; j <= kHeaders; ++j) monitorScreen.ChTextHeader[j]->SetVisible(show);
  const bool test = show && cycle.TestMode.On();
  Get<ui::PopupMenu>("DataSelectMenu").SetVisible(test);
  Get<ui::PopupMenu>("ChannelSelectMenu").SetVisible(test);
  Get<ui::Label>("ChanMinMax").SetVisible(test);
  Get<ui::Label>("TotalsLabel").SetVisible(test);
  SetShowDataType();
  for (const char* line : {"LineDataLeft", "LineDataRight", "LineData1", "LineData2", "LineData3"}) {
    Get<ui::Line>(line).SetVisible(show);
  }
}

void MainWindow::SetShowDataType() {}

void MainWindow::ShowMonitorData(int64_t) {}

int64_t MainWindow::ShowMonitorRow(int64_t, const std::string&, const std::string&, int64_t first) { return first; }

int64_t MainWindow::ShowMonitorRowBlank(int64_t row) { return row + 1; }

}  // namespace krv
