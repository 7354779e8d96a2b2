#include "app/main_window.h"
#include "protocol/time/text_compare.h"
#include "app/screens/data_kind_labels.h"
#include "app/screens/selection.h"
#include "app/screens/status_colors.h"

namespace krv {

namespace {

constexpr int kCells = 128;
constexpr int kHeaders = 16;
constexpr int kColouredOnPress = 4;  // labels 0..3; the fifth takes its colour at the next refresh

constexpr const char* kTestModeControls[] = {"DataSelectMenu", "ChannelSelectMenu", "ChanMinMax", "TotalsLabel"};
constexpr const char* kGridLines[] = {"LineDataLeft", "LineDataRight", "LineData1", "LineData2", "LineData3"};

void ShowSelectionLabels(MainWindow& w, bool show) {
  MarkScreenLabels(w, "MonitorDataLabel", show);
  if (!show) {
    for (int arrow = 0; arrow <= 1; ++arrow) w.Get<ui::PopupArrow>("PopupArrowLR", arrow).SetVisible(false);
  }
}

// Status box 1 and its label double as the status row of the monitor shown.
void ShowStatusRow(MainWindow& w, bool show) {
  w.monitorScreen.StatusBox[1]->SetVisible(show);
  w.monitorScreen.StatusLabel[1]->SetText(show ? "Status" : "1");
  w.monitorScreen.StatusLabel[1]->SetVisible(show);
  w.Get<ui::Label>("StatusText").SetVisible(show);
  w.Get<ui::Label>("StatusColon").SetVisible(show);
  if (!show) {
    w.Get<ui::Label>("MonitorLightLabel").SetVisible(false);
    w.Get<ui::RoundRectangle>("MonitorLightBox").SetVisible(false);
  }
}

// Labels 0..n-1 carry the kinds acquired, the rest are hidden and empty; a kind
// shown that is no longer acquired gives way to the first label's.
void BuildDataKindLabels(MainWindow& w, bool show) {
  const std::vector<screens::DataKindLabel> kinds = screens::DataKindLabels(w.settings.DataKinds);
  bool found = false;
  for (int k = 0; k < screens::kDataKindLabels; ++k) {
    ui::Label& label = w.Get<ui::Label>("ShowDataTypeLabel", k);
    if (static_cast<size_t>(k) < kinds.size()) {
      const screens::DataKindLabel& kind = kinds[static_cast<size_t>(k)];
      label.SetText(kind.text);
      label.SetWidth(kind.width);
      label.SetVisible(show);
      found = found || EqualsIgnoringCase(w.display.ShowDataType, kind.text);
    } else {
      label.SetVisible(false);
      label.SetText("");
    }
  }
  if (found) return;
  w.display.ShowDataType = kinds.empty() ? "" : kinds.front().text;
  w.display.ShowDataTypeNext = w.display.ShowDataType;
}

}  // namespace

void MainWindow::ShowDataScreen(bool show) {
  ShowSelectionLabels(*this, show);
  ShowStatusRow(*this, show);
  for (int i = 1; i <= kCells; ++i) monitorScreen.ChText[i]->SetVisible(show);
  for (int j = 1; j <= kHeaders; ++j) monitorScreen.ChTextHeader[j]->SetVisible(show);
  const bool testControls = show && cycle.TestMode.On();
  for (const char* name : kTestModeControls) Ui().Find(name).SetVisible(testControls);
  BuildDataKindLabels(*this, show);
  SetShowDataType();
  for (const char* name : kGridLines) Get<ui::Line>(name).SetVisible(show);
}

void MainWindow::SetShowDataType() {
  for (int k = 0; k < screens::kDataKindLabels; ++k) {
    ui::Label& label = Get<ui::Label>("ShowDataTypeLabel", k);
    label.SetTextColor(EqualsIgnoringCase(label.Text(), display.ShowDataType) ? screens::kBlack : screens::kGrey);
  }
}

// Only asks for the kind: the next refresh applies it.
bool MainWindow::ShowDataTypeLabel_MouseDown(ui::Label& label, int, int) {
  for (int k = 0; k < kColouredOnPress; ++k) {
    Get<ui::Label>("ShowDataTypeLabel", k).SetTextColor(k == label.Index() ? screens::kBlack : screens::kGrey);
  }
  display.ShowDataTypeNext = label.Text();
  return false;
}

}  // namespace krv
