// Least bodies of the link's services the timer calls, until the link builds them.
#include "app/main_window.h"

namespace krv {

bool MainWindow::GoMonitorControl() { return false; }

void MainWindow::ShowPlotWindow() {}

}  // namespace krv
