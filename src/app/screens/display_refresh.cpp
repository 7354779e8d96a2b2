#include <string>

#include "app/main_window.h"
#include "app/screens/selection.h"
#include "app/text_compare.h"
#include "ui/controls.h"

namespace krv {

namespace {

constexpr int64_t kOutlets = 6;
constexpr int64_t kPulses = 8;
constexpr int64_t kStartTimeColumn = 0;
constexpr int64_t kLastGridRow = 8;
// The data screen shows the monitor's status in the first status box.
constexpr int64_t kSingleMonitorBox = 1;

// The two working flags of one refresh.
struct RefreshFlags {
  bool page = false;
  bool redraw = false;
};

int64_t ShownRow(const MainWindow& w, int64_t unit) { return w.LiveData ? unit : unit + kReadingCopy; }

// The outlet boxes of the top band show for the outlets in use.
void ShowOutletBoxes(MainWindow& w) {
  for (int64_t i = 1; i <= kOutlets; ++i) {
    const bool inUse = (w.LightMask & w.BitMask[i - 1]) != 0;
    w.LightBox[i]->SetVisible(inUse);
    w.LightNumber[i]->SetVisible(inUse);
  }
}

void ApplyPage(MainWindow& w, RefreshFlags& flags) {
  if (w.TabSelect == w.TabSelectNext && !w.StartupFlag) return;
  w.TabSelect = w.TabSelectNext;
  flags.page = true;
}

// A new view starts polling at its first monitor; a reading being collected
// keeps its own place.
void ApplyView(MainWindow& w, RefreshFlags& flags) {
  if (w.AllFlag == w.AllFlagNext && !w.StartupFlag) return;
  w.AllFlag = w.AllFlagNext;
  flags.page = true;
  flags.redraw = true;
  if (!w.CollectingData) w.MonitorRead = w.AllFlag ? w.MonitorMin : w.MonSingleNext;
}

void ApplyOutlets(MainWindow& w) {
  if (w.LightMask == w.LightMaskNext && !w.StartupFlag) return;
  w.LightMask = w.LightMaskNext;
  ShowOutletBoxes(w);
}

void ApplyPulseStartTimes(MainWindow& w) {
  if (!w.OntimeChange) return;
  for (int64_t j = 0; j < kPulses; ++j) w.ShowTime(w.OnTime[j], kStartTimeColumn, j);
  w.OntimeChange = false;
}

// Live polling reads the light controller first when an outlet is in use.
void ApplySource(MainWindow& w, RefreshFlags& flags) {
  if (w.LiveData == w.LiveDataNext && !w.StartupFlag) return;
  w.LiveData = w.LiveDataNext;
  if (w.LiveData) {
    if (w.LightMask > 0) {
      w.MonitorRead = kLightControllerAddress;
    } else {
      w.MonitorRead = w.AllFlag ? w.MonitorMin : w.MonSingleNext;
    }
  }
  w.SetLiveFile(w.LiveData);
  flags.redraw = true;
}

void ApplyMonitorShown(MainWindow& w, RefreshFlags& flags) {
  if (w.MonSingle == w.MonSingleNext && !w.StartupFlag) return;
  w.MonSingle = w.MonSingleNext;
  flags.redraw = true;
}

void ApplyDataKind(MainWindow& w, RefreshFlags& flags) {
  if (EqualsIgnoringCase(w.ShowDataType, w.ShowDataTypeNext)) return;
  w.ShowDataType = w.ShowDataTypeNext;
  w.SetShowDataType();
  flags.redraw = true;
}

void ApplyBank(MainWindow& w, RefreshFlags& flags) {
  if (w.ShowBank == w.ShowBankNext) return;
  w.ShowBank = w.ShowBankNext;
  flags.redraw = true;
}

void RedrawStatusScreen(MainWindow& w) {
  for (int64_t m = w.MonitorMin; m <= w.MonitorMax; ++m) w.SetBoxColor(m, w.MonitorStatus[ShownRow(w, m)]);
}

void RedrawTotalsView(MainWindow& w) {
  w.SetBoxColor(kSingleMonitorBox, 0);
  int64_t row = w.ShowMonitorRow(w.MonSingle, "T", "T", 1);
  while (row <= kLastGridRow) row = w.ShowMonitorRowBlank(row);
  w.Get<ui::Label>("TotalsLabel")
      .SetText("R " + std::to_string(w.TotalBins) + "  ST " + std::to_string(w.TotalStatus[w.MonSingle]) + "  LS " +
               std::to_string(w.TotalLightSensor[w.MonSingle]));
}

void RedrawDataScreen(MainWindow& w) {
  const int64_t status = w.MonitorStatus[ShownRow(w, w.MonSingle)];
  w.SetBoxColor(kSingleMonitorBox, status);
  w.ShowMonitorData(status);
  w.Get<ui::Label>("TotalsLabel").SetText("");
}

// Whichever page is shown, the data page is brought up to date, and the outlet
// boxes follow the light controller's row of the source shown.
void RedrawDataPage(MainWindow& w) {
  if (w.AllFlag) {
    RedrawStatusScreen(w);
  } else if (w.TestMode < 0 && EqualsIgnoringCase(w.Get<ui::PopupMenu>("DataSelectMenu").Text(), "Totals")) {
    RedrawTotalsView(w);
  } else {
    RedrawDataScreen(w);
  }
  const int64_t lights = ShownRow(w, kLightControllerAddress);
  w.SetLightStatus(w.MonitorStatus[lights], w.DataCounts[lights][1]);
}

// Every screen that goes is hidden before the one that comes is shown, so the
// shown screen's selection labels end black and the others grey.
void SwitchPage(MainWindow& w) {
  auto& panel = w.Get<ui::PagePanel>("MainPanel");
  switch (w.TabSelect) {
    case kDataPage:
      panel.SetValue(kDataPage);
      w.ShowLightScreen(false);
      w.ShowPrefScreen(false);
      if (w.AllFlag) {
        w.ShowDataScreen(false);
        w.ShowStatusScreen(true);
      } else {
        w.ShowStatusScreen(false);
        w.ShowDataScreen(true);
      }
      break;
    case kPrefsPage:
      panel.SetValue(kPrefsPage);
      w.ShowDataScreen(false);
      w.ShowStatusScreen(false);
      w.ShowLightScreen(false);
      w.ShowPrefScreen(true);
      break;
    case kLightsPage:
      panel.SetValue(kLightsPage);
      w.ShowDataScreen(false);
      w.ShowStatusScreen(false);
      w.ShowPrefScreen(false);
      w.ShowLightScreen(true);
      break;
    default:
      break;
  }
}

}  // namespace

// The one place where the selections the handlers requested take effect, in a
// fixed order, at the end of every timer tick. The first call after start-up
// applies the page, view, outlets, source and monitor whatever their values.
// An exception from a callee ends the call and leaves StartupFlag set.
void MainWindow::RefreshDisplay(bool refreshSingle) {
  RefreshFlags flags{.page = false, .redraw = refreshSingle};
  ApplyPage(*this, flags);
  ApplyView(*this, flags);
  ApplyOutlets(*this);
  ApplyPulseStartTimes(*this);
  ApplySource(*this, flags);
  ApplyMonitorShown(*this, flags);
  ApplyDataKind(*this, flags);
  ApplyBank(*this, flags);
  if (flags.redraw) RedrawDataPage(*this);
  if (flags.page) SwitchPage(*this);
  StartupFlag = false;
}

}  // namespace krv
