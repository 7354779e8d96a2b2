#include <string>
#include <string_view>

#include "app/main_window.h"
#include "protocol/lights/light_schedule.h"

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

// A new clone of the array's template, kept in its slot before it is moved by
// (dx, dy) from the template's place.
template <class K>
K& PlaceClone(MainWindow& w, std::string_view array, K*& slot, int dx, int dy) {
  const K& model = w.Get<K>(array, 0);
  K& clone = *(slot = &w.Clone<K>(array));
  clone.SetLeft(model.Left() + dx);
  clone.SetTop(model.Top() + dy);
  return clone;
}

}  // namespace

void MainWindow::CreateLightScreen() {
  for (int l = 0; l < lights::kPulses; ++l) {
    auto& caption = PlaceClone(*this, "PulseLabelT", lightsPage.PulseLabel[l], 0, kRowHeight * l);
    caption.SetText("Pulse " + std::to_string(l + 1) + ":");
    caption.SetVisible(true);
  }
  for (int o = 0; o < lights::kOutlets; ++o) {
    PlaceClone(*this, "ChannelLabelT", lightsPage.ChannelLabel[o], kOutletWidth * o, 0).SetText(std::to_string(o + 1));
  }
  for (int l = 0; l < lights::kPulses; ++l) {
    auto& kind = PlaceClone(*this, "RanPerT", lightsPage.RanPerLabel[l], 0, kRowHeight * l);
    kind.SetText(lights::GetRVText(settings.RandomPer[l]));
    kind.SetVisible(true);
  }
  for (int p = 0; p < lights::kPulses; ++p) {
    for (int o = 0; o < lights::kOutlets; ++o) {
      PlaceClone(*this, "CheckBoxT", lightsPage.MyCheckBox[o][p], kOutletWidth * o, kRowHeight * p);
    }
  }
  for (int p = 0; p < lights::kPulses; ++p) {
    for (int o = 0; o < lights::kOutlets; ++o) {
      PlaceClone(*this, "ChannelCheckBoxT", lightsPage.ChannelCheckBox[o][p], kOutletWidth * o, kRowHeight * p)
          .SetVisible(true);
    }
  }
  for (int g = 0; g < lights::kGaps; ++g) {
    for (int o = 0; o < lights::kOutlets; ++o) {
      PlaceClone(*this, "ChannelGroupBoxT", lightsPage.ChannelGroupBox[o][g], kOutletWidth * o, kRowHeight * g);
    }
  }
  for (int l = 0; l < lights::kPulses; ++l) {
    PlaceClone(*this, "IntensityLabelT", lightsPage.IntensityLabel[l], 0, kRowHeight * l).SetVisible(true);
  }
  PlaceClone(*this, "IntensityLabelT", lightsPage.RapidOnLabel, 0, 0).SetText("0");
  PlaceClone(*this, "IntensityLabelT", lightsPage.RapidPeriodLabel, kRapidPeriodOffset, 0).SetText("0");

  for (int l = 0; l < lights::kPulses; ++l) {
    for (int c = 0; c < static_cast<int>(lightsPage.Time.size()); ++c) {
      auto& field = PlaceClone(*this, "TimeT", lightsPage.Time[c][l], TimeColumnOffset(c), kRowHeight * l);
      if (IsTenthsColumn(c)) field.SetAlignment(ui::Align::Left);
      field.SetVisible(true);
      // Colons stand beside their field; the colon template's own place is not used.
      auto& colon = *(lightsPage.Colon[c][l] = &Clone<ui::Label>("ColonT"));
      colon.SetLeft(field.Left() + kColonOffset);
      colon.SetTop(field.Top());
      if (ColonShown(c)) colon.SetVisible(true);
    }
  }

  // The outlet status boxes of the window's top band show only for outlets in use.
  for (int n = 1; n <= lights::kOutlets; ++n) {
    const int dx = kLightBoxStep * (n - 1);
    PlaceClone(*this, "LightBoxT", lightsPage.LightBox[n], dx, 0);
    PlaceClone(*this, "LightNumberT", lightsPage.LightNumber[n], dx, 0).SetText(std::to_string(n));
  }
}

}  // namespace krv
