#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace krv::prefs {

// The check squares of the preferences page: the six data kinds monitors are
// asked for and the six ways they are saved, in the settings file's order.
inline constexpr std::array<const char*, 6> kAcquireSquares = {
    "ImportMovesBox", "ImportCountsBox", "ImportDwellBox", "ImportLatencyBox", "ImportPositionBox", "ImportRestBox"};
inline constexpr std::array<const char*, 6> kSaveSquares = {"ExportTotalBox", "ExportHalfBox", "ExportQuadBox",
                                                            "ExportBeamBox",  "ExportCh4Box",  "ExportCh12Box"};

// The two hidden Save squares, "Ch 4" and "Ch 1+2", are only stored and
// restored: no choice of data reads them.
inline bool StoredOnly(std::string_view square) {
  return std::find(kSaveSquares.begin() + 4, kSaveSquares.end(), square) != kSaveSquares.end();
}

// A check square's fill is its state; any fill but white counts as on.
inline constexpr unsigned kSquareOff = 0xFFFFFF;
inline constexpr unsigned kSquareOn = 0x808080;

}  // namespace krv::prefs
