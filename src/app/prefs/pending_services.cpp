// Least bodies of the preferences' steppers the held-label repeat calls, until
// the preferences build them.
#include "app/main_window.h"

namespace krv {

void MainWindow::ChangeMonRange(bool, bool) {}

void MainWindow::ChangeMonSingle(bool, bool) {}

}  // namespace krv
