/*
 * Turns a counts row into per-tube values: a full row is copied, and a light controller's short
 * rows are unpacked from bit flags and two-byte words.
 */
#include <algorithm>

#include "protocol/datafiles/row_values.h"

namespace krv::datafiles {

namespace {

int64_t Bit(int64_t byte, int i) { return (byte & (int64_t{1} << i)) != 0 ? 1 : 0; }

// Two received bytes as one value, high byte first.
int64_t Word(Values v, size_t highColumn) { return 256 * v[highColumn] + v[highColumn + 1]; }

}  // namespace

TubeValues CountsRowValues(Values counts, bool lightController) {
  TubeValues out{};
  const int64_t n = counts[0];
  if (n == kTubes) {
    std::copy_n(counts.begin() + 1, kTubes, out.begin());
  } else if (lightController && n == 1) {
    for (int k = 0; k < 6; ++k) out[k] = Bit(counts[1], k);
  } else if (lightController && n == 9) {
    for (int k = 0; k < 4; ++k) out[k] = Bit(counts[1], k);
    // Bit 4 gives 2 when set and 1 when clear.
    out[6] = Bit(counts[1], 4) ? 2 : 1;
    // Words come from columns 2-3, 4-5, 6-7 and 8-9; bytes 1 and 44 give 300.
    for (size_t w = 0; w < 4; ++w) out[7 + w] = Word(counts, 2 + 2 * w);
  }
  // Any other count, or a short row without the light controller, leaves all zeros.
  return out;
}

}  // namespace krv::datafiles
