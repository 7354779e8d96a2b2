/*
 * Shows the help window, creating it on first use and calling Restart once it has been closed, so
 * later calls reuse one instance.
 */
#include <memory>

#include "app/help/help_window.h"
#include "app/main_window.h"
#include "app/version.h"

namespace krv {

void MainWindow::ShowHelpWindow() {
  if (!helpWindow_) {
    // The callbacks capture this, and the window lives in helpWindow_, which this MainWindow owns.
    helpWindow_ = std::make_unique<HelpWindow>(HelpSetup{
        .inTestMode = [this] { return cycle.TestMode.On(); },
        .desktop = ui_.GetDesktop(),
        .version = {kVersionMajor, kVersionMinor, kVersionPatch, kVersionNonRelease},
        .unhandled = [this](const std::string& className) { UnhandledException(className); },
    });
  } else if (helpWindow_->Closed()) {
    helpWindow_->Restart();
  }
  ui_.GetDesktop().Show(helpWindow_->Ui());
}

}  // namespace krv
