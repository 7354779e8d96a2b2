/*
 * Picks one tube pair's kTubes beam values out of a beam row; any other row gives zeros.
 */
#include <algorithm>

#include "protocol/datafiles/row_values.h"
#include "protocol/datafiles/tube_slots.h"

namespace krv::datafiles {

TubeValues BeamPairValues(Values v, int oddTube) {
  TubeValues out{};
  // oddTube 3 starts at column 33.
  if (v[0] == kBeamValues) std::copy_n(v.begin() + 16 * (oddTube - 1) + 1, kTubes, out.begin());
  return out;
}

}  // namespace krv::datafiles
