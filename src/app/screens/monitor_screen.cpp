/*
 * Builds the data page's cloned controls once. Each clone is placed by its index as an offset from
 * its template's position and stored in monitorScreen's 1-based arrays.
 */
#include <string>

#include "app/main_window.h"
#include "app/screens/status_colors.h"

namespace krv {

namespace {
constexpr int kMonitors = 120;
constexpr int kBoxRows = 10;
constexpr int kBoxRowStep = 25;
constexpr int kBoxColumnStep = 56;
constexpr int kCells = 128;
constexpr int kCellsPerRow = 16;
constexpr int kCellsPerGroup = 4;
constexpr int kGridRowStep = 31;
constexpr int kCellStep = 35;
constexpr int kGroupGap = 7;
constexpr int kFirstCellOffset = 44;
constexpr int kHeaders = 16;
constexpr int kRightHeaderOffset = 637;
}  // namespace

// Clones the data page's status boxes, their number labels, the grid's value
// cells and its row headers from the hidden templates; every clone stays hidden.
void MainWindow::CreateMonitorScreen() {
  // Boxes fill columns of ten, 25 pixels apart, with columns 56 apart: box 23 sits 50 down and 112
  // right of the template.
  for (int i = 1; i <= kMonitors; ++i) {
    ui::RoundRectangle& box = Clone<ui::RoundRectangle>("StatusBoxT");
    monitorScreen.StatusBox[i] = &box;
    box.SetTop(box.Top() + kBoxRowStep * ((i - 1) % kBoxRows));
    box.SetLeft(box.Left() + kBoxColumnStep * ((i - 1) / kBoxRows));
    ui::Label& label = Clone<ui::Label>("StatusLabelT");
    monitorScreen.StatusLabel[i] = &label;
    // Each number label sits 5 above and 13 right of its box.
    label.SetTop(box.Top() - 5);
    label.SetLeft(box.Left() + 13);
    label.SetText(std::to_string(i));
  }
  for (int i = 1; i <= kCells; ++i) {
    ui::Label& cell = Clone<ui::Label>("ChTextT");
    monitorScreen.ChText[i] = &cell;
    // Sixteen cells to a row, with an extra 7 pixels after every fourth: column 5 sits 44 + 175 +
    // 7 = 226 right of the template.
    const int row = (i - 1) / kCellsPerRow;
    const int column = (i - 1) % kCellsPerRow;
    cell.SetTop(cell.Top() + kGridRowStep * row);
    cell.SetLeft(cell.Left() + kFirstCellOffset + kCellStep * column + kGroupGap * (column / kCellsPerGroup));
    cell.SetText("");
  }
  for (int j = 1; j <= kHeaders; ++j) {
    ui::Label& header = Clone<ui::Label>("ChTextT");
    monitorScreen.ChTextHeader[j] = &header;
    // Headers pair up per grid row: odd ones stay at the template's left, even ones sit 637
    // further right.
    header.SetTop(header.Top() + kGridRowStep * ((j - 1) / 2));
    header.SetLeft(header.Left() + kRightHeaderOffset * ((j - 1) % 2));
    header.SetText("");
  }
  for (int k = 0; k <= 3; ++k) Get<ui::Label>("ShowDataTypeLabel", k).SetTextColor(screens::kGrey);
}

}  // namespace krv
