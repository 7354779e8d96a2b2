#pragma once

#include <cstdint>
#include <memory>

#include "krv-sim/units.h"

namespace krv::sim {

// The light controller at 125: takes the outlet-switch, ramp and rapid-pulse
// frames (nothing follows their echo), switches its outlets by them and
// reports the outlets in its answer to the status request.
std::unique_ptr<Unit> MakeLightController(int address, const UnitConfig& config, uint64_t seed);

}  // namespace krv::sim
