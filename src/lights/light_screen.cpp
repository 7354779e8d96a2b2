/*
 * Builds the lights page by cloning template controls and placing the copies in grids. Each copy's
 * pointer is stored in the window's arrays, so later code reaches it by pulse, outlet, gap or
 * column. Each grid starts at its template's position and steps 20 pixels per pulse or gap row and
 * 20 per outlet. The time fields use uneven column offsets to make room for the gaps between
 * groups. Event_Open calls this before it sets the defaults, so the RanPer labels take their text
 * from RandomPer as it stands at that moment.
 */
#include <string>

#include "app/main_window.h"
#include "lights/light_schedule.h"

namespace krv {

namespace {

constexpr int kRowHeight = 20;
constexpr int kOutletWidth = 20;
constexpr int kColumnWidth = 21;
constexpr int kColonOffset = 16;
constexpr int kRapidPeriodOffset = 70;
constexpr int kLightBoxStep = 13;

// Time columns: day, on time H M S, duration H M S tenths, period H M S, ramp H M S tenths.
int TimeColumnOffset(int c) {
  // Each column is 21 pixels on from the one before, with extra gaps before duration (4), period
  // (8) and ramp (11). Column 1 lands at 21, 4 at 104, 8 at 194 and 11 at 484. The tenths columns
  // 7 and 14, moved 4 pixels left, land at 163 and 543.
  int offset = kColumnWidth * c;
  if (c == 0) offset += 3;
  if (c > 3) offset += 20;
  if (c > 7) offset += 6;
  if (c > 10) offset += 227;
  if (c == 7 || c == 14) offset -= 4;
  return offset;
}

bool IsTenthsColumn(int c) { return c == 7 || c == 14; }

// Colons stand after hours and minutes only.
bool ColonShown(int c) { return c == 1 || c == 2 || c == 4 || c == 5 || c == 8 || c == 9 || c == 11 || c == 12; }

}  // namespace

void MainWindow::CreateLightScreen() {
  const auto& pulseT = Get<ui::Label>("PulseLabelT", 0);
  for (int l = 0; l < lights::kPulses; ++l) {
    // Pulse captions are numbered from 1, so pulse 0 reads "Pulse 1:", and each sits 20 pixels
    // below the one before.
    auto& caption = *(PulseLabel[l] = &Clone<ui::Label>("PulseLabelT"));
    caption.SetTop(pulseT.Top() + kRowHeight * l);
    caption.SetText("Pulse " + std::to_string(l + 1) + ":");
    caption.SetVisible(true);
  }
  const auto& channelT = Get<ui::Label>("ChannelLabelT", 0);
  for (int o = 0; o < lights::kOutlets; ++o) {
    // Outlet headings are numbered from 1 and are not made visible here; neither are the check
    // squares or the group marks.
    auto& heading = *(ChannelLabel[o] = &Clone<ui::Label>("ChannelLabelT"));
    heading.SetLeft(channelT.Left() + kOutletWidth * o);
    heading.SetText(std::to_string(o + 1));
  }
  const auto& ranPerT = Get<ui::Label>("RanPerT", 0);
  for (int l = 0; l < lights::kPulses; ++l) {
    auto& kind = *(RanPerLabel[l] = &Clone<ui::Label>("RanPerT"));
    kind.SetTop(ranPerT.Top() + kRowHeight * l);
    kind.SetText(lights::GetRVText(RandomPer[l]));
    kind.SetVisible(true);
  }
  const auto& checkT = Get<ui::RoundRectangle>("CheckBoxT", 0);
  for (int p = 0; p < lights::kPulses; ++p) {
    for (int o = 0; o < lights::kOutlets; ++o) {
      // MyCheckBox, like ChannelCheckBox below, is indexed [outlet][pulse]: the outlet moves the
      // copy right and the pulse moves it down.
      auto& square = *(MyCheckBox[o][p] = &Clone<ui::RoundRectangle>("CheckBoxT"));
      square.SetLeft(checkT.Left() + kOutletWidth * o);
      square.SetTop(checkT.Top() + kRowHeight * p);
    }
  }
  const auto& cellT = Get<ui::Canvas>("ChannelCheckBoxT", 0);
  for (int p = 0; p < lights::kPulses; ++p) {
    for (int o = 0; o < lights::kOutlets; ++o) {
      auto& cell = *(ChannelCheckBox[o][p] = &Clone<ui::Canvas>("ChannelCheckBoxT"));
      cell.SetLeft(cellT.Left() + kOutletWidth * o);
      cell.SetTop(cellT.Top() + kRowHeight * p);
      cell.SetVisible(true);
    }
  }
  const auto& groupT = Get<ui::Canvas>("ChannelGroupBoxT", 0);
  for (int g = 0; g < lights::kGaps; ++g) {
    for (int o = 0; o < lights::kOutlets; ++o) {
      // Group marks use gap rows in place of pulse rows, in the same [outlet][gap] order.
      auto& mark = *(ChannelGroupBox[o][g] = &Clone<ui::Canvas>("ChannelGroupBoxT"));
      mark.SetLeft(groupT.Left() + kOutletWidth * o);
      mark.SetTop(groupT.Top() + kRowHeight * g);
    }
  }
  const auto& intensityT = Get<ui::Label>("IntensityLabelT", 0);
  for (int l = 0; l < lights::kPulses; ++l) {
    auto& intensity = *(IntensityLabel[l] = &Clone<ui::Label>("IntensityLabelT"));
    intensity.SetTop(intensityT.Top() + kRowHeight * l);
    intensity.SetVisible(true);
  }
  // Two extra copies of the intensity template share its top row; the period copy sits 70 pixels
  // to the right, and both start at "0".
  RapidOnLabel = &Clone<ui::Label>("IntensityLabelT");
  RapidOnLabel->SetTop(intensityT.Top());
  RapidOnLabel->SetText("0");
  RapidPeriodLabel = &Clone<ui::Label>("IntensityLabelT");
  RapidPeriodLabel->SetTop(intensityT.Top());
  RapidPeriodLabel->SetLeft(intensityT.Left() + kRapidPeriodOffset);
  RapidPeriodLabel->SetText("0");

  const auto& timeT = Get<ui::Label>("TimeT", 0);
  for (int l = 0; l < lights::kPulses; ++l) {
    for (int c = 0; c < static_cast<int>(Time.size()); ++c) {
      // Each pulse row gets one field per Time column. Every field has a colon clone 16 pixels to
      // its right, but only the hour and minute columns show theirs, so hidden colons still exist
      // for the other columns.
      auto& field = *(Time[c][l] = &Clone<ui::Label>("TimeT"));
      if (IsTenthsColumn(c)) field.SetAlignment(ui::Align::Left);
      field.SetLeft(timeT.Left() + TimeColumnOffset(c));
      field.SetTop(timeT.Top() + kRowHeight * l);
      field.SetVisible(true);
      auto& colon = *(Colon[c][l] = &Clone<ui::Label>("ColonT"));
      colon.SetLeft(field.Left() + kColonOffset);
      colon.SetTop(field.Top());
      if (ColonShown(c)) colon.SetVisible(true);
    }
  }

  // The outlet status boxes of the window's top band show only for outlets in use.
  const auto& boxT = Get<ui::RoundRectangle>("LightBoxT", 0);
  for (int n = 1; n <= lights::kOutlets; ++n) {
    // The boxes are 1-based and step 13 pixels, so index 0 of LightBox and LightNumber stays
    // empty; each number label takes its box's left edge.
    auto& box = *(LightBox[n] = &Clone<ui::RoundRectangle>("LightBoxT"));
    box.SetLeft(boxT.Left() + kLightBoxStep * (n - 1));
    auto& number = *(LightNumber[n] = &Clone<ui::Label>("LightNumberT"));
    number.SetLeft(box.Left());
    number.SetText(std::to_string(n));
  }
}

}  // namespace krv
