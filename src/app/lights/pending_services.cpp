// Least bodies of the light control's services the timer and the Open handler
// call, until the light control builds them.
#include "app/main_window.h"

namespace krv {

void MainWindow::SetLightStatus(int64_t, int64_t) {}

void MainWindow::GenerateLights() {}

// Nothing to send yet: the request is served and the machine goes on.
void MainWindow::tsTransmitLights() {
  lights.TransmitLights = false;
  cycle.State = AcquisitionState::CheckStatus;
}

}  // namespace krv
