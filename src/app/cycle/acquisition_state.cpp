/*
 * Names each acquisition state by its position in a fixed table, so the table must follow the
 * enum's order.
 */
#include "app/cycle/acquisition_state.h"

#include <array>

namespace krv {

std::string_view StateName(AcquisitionState state) {
  static constexpr std::array<std::string_view, 7> kNames = {
      "", "CheckStatus", "MonLoop", "SaveData", "TransmitLights", "WaitforData", "PortReset"};
  return kNames[static_cast<size_t>(state)];
}

}  // namespace krv
