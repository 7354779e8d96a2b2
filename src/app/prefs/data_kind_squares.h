#pragma once

#include <array>

namespace krv::prefs {

// The check squares of the preferences page: the six data kinds monitors are
// asked for and the six ways they are saved, in the settings file's order.
inline constexpr std::array<const char*, 6> kAcquireSquares = {
    "ImportMovesBox", "ImportCountsBox", "ImportDwellBox", "ImportLatencyBox", "ImportPositionBox", "ImportRestBox"};
inline constexpr std::array<const char*, 6> kSaveSquares = {"ExportTotalBox", "ExportHalfBox", "ExportQuadBox",
                                                            "ExportBeamBox",  "ExportCh4Box",  "ExportCh12Box"};

// A check square's fill is its state; any fill but white counts as on.
inline constexpr unsigned kSquareOff = 0xFFFFFF;
inline constexpr unsigned kSquareOn = 0x808080;

}  // namespace krv::prefs
