/*
 * Handles the pulse-by-outlet matrix of the lights page. It maps a canvas index to its cell, draws
 * a cell's mark for its value, and cycles a clicked cell. Under the rapid option, a click in the
 * first pulse's row also clears that row's marks elsewhere.
 */
#include "protocol/lights/matrix_cell.h"

#include <algorithm>

namespace krv::lights {

namespace {

constexpr ui::Color kOutline = 0x808080;
constexpr ui::Color kMark = 0x000000;

}  // namespace

MatrixCell CellOfIndex(int64_t index) {
  // Indexes start at 1: index 8 gives n = 7, so outlet 1 and pulse 1, both counted from 0.
  const auto n = static_cast<size_t>(index - 1);
  return {.outlet = n % kOutletCount, .pulse = n / kOutletCount};
}

int64_t ShownCellValue(int64_t value) { return std::clamp<int64_t>(value, kUnused, kAllOn); }

void PaintMatrixCell(ui::Graphics& g, int64_t shownValue) {
  g.SetForeColor(kOutline);
  g.SetPenWidth(1);
  g.DrawRoundRect({0, 0, 10, 10}, 3, 3);
  if (shownValue == kUnused) return;
  g.SetForeColor(kMark);
  g.SetPenWidth(2);
  if (shownValue == kAnyOn) {
    g.DrawLine(4, 1, 4, 7);
    g.DrawLine(1, 4, 7, 4);
  } else {
    g.DrawLine(1, 1, 7, 7);
    g.DrawLine(1, 7, 7, 1);
  }
}

MatrixClick ClickCell(const ChannelMatrix& channelCheck, MatrixCell cell, std::string_view rampRapidSelect) {
  MatrixClick click{.channelCheck = channelCheck, .clearedOutlets = {}};
  int64_t& value = click.channelCheck[cell.outlet][cell.pulse];
  // Any stored value other than 0 or 1, an out-of-range one included, cycles to 0.
  value = value == kUnused ? kAnyOn : value == kAnyOn ? kAllOn : kUnused;
  // Only a first-row click under the rapid option goes on. It leaves at most one outlet marked for
  // pulse 1, even when the click itself cleared the clicked cell.
  if (cell.pulse != 0 || OptionOf(rampRapidSelect) != IntensityOption::Rapid) return click;
  for (size_t i = 0; i < kOutletCount; ++i) {
    if (i == cell.outlet || click.channelCheck[i][0] == kUnused) continue;
    click.channelCheck[i][0] = kUnused;
    click.clearedOutlets.push_back(i);
  }
  return click;
}

}  // namespace krv::lights
