/*
 * Gives the label text for a random-period kind number.
 */
#include "protocol/lights/light_schedule.h"

namespace krv::lights {

std::string GetRVText(int64_t kind) {
  switch (kind) {
    case 1:
      return "Rn";
    case 2:
      return "Ru";
    default:
      return "  ";
  }
}

}  // namespace krv::lights
