#include "app/main_window.h"
#include "app/screens/label_text.h"
#include "protocol/lights/temperature_regulation.h"
#include "protocol/lights/time_fields.h"
#include "ui/controls.h"

namespace krv {

// The monitor and set point of the regulation live only in their labels' texts;
// neither is stored in the settings file.

bool MainWindow::TempCon_MouseDown(ui::Label& label, int, int y) {
  label.SetText(lights::SteppedTempConText(label.Text(), InUpperHalf(label, y)));
  return false;
}

bool MainWindow::TempSet_MouseDown(ui::Label& label, int, int y) {
  label.SetText(lights::SteppedTempSetText(label.Text(), InUpperHalf(label, y)));
  return false;
}

// Regulation moves the start of a pulse to the reading's bin start without
// OntimeChange, so it shows the pulse's times itself.
void MainWindow::GenerateTemp(int64_t temperature, int64_t monitor) {
  const std::string& setPoint = controls.TempSet.Text();
  const auto changes = lights::RegulateTemperature(temperature, monitor, setPoint, schedule.LastBinStart);
  for (const lights::RegulationChange& change : changes) {
    const auto row = static_cast<int64_t>(change.pulse);
    if (change.onTime) {
      settings.OnTime[change.pulse] = *change.onTime;
      ShowTime(settings.OnTime[change.pulse], lights::FirstColumnOf(lights::TimeValue::OnTime), row);
    }
    settings.Duration[change.pulse] = change.duration;
    ShowTime(settings.Duration[change.pulse], lights::FirstColumnOf(lights::TimeValue::Duration), row);
  }
}

}  // namespace krv
