#pragma once

#include <array>

#include "protocol/link/data_type_choice.h"

namespace krv::prefs {

// A check square of the preferences page and the data kind it shows.
struct KindSquare {
  const char* name;
  link::DataKind kind;
};

// The twelve squares: the kinds monitors are asked for and the ways they are saved.
inline constexpr std::array<KindSquare, 12> kKindSquares = {{
    {"ImportMovesBox", &link::DataChoice::moves},
    {"ImportCountsBox", &link::DataChoice::counts},
    {"ImportDwellBox", &link::DataChoice::dwell},
    {"ImportLatencyBox", &link::DataChoice::latency},
    {"ImportPositionBox", &link::DataChoice::position},
    {"ImportRestBox", &link::DataChoice::rest},
    {"ExportTotalBox", &link::DataChoice::total},
    {"ExportHalfBox", &link::DataChoice::half},
    {"ExportQuadBox", &link::DataChoice::quad},
    {"ExportBeamBox", &link::DataChoice::beam},
    {"ExportCh4Box", &link::DataChoice::ch4},
    {"ExportCh12Box", &link::DataChoice::ch12},
}};

// "Ch 4" and "Ch 1+2" are only stored and restored: no choice of data reads them.
inline bool StoredOnly(const KindSquare& square) {
  return square.kind == &link::DataChoice::ch4 || square.kind == &link::DataChoice::ch12;
}

// A check square's fill shows its state: white off, any other fill on.
inline constexpr unsigned kSquareOff = 0xFFFFFF;
inline constexpr unsigned kSquareOn = 0x808080;

}  // namespace krv::prefs
