#include "app/prefs/data_kind_squares.h"

#include <algorithm>
#include <string>

#include "app/main_window.h"
#include "ui/controls.h"

namespace krv {

namespace {

const prefs::KindSquare& KindSquareNamed(const std::string& name) {
  const auto found = std::find_if(prefs::kKindSquares.begin(), prefs::kKindSquares.end(),
                                  [&](const prefs::KindSquare& square) { return square.name == name; });
  if (found == prefs::kKindSquares.end()) throw ui::ControlLookupError(name + " is no data-kind square");
  return *found;
}

}  // namespace

// A square whose state does not change keeps its fill, whatever shade of on it has.
void MainWindow::ShowDataKinds() {
  for (const prefs::KindSquare& square : prefs::kKindSquares) {
    ui::RoundRectangle& shape = Get<ui::RoundRectangle>(square.name);
    const bool on = settings.DataKinds.*square.kind;
    if ((shape.FillColor() != prefs::kSquareOff) != on) shape.SetFillColor(on ? prefs::kSquareOn : prefs::kSquareOff);
  }
}

// A click turns the square's data kind on or off; the kinds the monitors are
// asked by also renew the uplink-delay estimate. The choice reaches the
// monitors and the files at the next reading.
bool MainWindow::DataKindSquare_MouseDown(ui::RoundRectangle& square, int, int) {
  const prefs::KindSquare& kind = KindSquareNamed(square.Name());
  bool& on = settings.DataKinds.*kind.kind;
  on = !on;
  ShowDataKinds();
  if (!prefs::StoredOnly(kind)) ShowUplinkDelay();
  schedule.SaveChanges = true;
  return false;
}

}  // namespace krv
