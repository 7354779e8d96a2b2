#include "app/main_window.h"
#include "ui/controls.h"

namespace krv {

namespace {
constexpr int64_t kLightsPage = 2;
// The length of the unlock word; which keys are typed does not matter.
constexpr int64_t kUnlockLength = 5;
constexpr const char* kReturn = "\r";
}  // namespace

bool MainWindow::Event_KeyDown(const std::string& key) {
  if (cycle.KeyNext.empty()) cycle.KeyNext = key;
  return true;
}

// Five keys other than Return, typed while the lights page shows (over any
// number of visits), then Return switch test mode on for the rest of the run.
void MainWindow::ProcessKey() {
  if (display.TabSelect != kLightsPage || cycle.TestMode.On()) return;
  if (cycle.KeyNext != kReturn) {
    cycle.TestMode.CountKey();
    return;
  }
  if (cycle.TestMode.KeysTyped() != kUnlockLength) {
    cycle.TestMode.ForgetKeys();
    return;
  }
  cycle.TestMode.SwitchOn();
  controls.TempCon.SetVisible(true);
  controls.TempSet.SetVisible(true);
}

}  // namespace krv
