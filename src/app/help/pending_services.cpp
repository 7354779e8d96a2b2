// Least body of the help viewer's service the help label calls, until the help
// viewer builds its window.
#include "app/main_window.h"

namespace krv {

void MainWindow::ShowHelpWindow() {}

}  // namespace krv
