/*
 * Builds the window from the platform services and the design's controls, then routes unhandled
 * exceptions and key presses to the window's own handlers.
 */
#include "app/main_window.h"

namespace krv {

MainWindow::MainWindow(PlatformServices platform, const std::vector<const DesignGroup*>& design)
    : platform_(std::move(platform)), ui_(MainWindowRecord()), controls(CreateControls(design)) {
  ui_.SetUnhandledSlot([this](const std::string& className) { UnhandledException(className); });
  ui_.KeyDown = [this](const std::string& key) { return Event_KeyDown(key); };
}

}  // namespace krv
