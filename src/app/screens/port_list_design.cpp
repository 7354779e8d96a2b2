/*
 * Lays out the preferences page's underlined serial-port heading and eight port rows. The rows are
 * elements 0 to 7 of one indexed PortList label and share one mouse-down handler.
 */
#include "app/main_window.h"
#include "app/screens/window_design.h"

namespace krv {

namespace {

constexpr int kPrefsPage = 2;

ui::DesignRecord PortRow(int row) {
  // Rows are 20 pixels apart: row 0 is at top 136, row 7 at 276.
  return {.kind = ui::Kind::Label, .name = "PortList", .index = row, .left = 185, .top = 136 + 20 * row,
          .width = 120, .height = 20, .page = kPrefsPage, .text = "Serial Port"};
}

}  // namespace

const DesignGroup& PortListDesign() {
  static const DesignGroup group{
      .records = {{.kind = ui::Kind::Label, .name = "PortText", .left = 187, .top = 116, .width = 100, .height = 20,
                   .page = kPrefsPage, .text = "Serial Port", .font = {.underline = true}},
                  PortRow(0), PortRow(1), PortRow(2), PortRow(3), PortRow(4), PortRow(5), PortRow(6), PortRow(7)},
      .hooks = {ui::OnMouseDown("PortText", &MainWindow::PortText_MouseDown),
                ui::OnMouseDown("PortList", &MainWindow::PortList_MouseDown)},
  };
  return group;
}

}  // namespace krv
