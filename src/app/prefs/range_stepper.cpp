#include "app/cycle/held_step.h"
#include "app/main_window.h"
#include "protocol/settings/page_steps.h"
#include "protocol/settings/page_texts.h"

namespace krv {

// The left half steps the first monitor, the right half the last; the upper
// half counts up. The halves are exact (x 0..49 of 100 is the left half). The
// press steps at once and the timer repeats the step while it is held.
bool MainWindow::MonRangeText_MouseDown(ui::Label& label, int x, int y) {
  const bool up = 2 * y < label.Height();
  const bool firstSide = 2 * x < label.Width();
  cycle.MouseGo = firstSide ? mouse_go::kRangeMin : mouse_go::kRangeMax;
  cycle.MouseGoUp = up;
  ChangeMonRange(firstSide, up);
  return true;
}

// The new range is kept at the release, whether or not a step changed it.
void MainWindow::MonRangeText_MouseUp(ui::Label&, int, int) {
  cycle.MouseGo = mouse_go::kNone;
  schedule.SaveChanges = true;
}

void MainWindow::ChangeMonRange(bool minSide, bool up) {
  const prefs::MonitorRange range = prefs::StepMonitorRange({settings.MonitorMin, settings.MonitorMax}, minSide, up);
  settings.MonitorMin = range.first;
  settings.MonitorMax = range.last;
  Get<ui::Label>("MonRangeText").SetText(prefs::MonitorRangeText(settings.MonitorMin, settings.MonitorMax));
}

}  // namespace krv
