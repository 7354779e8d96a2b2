#include <string>

#include "app/main_window.h"
#include "app/screens/selection.h"
#include "protocol/time/text_compare.h"
#include "ui/controls.h"

namespace krv {

namespace {

constexpr int64_t kOutlets = 6;
constexpr int64_t kPulses = 8;
constexpr int64_t kStartTimeColumn = 0;
// The data screen shows the monitor's status in the first status box.
constexpr int64_t kSingleMonitorBox = 1;

// The two working flags of one refresh.
struct RefreshFlags {
  bool page = false;
  bool redraw = false;
};

int64_t ShownRow(const MainWindow& w, int64_t unit) { return w.display.LiveData ? unit : unit + kReadingCopy; }

// The outlet boxes of the top band show for the outlets in use.
void ShowOutletBoxes(MainWindow& w) {
  for (int64_t i = 1; i <= kOutlets; ++i) {
    const bool inUse = (w.lights.LightMask & BitMask[i - 1]) != 0;
    w.lightsPage.LightBox[i]->SetVisible(inUse);
    w.lightsPage.LightNumber[i]->SetVisible(inUse);
  }
}

void ApplyPage(MainWindow& w, RefreshFlags& flags) {
  if (w.display.TabSelect == w.display.TabSelectNext && !w.display.StartupFlag) return;
  w.display.TabSelect = w.display.TabSelectNext;
  flags.page = true;
}

// A new view starts polling at its first monitor; a reading being collected
// keeps its own place.
void ApplyView(MainWindow& w, RefreshFlags& flags) {
  if (w.display.AllFlag == w.display.AllFlagNext && !w.display.StartupFlag) return;
  w.display.AllFlag = w.display.AllFlagNext;
  flags.page = true;
  flags.redraw = true;
  if (!w.schedule.CollectingData) w.schedule.MonitorRead = w.display.AllFlag ? w.settings.MonitorMin : w.display.MonSingleNext;
}

void ApplyOutlets(MainWindow& w) {
  if (w.lights.LightMask == w.lights.LightMaskNext && !w.display.StartupFlag) return;
  w.lights.LightMask = w.lights.LightMaskNext;
  ShowOutletBoxes(w);
}

void ApplyPulseStartTimes(MainWindow& w) {
  if (!w.lights.OntimeChange) return;
  for (int64_t j = 0; j < kPulses; ++j) w.ShowTime(w.settings.OnTime[j], kStartTimeColumn, j);
  w.lights.OntimeChange = false;
}

// Live polling reads the light controller first when an outlet is in use or
// still to be switched off.
void ApplySource(MainWindow& w, RefreshFlags& flags) {
  if (w.display.LiveData == w.display.LiveDataNext && !w.display.StartupFlag) return;
  w.display.LiveData = w.display.LiveDataNext;
  if (w.display.LiveData) {
    if (w.LightControllerDue()) {
      w.schedule.MonitorRead = kLightControllerAddress;
    } else {
      w.schedule.MonitorRead = w.display.AllFlag ? w.settings.MonitorMin : w.display.MonSingleNext;
    }
  }
  w.SetLiveFile(w.display.LiveData);
  flags.redraw = true;
}

void ApplyMonitorShown(MainWindow& w, RefreshFlags& flags) {
  if (w.display.MonSingle == w.display.MonSingleNext && !w.display.StartupFlag) return;
  w.display.MonSingle = w.display.MonSingleNext;
  flags.redraw = true;
}

void ApplyDataKind(MainWindow& w, RefreshFlags& flags) {
  if (EqualsIgnoringCase(w.display.ShowDataType, w.display.ShowDataTypeNext)) return;
  w.display.ShowDataType = w.display.ShowDataTypeNext;
  w.SetShowDataType();
  flags.redraw = true;
}

void ApplyBank(MainWindow& w, RefreshFlags& flags) {
  if (w.display.ShowBank == w.display.ShowBankNext) return;
  w.display.ShowBank = w.display.ShowBankNext;
  flags.redraw = true;
}

void RedrawStatusScreen(MainWindow& w) {
  for (int64_t m = w.settings.MonitorMin; m <= w.settings.MonitorMax; ++m) w.SetBoxColor(m, w.rows.MonitorStatus[ShownRow(w, m)]);
}

void RedrawDataScreen(MainWindow& w) {
  const int64_t status = w.rows.MonitorStatus[ShownRow(w, w.display.MonSingle)];
  w.SetBoxColor(kSingleMonitorBox, status);
  w.ShowMonitorData(status);
  w.Get<ui::Label>("TotalsLabel").SetText("");
}

// Whichever page is shown, the data page is brought up to date, and the outlet
// boxes follow the light controller's row of the source shown.
void RedrawDataPage(MainWindow& w) {
  if (w.display.AllFlag) {
    RedrawStatusScreen(w);
  } else if (w.cycle.TestMode.On() && EqualsIgnoringCase(w.controls.DataSelectMenu.Text(), "Totals")) {
    w.ShowTotalsView();
  } else {
    RedrawDataScreen(w);
  }
  const int64_t lights = ShownRow(w, kLightControllerAddress);
  w.SetLightStatus(w.rows.MonitorStatus[lights], w.rows.DataCounts[lights][1]);
}

// Every screen that goes is hidden before the one that comes is shown, so the
// shown screen's selection labels end black and the others grey.
void SwitchPage(MainWindow& w) {
  auto& panel = w.Get<ui::PagePanel>("MainPanel");
  switch (w.display.TabSelect) {
    case kDataPage:
      panel.SetValue(kDataPage);
      w.ShowLightScreen(false);
      w.ShowPrefScreen(false);
      if (w.display.AllFlag) {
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
  display.StartupFlag = false;
}

}  // namespace krv
