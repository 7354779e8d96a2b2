#include <vector>

#include "app/main_window.h"
#include "ui/event_hooks.h"

namespace krv {

// A design that cannot be built, or lacks a control the code uses, is logged as
// an unhandled exception and the failure propagates: there is no window to run.
FrameControls MainWindow::CreateControls(const std::vector<const DesignGroup*>& design) {
  try {
    std::vector<ui::DesignRecord> records;
    std::vector<WindowHook> hooks;
    for (const DesignGroup* group : design) {
      records.insert(records.end(), group->records.begin(), group->records.end());
      hooks.insert(hooks.end(), group->hooks.begin(), group->hooks.end());
    }
    ui::CreateControls<MainWindow>(ui_, *this, records, hooks);
    return FindFrameControls(ui_);
  } catch (...) {
    UnhandledException(ui::CurrentExceptionClassName());
    throw;
  }
}

void MainWindow::UnhandledException(const std::string& className) {
  WriteFaultLog("Unhandled Exception");
  if (!className.empty()) WriteFaultLog(className);
}

}  // namespace krv
