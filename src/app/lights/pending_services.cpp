// Least bodies of the light control's services the timer and the Open handler
// call, until the light control builds them.
#include "app/main_window.h"

namespace krv {

void MainWindow::ShowTime(int64_t, int64_t, int64_t) {}

void MainWindow::ChangeTime(int64_t, bool) {}

void MainWindow::ChangeIntensityText(int64_t, bool) {}

void MainWindow::GenerateTemp(int64_t, int64_t) {}

}  // namespace krv
