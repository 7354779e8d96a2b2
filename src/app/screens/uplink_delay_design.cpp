/*
 * Declares one label on page 2 of the main panel, 160 by 20 pixels at left 340 and top 283, with
 * fixed text and no handlers.
 */
#include "app/screens/window_design.h"

namespace krv {

const DesignGroup& UplinkDelayDesign() {
  static const DesignGroup group{
      .records = {{.kind = ui::Kind::Label,
                   .name = "UplinkDelayLabel",
                   .left = 340,
                   .top = 283,
                   .width = 160,
                   .height = 20,
                   .page = 2,
                   .text = "Transmit Time: 1.4 sec"}},
      .hooks = {},
  };
  return group;
}

}  // namespace krv
