// Least bodies of the screens' services the timer and the Open handler call,
// until the screens build them.
#include <algorithm>

#include "app/main_window.h"

namespace krv {

void MainWindow::RefreshDisplay(bool) {
  display.TabSelect = display.TabSelectNext;
  display.AllFlag = display.AllFlagNext;
  lights.LightMask = lights.LightMaskNext;
  lights.OntimeChange = false;
  display.LiveData = display.LiveDataNext;
  display.MonSingle = display.MonSingleNext;
  display.ShowDataType = display.ShowDataTypeNext;
  display.ShowBank = display.ShowBankNext;
  display.StartupFlag = false;
}

void MainWindow::TotalsReset() {
  for (size_t m = 1; m <= 120; ++m) {
    std::fill(totals.TotalCounts[m].begin() + 1, totals.TotalCounts[m].end(), 0);
    totals.TotalStatus[m] = 0;
    totals.TotalLightSensor[m] = 0;
  }
  totals.TotalBins = 0;
}

}  // namespace krv
