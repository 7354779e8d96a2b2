#include "protocol/time/countdown.h"
#include "app/screens/label_text.h"
#include "app/main_window.h"

namespace krv {

void MainWindow::ShowTime2Go() {
  Get<ui::Label>("Time2GoTestText").SetText(std::to_string(cycle.Time2Go));
  if (schedule.CollectingData) {
    WriteLabelText(Get<ui::Label>("Time2GoLabel"), "Reading Data ...");
    Get<ui::Label>("Time2GoNumber").SetText("");
    Get<ui::Label>("Time2GoUnit").SetText("");
    cycle.ExactHold = kCountdownExact;
    cycle.Time2Go = 1;
    return;
  }
  const CountdownStep step = Countdown(cycle.Time2Go, cycle.ExactHold);
  cycle.ExactHold = step.exactHold;
  if (!step.texts) return;
  WriteLabelText(Get<ui::Label>("Time2GoLabel"), step.texts->label);
  WriteLabelText(Get<ui::Label>("Time2GoNumber"), step.texts->number);
  WriteLabelText(Get<ui::Label>("Time2GoUnit"), step.texts->unit);
}

}  // namespace krv
