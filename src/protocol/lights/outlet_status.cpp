/*
 * Colours the six outlet boxes from the light controller's last status and the on-bits of its
 * reply.
 */
#include "protocol/lights/outlet_status.h"

#include "protocol/link/status_codes.h"

namespace krv::lights {

namespace {

ui::Color StatusFill(int64_t status) {
  switch (status) {
    case StatusNone: return 0xFFFFFF;
    case StatusPowerOnReset: return 0xFFFF00;
    case StatusNoConnection: return 0x000000;
    default: return 0xFF0000;
  }
}

}  // namespace

std::array<ui::Color, kOutletCount> OutletBoxColors(int64_t status, int64_t bits) {
  std::array<ui::Color, kOutletCount> colors{};
  for (size_t k = 0; k < kOutletCount; ++k) {
    // Any status other than StatusGood fills all six boxes with the status colour and ignores the
    // bits. StatusGoodLightOff and StatusGoodLightOn therefore show red.
    colors[k] = status != StatusGood ? StatusFill(status) : ((bits >> k) & 1) != 0 ? kOutletOn : kOutletOff;
  }
  return colors;
}

}  // namespace krv::lights
