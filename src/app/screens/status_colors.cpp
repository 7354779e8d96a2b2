/*
 * Maps the status code of a monitor's last exchange to a box fill: 0 white, 1, 3 and 4 green, 24
 * yellow, 50 black, and every other code red.
 */
#include "app/screens/status_colors.h"

namespace krv::screens {

ui::Color StatusColor(int64_t status) {
  switch (status) {
    case 0:
      return kWhite;
    case 1:
    case 3:
    case 4:
      return kGreen;
    case 24:
      return kYellow;
    case 50:
      return kBlack;
    default:
      return kRed;
  }
}

}  // namespace krv::screens
