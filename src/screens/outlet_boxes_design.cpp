#include "screens/window_design.h"

namespace krv {

// Hidden templates on the window itself: the lights page clones one box and one
// number per outlet from them.
const DesignGroup& OutletBoxesDesign() {
  static const DesignGroup group{
      .records =
          {
              {.kind = ui::Kind::RoundRectangle, .name = "LightBoxT", .index = 0, .left = 508, .top = 84, .width = 10,
               .height = 10, .visible = false, .cornerWidth = 4, .cornerHeight = 4},
              {.kind = ui::Kind::Label, .name = "LightNumberT", .index = 0, .left = 508, .top = 64, .width = 11,
               .height = 20, .visible = false, .text = "1", .align = ui::Align::Center},
          },
      .hooks = {},
  };
  return group;
}

}  // namespace krv
