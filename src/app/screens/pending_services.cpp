// Least bodies of the screens' services the timer and the Open handler call,
// until the screens build them.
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

}  // namespace krv
