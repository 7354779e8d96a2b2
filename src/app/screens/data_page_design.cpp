/*
 * Supplies the data page's design records and the two mouse-down hooks that tie its labels and
 * arrows to the main window. All records sit on page 1. The five grid lines run from y 149 to 394,
 * the same span as kLineSepY1 and kLineSepY2, and their x positions 69, 216, 363, 510 and 659 are
 * 147 px apart. The five ShowDataTypeLabel records take indexes 0..4, matching kDataKindLabels.
 * Their texts and widths are replaced at run time from the acquired kinds. A press on one of them
 * only records the requested kind, which the next display refresh applies.
 */
#include "app/main_window.h"
#include "app/screens/window_design.h"

namespace krv {

// The data page's own controls: the grid lines, the three hidden templates of
// the status boxes, their labels and the grid cells, the status row of one
// monitor, the data-kind labels and the bank arrows. Only the lines start visible.
const DesignGroup& DataPageDesign() {
  // Function-local static: built once on the first call, then shared by every caller as the same
  // object. The records list the two PopupArrowLR arrows as index 0 facing left and index 1 facing
  // right. The three templates with index 0 (StatusBoxT, StatusLabelT, ChTextT) start hidden,
  // along with the status row, the data-kind labels and the min/max label.
  static const DesignGroup group{
      .records =
          {
          {.kind = ui::Kind::Line, .name = "LineDataLeft", .page = 1, .color = 0x808080, .x1 = 69, .y1 = 149, .x2 = 69, .y2 = 394},
          {.kind = ui::Kind::Line, .name = "LineDataRight", .page = 1, .color = 0x808080, .x1 = 659, .y1 = 149, .x2 = 659, .y2 = 394},
          {.kind = ui::Kind::Line, .name = "LineData1", .page = 1, .color = 0x808080, .x1 = 216, .y1 = 149, .x2 = 216, .y2 = 394},
          {.kind = ui::Kind::Line, .name = "LineData2", .page = 1, .color = 0x808080, .x1 = 363, .y1 = 149, .x2 = 363, .y2 = 394},
          {.kind = ui::Kind::Line, .name = "LineData3", .page = 1, .color = 0x808080, .x1 = 510, .y1 = 149, .x2 = 510, .y2 = 394},
          {.kind = ui::Kind::RoundRectangle, .name = "StatusBoxT", .index = 0, .left = 37, .top = 122, .width = 10, .height = 10, .page = 1, .visible = false, .cornerWidth = 4, .cornerHeight = 4},
          {.kind = ui::Kind::Label, .name = "StatusLabelT", .index = 0, .left = 51, .top = 117, .width = 36, .height = 20, .page = 1, .visible = false, .text = "Status"},
          {.kind = ui::Kind::Label, .name = "StatusColon", .left = 89, .top = 117, .width = 6, .height = 20, .page = 1, .visible = false, .text = ":", .font = {.bold = true}},
          {.kind = ui::Kind::Label, .name = "StatusText", .left = 96, .top = 117, .width = 40, .height = 20, .page = 1, .visible = false, .text = "1"},
          {.kind = ui::Kind::Label, .name = "ChTextT", .index = 0, .left = 28, .top = 152, .width = 35, .height = 20, .page = 1, .visible = false, .text = "00000", .align = ui::Align::Center},
          {.kind = ui::Kind::RoundRectangle, .name = "MonitorLightBox", .left = 142, .top = 122, .width = 10, .height = 10, .page = 1, .visible = false, .cornerWidth = 4, .cornerHeight = 4},
          {.kind = ui::Kind::Label, .name = "MonitorLightLabel", .left = 155, .top = 117, .width = 80, .height = 20, .page = 1, .visible = false, .text = "Light Sensor"},
          {.kind = ui::Kind::Label, .name = "ShowDataTypeLabel", .index = 0, .left = 277, .top = 117, .width = 55, .height = 20, .page = 1, .visible = false, .text = "Moves"},
          {.kind = ui::Kind::Label, .name = "ShowDataTypeLabel", .index = 1, .left = 337, .top = 117, .width = 55, .height = 20, .page = 1, .visible = false, .text = "Counts"},
          {.kind = ui::Kind::Label, .name = "ShowDataTypeLabel", .index = 2, .left = 397, .top = 117, .width = 55, .height = 20, .page = 1, .visible = false, .text = "Dwell"},
          {.kind = ui::Kind::Label, .name = "ShowDataTypeLabel", .index = 3, .left = 457, .top = 117, .width = 55, .height = 20, .page = 1, .visible = false, .text = "Latency"},
          {.kind = ui::Kind::Label, .name = "ChanMinMax", .left = 622, .top = 117, .width = 70, .height = 20, .page = 1, .visible = false, .text = "Min/Max"},
          {.kind = ui::Kind::Label, .name = "ShowDataTypeLabel", .index = 4, .left = 517, .top = 117, .width = 55, .height = 20, .page = 1, .visible = false, .text = "Rest"},
          {.kind = ui::Kind::PopupArrow, .name = "PopupArrowLR", .index = 0, .left = 37, .top = 393, .width = 10, .height = 10, .page = 1, .visible = false, .facing = ui::Facing::Left},
          {.kind = ui::Kind::PopupArrow, .name = "PopupArrowLR", .index = 1, .left = 48, .top = 393, .width = 10, .height = 10, .page = 1, .visible = false, .facing = ui::Facing::Right},
          },
      .hooks =
          {
              ui::OnMouseDown("ShowDataTypeLabel", &MainWindow::ShowDataTypeLabel_MouseDown),
              ui::OnMouseDown("PopupArrowLR", &MainWindow::PopupArrowLR_MouseDown),
          },
  };
  // The reference stays valid for the rest of the program, because the group is a static.
  return group;
}

}  // namespace krv
