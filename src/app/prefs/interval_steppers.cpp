#include <span>

#include "app/main_window.h"
#include "protocol/settings/page_steps.h"
#include "protocol/settings/step_lists.h"

namespace krv {

namespace {

// One step along the list, kept for saving when it changes the interval. An
// interval that is not in the list is logged and stepped from the longest.
void StepInterval(MainWindow& w, std::span<const int64_t> list, int64_t& interval, bool up, const char* notListed) {
  const prefs::ListStep step = prefs::StepInList(list, interval, up);
  if (!step.listed) w.WriteFaultLog(notListed);
  if (step.value == interval) return;
  interval = step.value;
  w.schedule.SaveChanges = true;
}

}  // namespace

bool MainWindow::UpdIntText_MouseDown(ui::Label& label, int, int y) {
  StepInterval(*this, prefs::kReadingIntervals, settings.UpdateInt, prefs::UpperHalf(y, label.Height()), "Update Interval");
  ShowUpdateInt();
  return false;
}

// The settings file takes any tap interval from 1 to 60 minutes, so one that
// is not in the list can come from there.
bool MainWindow::TapIntLabel_MouseDown(ui::Label& label, int, int y) {
  StepInterval(*this, prefs::kTapIntervals, settings.TapInterval, prefs::UpperHalf(y, label.Height()), "Tap Interval List");
  ShowTapInterval();
  return false;
}

}  // namespace krv
