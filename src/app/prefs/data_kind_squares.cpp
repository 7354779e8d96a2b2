#include "app/prefs/data_kind_squares.h"

#include "app/main_window.h"
#include "ui/controls.h"

namespace krv {

// A square whose state does not change keeps its fill, whatever shade of on it has.
void MainWindow::ShowDataKinds() {
  for (const prefs::KindSquare& square : prefs::kKindSquares) {
    ui::RoundRectangle& shape = Get<ui::RoundRectangle>(square.name);
    const bool on = settings.DataKinds.*square.kind;
    if ((shape.FillColor() != prefs::kSquareOff) != on) shape.SetFillColor(on ? prefs::kSquareOn : prefs::kSquareOff);
  }
}

}  // namespace krv
