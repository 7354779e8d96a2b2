/*
 * Keeps the lights page's display in step with the settings. ShowLightScreen greys or blackens the
 * page's label and, when the page is shown, writes every pulse row's times and random-period texts
 * through ShowPulseTimes and ShowTime. The intensity option in RampRapidSelect picks a layout that
 * ShowHidePXDSettings applies to the select boxes, the headings and the intensity, ramp and rapid
 * fields.
 */
#include "app/main_window.h"
#include "app/screens/label_text.h"
#include "app/screens/status_colors.h"
#include "protocol/lights/intensity_options.h"
#include "protocol/lights/light_schedule.h"
#include "protocol/lights/sigma_list.h"
#include "protocol/lights/time_fields.h"
#include "ui/controls.h"

namespace krv {

namespace {

// Columns of the ramp time and the two colons within it.
constexpr int kFirstRampColumn = 11;
// Inclusive range, so four time cells per pulse row (columns 11, 12, 13 and 14) belong to the ramp
// time.
constexpr int kLastRampColumn = 14;
// These index the Colon array, which is separate from Time, so 11 and 12 are colon cells, not time
// cells.
constexpr int kRampColons[] = {11, 12};

}  // namespace

void MainWindow::ShowLightScreen(bool show) {
  // The label's colour marks whether the page is shown.
  Get<ui::Label>("LightsLabel").SetTextColor(show ? screens::kBlack : screens::kGrey);
  if (show) {
    ShowPulseTimes();
    // Random-period texts are written only when the page comes up; RanPerT_MouseDown rewrites its
    // own label on each click.
    for (size_t k = 0; k < lightsPage.RanPerLabel.size(); ++k) {
      lightsPage.RanPerLabel[k]->SetText(lights::GetRVText(settings.RandomPer[k]));
    }
  }
  // Sigma, the intensity layout and the temperature controls are set whether the page is shown or
  // left.
  Get<ui::Label>("SigmaText").SetText(lights::SigmaText(settings.RandomSigma));
  ShowHidePXDSettings();
  // Both conditions are needed: leaving the page or being outside test mode hides the temperature
  // controls.
  const bool temperatureShown = show && cycle.TestMode.On();
  controls.TempCon.SetVisible(temperatureShown);
  controls.TempSet.SetVisible(temperatureShown);
}

void MainWindow::ShowPulseTimes() {
  for (size_t k = 0; k < settings.OnTime.size(); ++k) {
    const auto row = static_cast<int64_t>(k);
    ShowTime(settings.OnTime[k], lights::FirstColumnOf(lights::TimeValue::OnTime), row);
    ShowTime(settings.Duration[k], lights::FirstColumnOf(lights::TimeValue::Duration), row);
    ShowTime(settings.Period[k], lights::FirstColumnOf(lights::TimeValue::Period), row);
    ShowTime(settings.RampTime[k], lights::FirstColumnOf(lights::TimeValue::RampTime), row);
  }
}

void MainWindow::ShowTime(int64_t value, int64_t column, int64_t row) {
  // TimeTexts also receives lights.TimeofToday; each returned field names its own column, so one
  // value can fill several cells.
  for (const lights::ColumnText& field : lights::TimeTexts(value, static_cast<int>(column), lights.TimeofToday)) {
    WriteLabelText(*lightsPage.Time[field.column][row], field.text);
  }
}

void MainWindow::ShowHidePXDSettings() {
  // Each option maps to a whole layout, so fills, headings and visibility always change together.
  const lights::PxdLayout& layout = lights::PxdLayoutOf(lights::OptionOf(settings.RampRapidSelect));
  Get<ui::RoundRectangle>("RampSelectBox").SetFillColor(layout.rampFill);
  Get<ui::RoundRectangle>("RapidSelectBox").SetFillColor(layout.rapidFill);
  Get<ui::Label>("IntensityHeadingLabel").SetText(std::string(layout.intensityHeading));
  Get<ui::Label>("RampHeadingLabel").SetText(std::string(layout.rampHeading));
  for (size_t k = 0; k < lightsPage.IntensityLabel.size(); ++k) {
    lightsPage.IntensityLabel[k]->SetVisible(layout.intensityAndRampShown);
    // Ramp cells, colons and the intensity label of row k share one visibility flag.
    for (int c = kFirstRampColumn; c <= kLastRampColumn; ++c) {
      lightsPage.Time[c][k]->SetVisible(layout.intensityAndRampShown);
    }
    for (const int c : kRampColons) lightsPage.Colon[c][k]->SetVisible(layout.intensityAndRampShown);
  }
  // The rapid fields are single labels, not one per pulse row.
  lightsPage.RapidOnLabel->SetVisible(layout.rapidShown);
  lightsPage.RapidPeriodLabel->SetVisible(layout.rapidShown);
}

}  // namespace krv
