/*
 * Sums a reading's values per tube, whole or by zone. It reads the 512-value beam layout, the
 * 128-value quadrant layout, or 32 single values.
 */
#include "protocol/datafiles/row_values.h"
#include "protocol/datafiles/tube_slots.h"

namespace krv::datafiles {

namespace {

// The share of quadrant q in the 16 beams of tube t.
int64_t BeamQuadrantShare(Values v, int t, int q) {
  const auto s = [&](int b) { return BeamSlot(v, t, b); };
  const int64_t centre = s(8);
  switch (q) {
    case 1:
      return s(1) + s(2) + s(3) + s(4);
    case 2:
      return s(5) + s(6) + s(7) + centre / 2;
    case 3:
      // The centre's odd unit goes here: a centre of 7 gives 3 to quadrant 2 and 4 to quadrant 3,
      // so the two shares still add up to 7.
      return centre / 2 + centre % 2 + s(9) + s(10) + s(11);
    default:
      return s(12) + s(13) + s(14) + s(15);
  }
}

// Any other count gives 0 slots per tube, and TotalValues then leaves every tube at 0.
int SlotsPerTube(int64_t count) {
  if (count == kBeamValues) return 16;
  if (count == kQuadrantValues) return 4;
  return count == kTubes ? 1 : 0;
}

}  // namespace

TubeValues TotalValues(Values v) {
  TubeValues out{};
  const int perTube = SlotsPerTube(v[0]);
  for (int t = 1; t <= kTubes; ++t) {
    for (int s = 1; s <= perTube; ++s) out[t - 1] += v[static_cast<size_t>(perTube * (t - 1) + s)];
  }
  return out;
}

TubeValues ZoneValues(Values v, Zone zone) {
  TubeValues out{};
  for (int t = 1; t <= kTubes; ++t) {
    for (int q = zone.first; q <= zone.last; ++q) {
      // Rows of 32 single values, or of any other count, have no zones and give zeros.
      if (v[0] == kBeamValues) out[t - 1] += BeamQuadrantShare(v, t, q);
      if (v[0] == kQuadrantValues) out[t - 1] += QuadrantSlot(v, t, q);
    }
  }
  return out;
}

}  // namespace krv::datafiles
