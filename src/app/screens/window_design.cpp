/*
 * Defines the main window's own record and the list of design groups. CreateControls joins the
 * groups' records and hooks in the order of this list, so that order is the order in which the
 * controls are created.
 */
#include "app/screens/window_design.h"

namespace krv {

ui::WindowRecord MainWindowRecord() { return {.title = "KRVSystem3", .width = 720, .height = 435}; }

std::vector<const DesignGroup*> MainWindowDesign() {
  return {&PanelDesign(), &FrameDesign(), &DataPageDesign(), &SelectionLabelsDesign(), &PrefsPageDesign(),
          &LightsPageDesign()};
}

const DesignGroup& PanelDesign() {
  // One panel with pages 0 to 2, opening on page 0; the page numbers in other records refer to
  // these pages.
  static const DesignGroup group{
      .records = {{.kind = ui::Kind::PagePanel,
                   .name = "MainPanel",
                   .left = 20,
                   .top = 108,
                   .width = 684,
                   .height = 297,
                   .pageCount = 3,
                   .currentPage = 0}},
      .hooks = {},
  };
  return group;
}

}  // namespace krv
