#include "protocol/lights/matrix_cell.h"

#include "app/main_window.h"
#include "ui/controls.h"

namespace krv {

// A cell shows its stored use of the pulse on the outlet, and stores a value
// out of range as the one it shows.
void MainWindow::ChannelCheckBoxT_Paint(ui::Canvas& cell, ui::Graphics& g, const std::vector<ui::Rect>&) {
  const lights::MatrixCell at = lights::CellOfIndex(cell.Index());
  int64_t& value = settings.ChannelCheck[at.outlet][at.pulse];
  value = lights::ShownCellValue(value);
  lights::PaintMatrixCell(g, value);
}

// A click cycles the cell; the outlets it changes are recomputed for the
// display refresh, and the schedule is saved at the next reading.
bool MainWindow::ChannelCheckBoxT_MouseDown(ui::Canvas& cell, int, int) {
  const lights::MatrixCell at = lights::CellOfIndex(cell.Index());
  const lights::MatrixClick click = lights::ClickCell(settings.ChannelCheck, at, settings.RampRapidSelect);
  settings.ChannelCheck = click.channelCheck;
  for (const size_t outlet : click.clearedOutlets) {
    Get<ui::Canvas>("ChannelCheckBoxT", static_cast<int>(outlet) + 1).Invalidate();
    ShowHideLights(static_cast<int64_t>(outlet));
  }
  ShowHideLights(static_cast<int64_t>(at.outlet));
  cell.Invalidate();
  schedule.SaveChanges = true;
  return false;
}

}  // namespace krv
