#pragma once

#include <cstdint>
#include <string>

namespace krv {

// What the data page shows, and the selections the handlers ask for (the Next
// values), applied at the end of every tick.
struct DisplaySelection {
  int64_t TabSelect = 0;
  int64_t TabSelectNext = 0;
  bool AllFlag = false;
  bool AllFlagNext = false;
  bool LiveData = false;
  bool LiveDataNext = false;
  int64_t MonSingle = 0;
  int64_t MonSingleNext = 0;
  // Two double quotes until the Open handler empties them.
  std::string ShowDataType = "\"\"";
  std::string ShowDataTypeNext = "\"\"";
  int64_t ShowBank = 0;
  int64_t ShowBankNext = 0;
  bool StartupFlag = false;
};

}  // namespace krv
