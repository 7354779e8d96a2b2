/*
 * Supplies the design records and handler hooks for the controls that sit on the window itself
 * rather than on a page: these records set no page. Seven grey lines frame the area. LineTop,
 * LineMid and LineBottom sit at y 40, 108 and 408; LineFarLeft and LineFarRt at x 16 and 703;
 * LineSelRt and LineDateRt split the top band at x 306 and 490. The reading band pairs
 * right-aligned Date, Time and Index captions at x 334 with their values at x 390.
 */
#include "app/main_window.h"
#include "app/screens/window_design.h"

namespace krv {

// The frame around the page panel, on the window itself: the top strip, the
// selection labels, the reading band, the test-mode menus, the status line,
// the frame lines, the timer and the serial port.
const DesignGroup& FrameDesign() {
  // Built once on the first call and shared by every caller. MainTimer starts Off with a period of
  // 50, and its action hook is MainTimer_Action. The serial port control opens at 1200 baud, 8
  // data bits, no parity, 1 stop bit, with XON, CTS and DTR off. These controls start hidden: the
  // tick counters, Time2GoTestText, MaxTicksText, the red "Port Unavailable" ErrorBanner, the
  // LightBoxT and LightNumberT templates, TotalsLabel, DataSelectMenu and QuitAgainText.
  // ChannelSelectMenu starts visible, but showing the data screen sets its visibility from test
  // mode.
  static const DesignGroup group{
      .records =
          {
          {.kind = ui::Kind::Label, .name = "PrefsLabel", .left = 212, .top = 46, .width = 90, .height = 18, .text = "Preferences", .align = ui::Align::Center},
          {.kind = ui::Kind::Timer, .name = "MainTimer", .mode = ui::TimerMode::Off, .period = 50},
          {.kind = ui::Kind::Label, .name = "TimerCntText", .left = 215, .top = 411, .width = 50, .height = 20, .visible = false, .text = "TimerCt", .align = ui::Align::Center},
          {.kind = ui::Kind::Label, .name = "Time2GoNumber", .left = 408, .top = 20, .width = 20, .height = 20, .text = "30", .align = ui::Align::Right},
          {.kind = ui::Kind::Label, .name = "Time2GoLabel", .left = 309, .top = 20, .width = 100, .height = 20, .text = "Next:", .align = ui::Align::Right},
          {.kind = ui::Kind::Label, .name = "Time2GoUnit", .left = 433, .top = 20, .width = 60, .height = 20, .text = "minutes"},
          {.kind = ui::Kind::Label, .name = "DateofReading", .left = 390, .top = 45, .width = 90, .height = 20, .text = "0"},
          {.kind = ui::Kind::Label, .name = "TimeofReading", .left = 390, .top = 65, .width = 90, .height = 20, .text = "0"},
          {.kind = ui::Kind::Label, .name = "DateLabel", .left = 334, .top = 45, .width = 50, .height = 20, .text = "Date:", .align = ui::Align::Right},
          {.kind = ui::Kind::Label, .name = "TimeLabel", .left = 334, .top = 65, .width = 50, .height = 20, .text = "Time:", .align = ui::Align::Right},
          {.kind = ui::Kind::Label, .name = "IndexLabel", .left = 334, .top = 85, .width = 50, .height = 20, .text = "Index:", .align = ui::Align::Right},
          {.kind = ui::Kind::Label, .name = "IndexText", .left = 390, .top = 85, .width = 90, .height = 20, .text = "0"},
          {.kind = ui::Kind::Label, .name = "LightStatusLabel", .left = 505, .top = 45, .width = 80, .height = 20, .text = "Lights", .align = ui::Align::Center},
          {.kind = ui::Kind::Label, .name = "DelTicksText", .left = 269, .top = 411, .width = 140, .height = 20, .visible = false, .text = "Del Ticks"},
          {.kind = ui::Kind::Label, .name = "Time2GoTestText", .left = 504, .top = 20, .width = 50, .height = 20, .visible = false, .text = "TTGtest", .align = ui::Align::Center},
          {.kind = ui::Kind::Line, .name = "LineMid", .color = 0x808080, .x1 = 16, .y1 = 108, .x2 = 703, .y2 = 108},
          {.kind = ui::Kind::Line, .name = "LineBottom", .color = 0x808080, .x1 = 16, .y1 = 408, .x2 = 703, .y2 = 408},
          {.kind = ui::Kind::Label, .name = "MonitorStatusLabel", .left = 121, .top = 46, .width = 80, .height = 18, .text = "Status All", .align = ui::Align::Center},
          {.kind = ui::Kind::Label, .name = "VersionText", .left = 21, .top = 410, .width = 180, .height = 20, .text = "Version"},
          {.kind = ui::Kind::Label, .name = "QuitText", .left = 657, .top = 410, .width = 38, .height = 20, .text = "Quit"},
          {.kind = ui::Kind::Label, .name = "MaxTicksText", .left = 419, .top = 411, .width = 60, .height = 20, .visible = false, .text = "Max Ticks"},
          {.kind = ui::Kind::SerialPortControl, .name = "KRVSerial", .serial = {.line = {.baud = 1200, .dataBits = 8, .parity = platform::Parity::None, .stopBits = 1}, .xon = false, .cts = false, .dtr = false}},
          {.kind = ui::Kind::Label, .name = "ErrorBanner", .left = 183, .top = 4, .width = 160, .height = 20, .visible = false, .text = "Port Unavailable", .color = 0xFF0000, .align = ui::Align::Center},
          {.kind = ui::Kind::Label, .name = "LightsLabel", .left = 110, .top = 86, .width = 100, .height = 18, .text = "Light Controller", .align = ui::Align::Center},
          {.kind = ui::Kind::RoundRectangle, .name = "LightBoxT", .index = 0, .left = 508, .top = 84, .width = 10, .height = 10, .visible = false, .cornerWidth = 4, .cornerHeight = 4},
          {.kind = ui::Kind::Label, .name = "LightNumberT", .index = 0, .left = 508, .top = 64, .width = 11, .height = 20, .visible = false, .text = "1", .align = ui::Align::Center},
          {.kind = ui::Kind::Label, .name = "TotalsLabel", .left = 572, .top = 20, .width = 130, .height = 20, .visible = false, .text = "Totals: "},
          {.kind = ui::Kind::Label, .name = "SelectLabel", .left = 110, .top = 20, .width = 100, .height = 20, .text = "Display Select", .align = ui::Align::Center},
          {.kind = ui::Kind::Label, .name = "MonitorDataLabel", .left = 121, .top = 66, .width = 80, .height = 20, .text = "Monitor 1", .align = ui::Align::Center},
          {.kind = ui::Kind::Label, .name = "HelpLabel", .left = 217, .top = 86, .width = 80, .height = 18, .text = "Help", .align = ui::Align::Center},
          {.kind = ui::Kind::Label, .name = "LiveText", .left = 20, .top = 46, .width = 90, .height = 20, .text = "Current Data", .align = ui::Align::Center},
          {.kind = ui::Kind::Label, .name = "FileText", .left = 20, .top = 66, .width = 90, .height = 20, .text = "Latest Reading", .align = ui::Align::Center},
          {.kind = ui::Kind::Line, .name = "LineSelRt", .color = 0x808080, .x1 = 306, .y1 = 40, .x2 = 306, .y2 = 108},
          {.kind = ui::Kind::Line, .name = "LineTop", .color = 0x808080, .x1 = 16, .y1 = 40, .x2 = 703, .y2 = 40},
          {.kind = ui::Kind::Line, .name = "LineFarLeft", .color = 0x808080, .x1 = 16, .y1 = 40, .x2 = 16, .y2 = 408},
          {.kind = ui::Kind::Line, .name = "LineDateRt", .color = 0x808080, .x1 = 490, .y1 = 40, .x2 = 490, .y2 = 108},
          {.kind = ui::Kind::Line, .name = "LineFarRt", .color = 0x808080, .x1 = 703, .y1 = 40, .x2 = 703, .y2 = 408},
          {.kind = ui::Kind::PopupMenu, .name = "DataSelectMenu", .left = 602, .top = 49, .width = 100, .height = 20, .visible = false, .rows = {"Counts", "Levels", "Totals", "Dump"}, .listIndex = 0},
          {.kind = ui::Kind::PopupMenu, .name = "ChannelSelectMenu", .left = 650, .top = 75, .width = 50, .height = 20, .rows = {"1", "2", "3", "4", "5"}, .listIndex = 0},
          {.kind = ui::Kind::Label, .name = "QuitAgainText", .left = 606, .top = 410, .width = 38, .height = 20, .visible = false, .text = "Quit", .align = ui::Align::Right},
          },
      .hooks =
          {
              ui::OnMouseDown("Time2GoTestText", &MainWindow::Time2GoTestText_MouseDown),
              ui::OnMouseDown("VersionText", &MainWindow::VersionText_MouseDown),
              ui::OnOpen("VersionText", &MainWindow::VersionText_Open),
              ui::OnMouseDown("QuitText", &MainWindow::QuitText_MouseDown),
              ui::OnMouseDown("QuitAgainText", &MainWindow::QuitAgainText_MouseDown),
              ui::OnAction("MainTimer", &MainWindow::MainTimer_Action),
              ui::OnMouseDown("MaxTicksText", &MainWindow::MaxTicksText_MouseDown),
              ui::OnOpen("ChannelSelectMenu", &MainWindow::ChannelSelectMenu_Open),
              ui::OnMouseDown("TotalsLabel", &MainWindow::TotalsLabel_MouseDown),
          },
  };
  // DataSelectMenu's rows are Counts, Levels, Totals and Dump. The display refresh compares the
  // menu's text with "Totals" to choose the totals view, so renaming that row changes the view
  // chosen. The nine hooks bind mouse-down, open and timer-action events to MainWindow members by
  // control name. VersionText takes both a mouse-down and an open hook, and ChannelSelectMenu an
  // open hook.
  return group;
}

}  // namespace krv
