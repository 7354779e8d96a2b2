// Least bodies of the screens' services the timer and the Open handler call,
// until the screens build them.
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

}  // namespace krv
