#pragma once

#include "protocol/datafiles/row_text.h"

namespace krv::datafiles {

// Value counts of the two multi-slot layouts.
inline constexpr int64_t kQuadrantValues = 128;  // 4 quadrant slots per tube
inline constexpr int64_t kBeamValues = 512;      // 16 beam slots per tube

// Quadrant q (1..4) of tube t (1..32) in a 128-value row.
inline int64_t QuadrantSlot(Values v, int t, int q) { return v[static_cast<size_t>(4 * (t - 1) + q)]; }

// Beam b (1..16) of tube t (1..32) in a 512-value row.
inline int64_t BeamSlot(Values v, int t, int b) { return v[static_cast<size_t>(16 * (t - 1) + b)]; }

}  // namespace krv::datafiles
