#include "app/main_window.h"

namespace krv {

MainWindow::MainWindow(PlatformServices platform) : platform_(std::move(platform)) {}

}  // namespace krv
