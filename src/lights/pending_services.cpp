// Least bodies of the light control's services the timer and the Open handler
// call, until the light control builds them.
#include "app/main_window.h"
#include "lights/random_generator.h"

namespace krv {

void Ran3init(int64_t) {}

void MainWindow::SetLightStatus(int64_t, int64_t) {}

void MainWindow::GenerateLights() {}

// Nothing to send yet: the request is served and the machine goes on.
void MainWindow::tsTransmitLights() {
  TransmitLights = false;
  SendRamp = false;
  State = "CheckStatus";
}

}  // namespace krv
