#include "app/main_window.h"

#include "app/screens/window_design.h"

namespace krv {

MainWindow::MainWindow(PlatformServices platform)
    : platform_(std::move(platform)), ui_(MainWindowRecord()), controls(CreateControls()) {
  ui_.SetUnhandledSlot([this](const std::string& className) { UnhandledException(className); });
  ui_.KeyDown = [this](const std::string& key) { return Event_KeyDown(key); };
}

}  // namespace krv
