// Least bodies of the preferences' services the held-label repeat and the
// display refresh call, until the preferences build them.
#include "app/main_window.h"
#include "app/screens/status_colors.h"
#include "ui/controls.h"

namespace krv {

void MainWindow::ChangeMonRange(bool, bool) {}

void MainWindow::ShowPrefScreen(bool show) {
  Get<ui::Label>("PrefsLabel").SetTextColor(show ? screens::kBlack : screens::kGrey);
  if (show) ShowUplinkDelay();
}

}  // namespace krv
