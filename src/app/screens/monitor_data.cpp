/*
 * Fills the data page's grid for one monitor from a plan of sections, each either a data kind
 * named by one letter or a blank row. ShowMonitorData sets the status text, colon and light box,
 * then walks the plan, passing the next free grid row from section to section. It ends the grid
 * lines below the last row used and blanks the rest. Sections write their texts into the cloned
 * cell and header labels, counted 1-based across the whole grid.
 */
#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/screens/channel_grid.h"

namespace krv {

namespace {

constexpr ui::Color kLightOn = 0xFF7D00;
constexpr ui::Color kLightOff = 0x0000FF;
constexpr int64_t kLightOffStatus = 3;
constexpr int64_t kLightOnStatus = 4;

constexpr const char* kGridLines[] = {"LineDataLeft", "LineData1", "LineData2", "LineData3", "LineDataRight"};

// Statuses 3 and 4 report the light as off and as on.
bool ReportedLight(int64_t status) { return status == kLightOffStatus || status == kLightOnStatus; }

void ShowLightSensor(MainWindow& w, int64_t status) {
  // The light box and its label show only on page 0 and only for those two statuses; the fill is
  // set only while shown.
  const bool shown = ReportedLight(status) && w.display.TabSelect == 0;
  ui::RoundRectangle& box = w.Get<ui::RoundRectangle>("MonitorLightBox");
  box.SetVisible(shown);
  w.Get<ui::Label>("MonitorLightLabel").SetVisible(shown);
  if (shown) box.SetFillColor(status == kLightOnStatus ? kLightOn : kLightOff);
}

// The data row a kind letter reads; an unknown letter reads none.
std::span<const int64_t> KindRow(const MainWindow& w, char kind, int64_t row) {
  // Letter 'T' reads the totals rather than the per-row data; any other unlisted letter gives an
  // empty span.
  const auto at = static_cast<size_t>(row);
  switch (kind) {
    case 'M': return w.rows.DataMoves[at];
    case 'C': return w.rows.DataCounts[at];
    case 'D': return w.rows.DataDwell[at];
    case 'L': return w.rows.DataLatency[at];
    case 'R': return w.rows.DataRest[at];
    case 'P': return w.rows.DataPosition[at];
    case 'T': return w.totals.TotalCounts[at];
    default: return {};
  }
}

// Writes texts into the grid's labels from label `first` (1-based) on; labels
// past the array's end are left out.
template <size_t N>
void WriteTexts(const std::array<ui::Label*, N>& labels, int64_t first, const std::vector<std::string>& texts) {
  // Index 0 and anything at N or beyond are skipped. With first = 17 and 16 texts, labels 17 to 32
  // are written.
  for (size_t i = 0; i < texts.size(); ++i) {
    const int64_t at = first + static_cast<int64_t>(i);
    if (at >= 1 && at < static_cast<int64_t>(N)) labels[static_cast<size_t>(at)]->SetText(texts[i]);
  }
}

void ShowBankArrows(MainWindow& w, bool shown) {
  for (int arrow = 0; arrow <= 1; ++arrow) w.Get<ui::PopupArrow>("PopupArrowLR", arrow).SetVisible(shown);
}

}  // namespace

void MainWindow::ShowMonitorData(int64_t status) {
  // A reported light shows as status 1.
  Get<ui::Label>("StatusText").SetText(std::to_string(ReportedLight(status) ? 1 : status));
  // The live view's colon blinks, one state a redraw.
  ui::Label& colon = Get<ui::Label>("StatusColon");
  // Outside live data the colon always reads ":"; in live data it swaps between "" and ":" on each
  // call.
  colon.SetText(display.LiveData && !colon.Text().empty() ? "" : ":");
  ShowLightSensor(*this, status);

  const int64_t row = UnitRow(display.MonSingle, display.LiveData ? RowCopy::Live : RowCopy::Reading);
  int64_t next = 1;
  const bool typed = rows.EnhancedDataRcvdFlag[static_cast<size_t>(row)];
  for (const screens::GridStep& step : screens::GridPlan(typed, display.ShowDataType)) {
    // Each section returns the grid row after its last, so sections stack down from row 1; kind 0
    // marks a blank row.
    next = step.kind == 0 ? ShowMonitorRowBlank(next)
                          : ShowMonitorRow(row, std::string_view(&step.kind, 1), step.tag, next);
  }
  // The grid lines stop at the first row no section used.
  const auto lineEnd = static_cast<int>(screens::LineEndY(next));
  for (const char* name : kGridLines) Get<ui::Line>(name).SetY2(lineEnd);
  while (next <= screens::kGridRows) next = ShowMonitorRowBlank(next);
}

// Writes the section from grid row `first` on; rows past the eighth are not drawn.
int64_t MainWindow::ShowMonitorRow(int64_t row, std::string_view kind, std::string_view tag, int64_t first) {
  // A kind that is not exactly one character becomes '\0', which KindRow maps to no data.
  const char letter = kind.size() == 1 ? kind.front() : '\0';
  const int64_t status = rows.MonitorStatus[static_cast<size_t>(row)];
  const bool good = status >= 1 && status <= kLightOnStatus;
  const screens::GridSection section =
      screens::SectionOf(letter, good, KindRow(*this, letter, row), tag, display.ShowBank);
  WriteTexts(monitorScreen.ChText, (first - 1) * screens::kCellsPerGridRow + 1, section.cells);
  // Two headers per grid row, left then right: grid row 3 writes headers 5 and 6.
  WriteTexts(monitorScreen.ChTextHeader, (first - 1) * 2 + 1, section.headers);
  ui::Label& minMax = Get<ui::Label>("ChanMinMax");
  // ChanMinMax is written only while shown, which ShowDataScreen limits to test mode.
  if (minMax.Visible()) minMax.SetText(section.minMax);
  ShowBankArrows(*this, section.bankArrows);
  return first + section.rows;
}

int64_t MainWindow::ShowMonitorRowBlank(int64_t gridRow) {
  // This runs even for a row out of range, so a blank row drawn after a section hides the arrows
  // that section showed.
  ShowBankArrows(*this, false);
  if (gridRow < 1 || gridRow > screens::kGridRows) return gridRow;
  WriteTexts(monitorScreen.ChText, (gridRow - 1) * screens::kCellsPerGridRow + 1,
             std::vector<std::string>(screens::kCellsPerGridRow));
  WriteTexts(monitorScreen.ChTextHeader, 2 * gridRow - 1, std::vector<std::string>(2));
  return gridRow + 1;
}

// Only asks for the bank: the next refresh applies it and redraws.
bool MainWindow::PopupArrowLR_MouseDown(ui::PopupArrow& arrow, int, int) {
  const int64_t step = arrow.Index() == 0 ? -1 : 1;
  // From bank 0 the left arrow (index 0) keeps 0; ShowBank itself is left unchanged here.
  display.ShowBankNext = std::clamp<int64_t>(display.ShowBank + step, 0, screens::kBanks - 1);
  return false;
}

}  // namespace krv
