#include "app/main_window.h"
#include "ui/controls.h"

namespace krv {

namespace {
constexpr int64_t kLightsPage = 2;
// The length of the unlock word; which keys are typed does not matter.
constexpr int64_t kUnlockLength = 5;
constexpr int64_t kTestModeOn = -1;
constexpr const char* kReturn = "\r";
}  // namespace

bool MainWindow::Event_KeyDown(const std::string& key) {
  if (cycle.KeyNext.empty()) cycle.KeyNext = key;
  return true;
}

// Five keys other than Return, typed while the lights page shows (over any
// number of visits), then Return switch test mode on for the rest of the run.
void MainWindow::ProcessKey() {
  if (display.TabSelect != kLightsPage || cycle.TestMode < 0) return;
  if (cycle.KeyNext != kReturn) {
    ++cycle.TestMode;
    return;
  }
  if (cycle.TestMode != kUnlockLength) {
    cycle.TestMode = 0;
    return;
  }
  cycle.TestMode = kTestModeOn;
  Get<ui::Label>("TempCon").SetVisible(true);
  Get<ui::Label>("TempSet").SetVisible(true);
}

}  // namespace krv
