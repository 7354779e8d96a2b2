#include <vector>

#include "app/main_window.h"
#include "app/screens/window_design.h"
#include "ui/event_hooks.h"

namespace krv {

FrameControls MainWindow::CreateControls() {
  std::vector<ui::DesignRecord> records;
  std::vector<WindowHook> hooks;
  for (const DesignGroup* group : MainWindowDesign()) {
    records.insert(records.end(), group->records.begin(), group->records.end());
    hooks.insert(hooks.end(), group->hooks.begin(), group->hooks.end());
  }
  ui::CreateControls<MainWindow>(ui_, *this, records, hooks);
  return FindFrameControls(ui_);
}

void MainWindow::UnhandledException(const std::string& className) {
  WriteFaultLog("Unhandled Exception");
  if (!className.empty()) WriteFaultLog(className);
}

}  // namespace krv
