// Least bodies of the screens' services the timer and the Open handler call,
// until the screens build them.
#include <algorithm>

#include "app/main_window.h"

namespace krv {

void MainWindow::RefreshDisplay(bool) {
  TabSelect = TabSelectNext;
  AllFlag = AllFlagNext;
  LightMask = LightMaskNext;
  OntimeChange = false;
  LiveData = LiveDataNext;
  MonSingle = MonSingleNext;
  ShowDataType = ShowDataTypeNext;
  ShowBank = ShowBankNext;
  StartupFlag = false;
}

void MainWindow::TotalsReset() {
  for (size_t m = 1; m <= 120; ++m) {
    std::fill(TotalCounts[m].begin() + 1, TotalCounts[m].end(), 0);
    TotalStatus[m] = 0;
    TotalLightSensor[m] = 0;
  }
  TotalBins = 0;
}

}  // namespace krv
