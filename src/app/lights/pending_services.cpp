// Least bodies of the light control's services the timer, the Open handler and
// the display refresh call, until the light control builds them.
#include "app/main_window.h"
#include "app/screens/status_colors.h"
#include "ui/controls.h"

namespace krv {

void MainWindow::ShowTime(int64_t, int64_t, int64_t) {}

void MainWindow::ChangeTime(int64_t, bool) {}

void MainWindow::ChangeIntensityText(int64_t, bool) {}

void MainWindow::SetLightStatus(int64_t, int64_t) {}

// The lights page's selection label, and the temperature controls shown on the
// page in test mode.
void MainWindow::ShowLightScreen(bool show) {
  Get<ui::Label>("LightsLabel").SetTextColor(show ? screens::kBlack : screens::kGrey);
  const bool temperature = show && cycle.TestMode.On();
  Get<ui::Label>("TempCon").SetVisible(temperature);
  Get<ui::Label>("TempSet").SetVisible(temperature);
}

void MainWindow::GenerateTemp(int64_t, int64_t) {}

void MainWindow::GenerateLights() {}

// Nothing to send yet: the request is served and the machine goes on.
void MainWindow::tsTransmitLights() {
  lights.TransmitLights = false;
  cycle.State = AcquisitionState::CheckStatus;
}

}  // namespace krv
