#include "app/main_window.h"
#include "protocol/lights/outlet_status.h"
#include "ui/controls.h"

namespace krv {

// Colours the six outlet boxes from the light controller's last exchange,
// shown or not; a box is written only when its colour changes.
void MainWindow::SetLightStatus(int64_t status, int64_t bits) {
  const auto colors = lights::OutletBoxColors(status, bits);
  for (size_t k = 0; k < colors.size(); ++k) {
    ui::RoundRectangle* box = lightsPage.LightBox[k + 1];
    if (box != nullptr && box->FillColor() != colors[k]) box->SetFillColor(colors[k]);
  }
}

}  // namespace krv
