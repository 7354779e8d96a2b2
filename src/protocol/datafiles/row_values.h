#pragma once

#include "protocol/datafiles/row_text.h"

namespace krv::datafiles {

// The quadrants (1 to 4, left to right) that a half or quadrant row covers.
struct Zone {
  int first;
  int last;
};
inline constexpr Zone kHalf12{1, 2};
inline constexpr Zone kHalf34{3, 4};
constexpr Zone Quadrant(int q) { return {q, q}; }

// The counts row of the plain path: 32 counts, the light controller's outlet
// states (1 value) or outlet states with its four 16-bit values (9 values).
TubeValues CountsRowValues(Values counts, bool lightController);

// Each tube's total: all 16 beams, all 4 quadrants, or its single value.
TubeValues TotalValues(Values v);

// Each tube's moves or counts in the zone. With 512 values, centre beam 8 is
// split between quadrants 2 and 3, its odd unit going to 3; beam 16 is in no zone.
TubeValues ZoneValues(Values v, Zone zone);

// Each tube's dwell percentages in the zone; dwell comes at quadrant resolution only.
TubeValues DwellValues(Values v, Zone zone);

// Each tube's latency at the zone's outer edge: one beam or quadrant, never a sum.
TubeValues LatencyValues(Values v, Zone zone);

// Each tube's position, limited to beams 1 to 15.
TubeValues PositionValues(Values v);

// Each tube's rest as received.
TubeValues RestValues(Values v);

// The 16 beams of oddTube followed by the 16 beams of the next tube.
TubeValues BeamPairValues(Values v, int oddTube);

}  // namespace krv::datafiles
