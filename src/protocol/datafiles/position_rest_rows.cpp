/*
 * Turns the position and rest arrays of a reading into 32 tube columns; any array whose count is
 * not exactly 32 gives all zeros.
 */
#include <algorithm>

#include "protocol/datafiles/row_values.h"

namespace krv::datafiles {

TubeValues PositionValues(Values v) {
  TubeValues out{};
  if (v[0] != kTubes) return out;
  for (int t = 1; t <= kTubes; ++t) out[t - 1] = std::clamp<int64_t>(v[t], 1, 15);
  return out;
}

TubeValues RestValues(Values v) {
  TubeValues out{};
  if (v[0] == kTubes) std::copy_n(v.begin() + 1, kTubes, out.begin());
  return out;
}

}  // namespace krv::datafiles
