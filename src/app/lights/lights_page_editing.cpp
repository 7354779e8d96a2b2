/*
 * Edits the lights page's settings from mouse presses. A time field or an intensity field takes
 * one step at the press and stores its code in cycle.MouseGo, so that later ticks can repeat the
 * step until release. Time values are stepped in the settings arrays, found through PulseTimes,
 * and redrawn with ShowTime. Intensity and rapid values live only in their label texts. The random
 * period, sigma and intensity option are each changed once per click, and every edit sets
 * schedule.SaveChanges.
 */
#include "app/cycle/held_step.h"
#include "app/main_window.h"
#include "app/screens/label_text.h"
#include "protocol/lights/intensity_options.h"
#include "protocol/lights/light_schedule.h"
#include "protocol/lights/sigma_list.h"
#include "protocol/lights/time_fields.h"
#include "ui/controls.h"

namespace krv {

// Held time fields and intensity fields step at the press; the timer repeats
// the step while MouseGo holds the field's code, and the release marks the
// settings as changed.

bool MainWindow::TimeT_MouseDown(ui::Label& label, int, int y) {
  // A press in the upper half of the field steps up; a press in the lower half steps down.
  const bool up = InUpperHalf(label, y);
  // The first step happens at the press itself. MouseGo is set only after it, so the held repeat
  // continues from the stepped value.
  ChangeTime(label.Index(), up);
  cycle.MouseGo = label.Index();
  cycle.MouseGoUp = up;
  // The handlers with a MouseUp return true; the single-click handlers below return false.
  return true;
}

void MainWindow::TimeT_MouseUp(ui::Label&, int, int) {
  // Clearing MouseGo ends the repeats. Saving is flagged once at release rather than at every
  // step.
  cycle.MouseGo = mouse_go::kNone;
  schedule.SaveChanges = true;
}

void MainWindow::ChangeTime(int64_t index, bool up) {
  // The index gives a column and a pulse row, and the column tells which of the four values is
  // edited.
  const lights::TimeFieldCell cell = lights::TimeFieldOfIndex(index);
  const lights::TimeValue value = lights::ValueOfColumn(cell.column);
  // This is a reference, so the stepped value is written straight into the settings array.
  int64_t& field = PulseTimes(value)[cell.row];
  // The step uses the update interval and the on-time bounds from the light state.
  const lights::StepContext context{
      .updateInt = settings.UpdateInt, .onTimeMin = lights.OnTimeMin, .onTimeMax = lights.OnTimeMax};
  field = lights::SteppedTime(field, cell.column, up, context);
  // All of the value's fields are redrawn from its first column, not only the cell that was
  // pressed.
  ShowTime(field, lights::FirstColumnOf(value), static_cast<int64_t>(cell.row));
}

std::array<int64_t, 8>& MainWindow::PulseTimes(lights::TimeValue value) {
  switch (value) {
    case lights::TimeValue::OnTime:
      return settings.OnTime;
    case lights::TimeValue::Duration:
      return settings.Duration;
    case lights::TimeValue::Period:
      return settings.Period;
    case lights::TimeValue::RampTime:
      // Falls through to the final return, which also serves any value outside the first three
      // cases.
      break;
  }
  return settings.RampTime;
}

bool MainWindow::RanPerT_MouseDown(ui::Label& label, int, int) {
  // The clone indices start at 1, so clone 1 is pulse 0.
  const auto pulse = static_cast<size_t>(label.Index() - 1);
  // Cycles through 0, 1, 2 and back to 0; for example, 2 becomes (2 + 1) % 3 = 0.
  settings.RandomPer[pulse] = (settings.RandomPer[pulse] + 1) % 3;
  lightsPage.RanPerLabel[pulse]->SetText(lights::GetRVText(settings.RandomPer[pulse]));
  schedule.SaveChanges = true;
  return false;
}

bool MainWindow::SigmaText_MouseDown(ui::Label& label, int, int y) {
  const lights::SigmaStep step = lights::SteppedSigma(settings.RandomSigma, InUpperHalf(label, y));
  // A sigma that is not in the list is logged, but the stepped value is still stored and shown.
  if (!step.wasListed) WriteFaultLog("Sigma List");
  settings.RandomSigma = step.sigma;
  label.SetText(lights::SigmaText(settings.RandomSigma));
  schedule.SaveChanges = true;
  return false;
}

bool MainWindow::RampSelectBox_MouseDown(ui::RoundRectangle&, int, int) {
  ToggleIntensityOption("Ramp");
  return false;
}

bool MainWindow::RapidSelectBox_MouseDown(ui::RoundRectangle&, int, int) {
  ToggleIntensityOption("Rapid");
  return false;
}

void MainWindow::ToggleIntensityOption(std::string_view word) {
  settings.RampRapidSelect = lights::ToggledOption(settings.RampRapidSelect, word);
  schedule.SaveChanges = true;
  // Redraws the layout at once, so the boxes and the fields that were shown or hidden match the
  // new option.
  ShowHidePXDSettings();
}

bool MainWindow::IntensityLabelT_MouseDown(ui::Label& label, int, int y) {
  // Clones 1..8 are the intensities of pulses 1..8, 9 and 10 the rapid fields.
  const int64_t code = mouse_go::kFirstIntensity + label.Index() - 1;
  // For example, clone 3 gives the code kFirstIntensity + 2, which later maps back to
  // IntensityLabel[2].
  cycle.MouseGo = code;
  cycle.MouseGoUp = InUpperHalf(label, y);
  ChangeIntensityText(code, cycle.MouseGoUp);
  return true;
}

void MainWindow::IntensityLabelT_MouseUp(ui::Label&, int, int) {
  cycle.MouseGo = mouse_go::kNone;
  schedule.SaveChanges = true;
}

void MainWindow::ChangeIntensityText(int64_t code, bool up) {
  // The two rapid codes pick their single labels; any other code picks a pulse's intensity label.
  ui::Label* field = code == mouse_go::kRapidOn       ? lightsPage.RapidOnLabel
                     : code == mouse_go::kRapidPeriod ? lightsPage.RapidPeriodLabel
                                                      : lightsPage.IntensityLabel[code - mouse_go::kFirstIntensity];
  // Codes below kRapidOn step as intensities; kRapidOn and the codes after it step as rapid
  // milliseconds.
  const auto kind = code < mouse_go::kRapidOn ? lights::OptionFieldKind::Intensity : lights::OptionFieldKind::RapidMs;
  // The step reads the label's own text and writes the result back there, and PlanTheInterval
  // later reads the intensities from these texts.
  field->SetText(lights::SteppedFieldText(field->Text(), kind, up));
}

}  // namespace krv
