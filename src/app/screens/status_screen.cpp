#include "app/main_window.h"
#include "app/screens/selection.h"
#include "app/screens/status_colors.h"

namespace krv {

namespace {
constexpr int64_t kMonitors = 120;
}  // namespace

void MainWindow::SetBoxColor(int64_t box, int64_t status) {
  const ui::Color colour = screens::StatusColor(status);
  if (box < 1 || box > kMonitors || monitorScreen.StatusBox[box] == nullptr) return;
  ui::RoundRectangle& shape = *monitorScreen.StatusBox[box];
  if (shape.FillColor() != colour) shape.SetFillColor(colour);
}

// Shows the boxes of the configured range with the colours they last took, or
// hides them all; the selection labels follow.
void MainWindow::ShowStatusScreen(bool show) {
  MarkScreenLabels(*this, "MonitorStatusLabel", show);
  for (int64_t i = 1; i <= kMonitors; ++i) {
    const bool inRange = show && i >= settings.MonitorMin && i <= settings.MonitorMax;
    monitorScreen.StatusBox[i]->SetVisible(inRange);
    monitorScreen.StatusLabel[i]->SetVisible(inRange);
  }
}

}  // namespace krv
