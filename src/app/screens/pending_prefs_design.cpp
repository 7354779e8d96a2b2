// The preferences page's controls the Open handler writes, until the page is built.
#include "app/screens/window_design.h"

namespace krv {

const DesignGroup& PendingPrefsDesign() {
  static const DesignGroup group{
      .records = {{.kind = ui::Kind::Label, .name = "TapNowLabel", .left = 41, .top = 356, .width = 100,
                   .height = 20, .page = 2, .text = "Tap Now: #120"}},
      .hooks = {},
  };
  return group;
}

}  // namespace krv
