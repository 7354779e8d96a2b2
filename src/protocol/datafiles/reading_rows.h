#pragma once

#include <string>
#include <string_view>

#include "protocol/datafiles/row_text.h"

namespace krv::datafiles {

// The decoded arrays of one unit's reading.
struct ReadingData {
  Values moves;
  Values counts;
  Values dwell;
  Values latency;
  Values position;
  Values rest;
};

struct Reading {
  RowHead head;
  ReadingData data;
  bool lightController = false;
  bool typedData = false;  // the reply carried data blocks
};

// Every row of one unit's reading. Typed data with save codes chosen gives the
// rows of each blank-separated code in turn (letter case ignored, unknown codes
// skipped); anything else gives the one counts row "Ct".
std::string ReadingRows(const Reading& reading, std::string_view saveCodes);

}  // namespace krv::datafiles
