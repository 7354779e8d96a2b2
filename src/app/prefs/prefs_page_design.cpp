/*
 * Builds the preferences page's design: one group of control records placed on page 2, plus the
 * mouse hooks that bind those controls to MainWindow handlers. Small builders fill in the fields
 * that controls of one sort share, so each entry in the list gives only its name, place and text.
 * Check squares and their captions take their height from a row number, and the caption's place
 * follows from its square's. The twelve data-kind squares get their hooks from kKindSquares rather
 * than from a written list.
 */
#include "app/main_window.h"
#include "app/prefs/data_kind_squares.h"
#include "app/screens/window_design.h"

namespace krv {

namespace {

// Every builder sets this page, so no record of this group lands on another page.
constexpr int kPrefsPage = 2;
// The left edges of the Acquire and Save square columns; their captions start 13 px further right,
// at 353 and 441.
constexpr int kAcquireLeft = 340;
constexpr int kSaveLeft = 428;

// Headings are always 20 px tall and underlined; only their alignment varies.
ui::DesignRecord Heading(std::string name, int left, int top, int width, std::string text, ui::Align align) {
  return {.kind = ui::Kind::Label, .name = std::move(name), .left = left, .top = top, .width = width, .height = 20,
          .page = kPrefsPage, .text = std::move(text), .align = align, .font = {.underline = true}};
}

// Body texts are left-aligned unless the caller asks otherwise, and their height is free
// (UpdIntText is 26 px).
ui::DesignRecord Text(std::string name, int left, int top, int width, int height, std::string text,
                      ui::Align align = ui::Align::Left) {
  return {.kind = ui::Kind::Label, .name = std::move(name), .left = left, .top = top, .width = width,
          .height = height, .page = kPrefsPage, .text = std::move(text), .align = align};
}

// All eight rows share the name "PortList" and differ only by index, so the one PortList hook
// serves every row; row 0 sits at top 136, row 7 at 276.
ui::DesignRecord PortRow(int row) {
  return {.kind = ui::Kind::Label, .name = "PortList", .index = row, .left = 185, .top = 136 + 20 * row,
          .width = 120, .height = 20, .page = kPrefsPage, .text = "Serial Port"};
}

// Row 1 to 6 of a column of check squares: the square, and its caption 13 px
// right and 5 px higher.
int SquareTop(int row) { return 141 + 20 * row; }

// A 10 x 10 square with 4 px corners; row 1 puts its top at 161. Passing visible as false hides
// it, as for "Ch 4" and "Ch 1+2".
ui::DesignRecord Square(std::string name, int left, int row, bool visible = true) {
  return {.kind = ui::Kind::RoundRectangle, .name = std::move(name), .left = left, .top = SquareTop(row),
          .width = 10, .height = 10, .page = kPrefsPage, .visible = visible, .cornerWidth = 4, .cornerHeight = 4};
}

// For row 1 of the Acquire column this gives left 353 and top 156.
ui::DesignRecord Caption(std::string name, int squareLeft, int row, std::string text, bool visible = true) {
  return {.kind = ui::Kind::Label, .name = std::move(name), .left = squareLeft + 13, .top = SquareTop(row) - 5,
          .width = 60, .height = 20, .page = kPrefsPage, .visible = visible, .text = std::move(text)};
}

// The twelve data-kind squares share one handler.
std::vector<WindowHook> WithSquareHooks(std::vector<WindowHook> hooks) {
  // Names come from kKindSquares, so a square record reaches DataKindSquare_MouseDown only if its
  // name matches an entry there.
  for (const prefs::KindSquare& square : prefs::kKindSquares) {
    hooks.push_back(ui::OnMouseDown(square.name, &MainWindow::DataKindSquare_MouseDown));
  }
  // The caller's hooks come first, then the twelve square hooks.
  return hooks;
}

}  // namespace

// The preferences page: the readings' and the tapper's steppers (left), the
// serial port list (middle) and the data-kind squares (right), in creation order.
const DesignGroup& PrefsPageDesign() {
  using enum ui::Align;
  // A function-local static, so the group is built once, on the first call, and later calls get
  // the same object; the records' order need not follow rows (ImportPositionBox comes after its
  // caption).
  static const DesignGroup group{
      .records =
          {
              Heading("MonRangeLabel", 39, 116, 100, "Monitor Range", Center),
              Text("MonRangeText", 39, 134, 100, 20, "1 to 1", Center),
              Heading("UpdIntLabel", 29, 158, 120, "Reading Interval", Center),
              Text("UpdIntText", 39, 176, 100, 26, "1 minute", Center),
              Heading("EclosionLabel", 46, 296, 120, "Eclosion Monitor", Left),
              Text("TapCountLabel", 41, 336, 100, 20, "Tap Count: 10"),
              Text("TapIntLabel", 41, 316, 135, 20, "Tap Interval: 60 mins"),
              Text("TapNowLabel", 41, 356, 100, 20, "Tap Now: #120"),
              Heading("PortText", 187, 116, 100, "Serial Port", Left),
              PortRow(0), PortRow(1), PortRow(2), PortRow(3), PortRow(4), PortRow(5), PortRow(6), PortRow(7),
              Heading("KRV5MLabel", 338, 116, 130, "KRV5 Data Select", Center),
              Text("KRV5MDataLabel", 335, 135, 60, 20, "Acquire", Center),
              Text("KRV5MSaveLabel", 418, 135, 60, 20, "Save", Center),
              Square("ExportCh12Box", kSaveLeft, 6, false),
              Square("ExportHalfBox", kSaveLeft, 2),
              Square("ExportQuadBox", kSaveLeft, 3),
              Square("ExportBeamBox", kSaveLeft, 4),
              Square("ExportCh4Box", kSaveLeft, 5, false),
              Square("ExportTotalBox", kSaveLeft, 1),
              Caption("ExportCh12Label", kSaveLeft, 6, "Ch 1+2", false),
              Caption("ExportHalfLabel", kSaveLeft, 2, "Half"),
              Caption("ExportQuadLabel", kSaveLeft, 3, "Quad"),
              Caption("ExportBeamLabel", kSaveLeft, 4, "Beam"),
              Caption("ExportCh4Label", kSaveLeft, 5, "Ch 4", false),
              Caption("ExportTotalLabel", kSaveLeft, 1, "Total"),
              Square("ImportCountsBox", kAcquireLeft, 2),
              Caption("ImportCountsLabel", kAcquireLeft, 2, "Counts"),
              Square("ImportDwellBox", kAcquireLeft, 3),
              Caption("ImportDwellLabel", kAcquireLeft, 3, "Dwell"),
              Square("ImportMovesBox", kAcquireLeft, 1),
              Caption("ImportMovesLabel", kAcquireLeft, 1, "Moves"),
              Square("ImportLatencyBox", kAcquireLeft, 4),
              Caption("ImportLatencyLabel", kAcquireLeft, 4, "Latency"),
              Caption("ImportPositionLabel", kAcquireLeft, 5, "Position"),
              Square("ImportRestBox", kAcquireLeft, 6),
              Caption("ImportRestLabel", kAcquireLeft, 6, "Rest"),
              Square("ImportPositionBox", kAcquireLeft, 5),
              Text("UplinkDelayLabel", 340, 283, 160, 20, "Transmit Time: 1.4 sec"),
          },
      .hooks = WithSquareHooks({
              ui::OnMouseDown("MonRangeText", &MainWindow::MonRangeText_MouseDown),
              ui::OnMouseUp("MonRangeText", &MainWindow::MonRangeText_MouseUp),
              ui::OnMouseDown("UpdIntText", &MainWindow::UpdIntText_MouseDown),
              ui::OnMouseDown("TapCountLabel", &MainWindow::TapCountLabel_MouseDown),
              ui::OnMouseDown("TapIntLabel", &MainWindow::TapIntLabel_MouseDown),
              ui::OnMouseDown("TapNowLabel", &MainWindow::TapNowLabel_MouseDown),
              ui::OnMouseDown("PortText", &MainWindow::PortText_MouseDown),
              ui::OnMouseDown("PortList", &MainWindow::PortList_MouseDown),
          }),
  };
  // A reference to the static, so it stays valid after the call returns.
  return group;
}

}  // namespace krv
