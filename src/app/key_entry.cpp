#include "app/main_window.h"

namespace krv {

// The test-mode unlock is not built yet: a key press changes nothing.
void MainWindow::ProcessKey() {}

}  // namespace krv
