#include "protocol/time/countdown.h"
#include "app/screens/label_text.h"
#include "app/main_window.h"

namespace krv {

void MainWindow::ShowTime2Go() {
  Get<ui::Label>("Time2GoTestText").SetText(std::to_string(Time2Go));
  if (CollectingData) {
    WriteLabelText(Get<ui::Label>("Time2GoLabel"), "Reading Data ...");
    Get<ui::Label>("Time2GoNumber").SetText("");
    Get<ui::Label>("Time2GoUnit").SetText("");
    ExactHold = kCountdownExact;
    Time2Go = 1;
    return;
  }
  const CountdownStep step = Countdown(Time2Go, ExactHold);
  ExactHold = step.exactHold;
  if (!step.texts) return;
  WriteLabelText(Get<ui::Label>("Time2GoLabel"), step.texts->label);
  WriteLabelText(Get<ui::Label>("Time2GoNumber"), step.texts->number);
  WriteLabelText(Get<ui::Label>("Time2GoUnit"), step.texts->unit);
}

}  // namespace krv
