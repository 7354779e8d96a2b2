#include <array>

#include "protocol/datafiles/row_values.h"
#include "protocol/datafiles/tube_slots.h"

namespace krv::datafiles {

namespace {

// The quadrant of a zone farthest from the tube's centre.
int OuterQuadrant(Zone zone) { return zone.first == 1 ? 1 : zone.last; }

// The beam of each quadrant farthest from centre beam 8.
constexpr std::array<int, 5> kOuterBeam = {0, 1, 5, 11, 15};

}  // namespace

TubeValues DwellValues(Values v, Zone zone) {
  TubeValues out{};
  if (v[0] != kQuadrantValues) return out;
  for (int t = 1; t <= kTubes; ++t) {
    for (int q = zone.first; q <= zone.last; ++q) out[t - 1] += QuadrantSlot(v, t, q);
  }
  return out;
}

TubeValues LatencyValues(Values v, Zone zone) {
  TubeValues out{};
  const int q = OuterQuadrant(zone);
  for (int t = 1; t <= kTubes; ++t) {
    if (v[0] == kBeamValues) out[t - 1] = BeamSlot(v, t, kOuterBeam[q]);
    if (v[0] == kQuadrantValues) out[t - 1] = QuadrantSlot(v, t, q);
  }
  return out;
}

}  // namespace krv::datafiles
