#include "app/main_window.h"
#include "app/prefs/data_kind_squares.h"

namespace krv {

// A click toggles the square; the squares the monitors are asked by also
// renew the uplink-delay estimate. The choice reaches the monitors and the
// files at the next reading.
bool MainWindow::DataKindSquare_MouseDown(ui::RoundRectangle& square, int, int) {
  square.SetFillColor(square.FillColor() != prefs::kSquareOff ? prefs::kSquareOff : prefs::kSquareOn);
  if (!prefs::StoredOnly(square.Name())) ShowUplinkDelay();
  schedule.SaveChanges = true;
  return false;
}

}  // namespace krv
