/*
 * Updates the countdown to the next reading on each tick. While a reading is collected it shows
 * "Reading Data ...", resets ExactHold and pins Time2Go at 1. Otherwise Countdown decides, and the
 * labels change only when it returns texts.
 */
#include "protocol/time/countdown.h"
#include "app/screens/label_text.h"
#include "app/main_window.h"

namespace krv {

void MainWindow::ShowTime2Go() {
  controls.Time2GoTestText.SetText(std::to_string(cycle.Time2Go));
  if (schedule.CollectingData) {
    WriteLabelText(controls.Time2GoLabel, "Reading Data ...");
    controls.Time2GoNumber.SetText("");
    controls.Time2GoUnit.SetText("");
    cycle.ExactHold = kCountdownExact;
    cycle.Time2Go = 1;
    return;
  }
  const CountdownStep step = Countdown(cycle.Time2Go, cycle.ExactHold);
  cycle.ExactHold = step.exactHold;
  if (!step.texts) return;
  WriteLabelText(controls.Time2GoLabel, step.texts->label);
  WriteLabelText(controls.Time2GoNumber, step.texts->number);
  WriteLabelText(controls.Time2GoUnit, step.texts->unit);
}

}  // namespace krv
