#include <algorithm>
#include <string>

#include "app/main_window.h"
#include "app/screens/channel_grid.h"

namespace krv {

namespace {
constexpr size_t kLastMonitor = 120;
}  // namespace

// The running totals of the monitor shown, in place of its data; the status
// row keeps what the data view last drew.
void MainWindow::ShowTotalsView() {
  SetBoxColor(1, 0);
  int64_t next = ShowMonitorRow(display.MonSingle, "T", "T", 1);
  while (next <= screens::kGridRows) next = ShowMonitorRowBlank(next);
  const auto monitor = static_cast<size_t>(display.MonSingle);
  Get<ui::Label>("TotalsLabel")
      .SetText("R " + std::to_string(totals.TotalBins) + "  ST " + std::to_string(totals.TotalStatus[monitor]) + "  LS " +
               std::to_string(totals.TotalLightSensor[monitor]));
}

// Column 0 (the layout of the last reading) and the light controller's totals stay.
void MainWindow::TotalsReset() {
  for (size_t m = 1; m <= kLastMonitor; ++m) {
    std::fill(totals.TotalCounts[m].begin() + 1, totals.TotalCounts[m].end(), 0);
    totals.TotalStatus[m] = 0;
    totals.TotalLightSensor[m] = 0;
  }
  totals.TotalBins = 0;
}

bool MainWindow::TotalsLabel_MouseDown(ui::Label& label, int, int) {
  if (Ui().GetDesktop().ShiftKeyDown()) {
    label.SetText("Reset");
    TotalsReset();
  }
  return false;
}

}  // namespace krv
