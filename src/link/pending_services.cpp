// Least bodies of the link's services the timer calls, until the link builds them.
#include "app/main_window.h"

namespace krv {

void MainWindow::ShowPlotWindow() {}

}  // namespace krv
