#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "protocol/lights/light_values.h"
#include "ui/graphics.h"

namespace krv::lights {

// A cell of the pulse-by-outlet matrix: its canvas index is pulse x 6 + outlet + 1.
struct MatrixCell {
  size_t outlet = 0;
  size_t pulse = 0;
};
MatrixCell CellOfIndex(int64_t index);

// A stored value as its cell shows it, and keeps it from then on: 0..2.
int64_t ShownCellValue(int64_t value);

// Draws a cell of 10 x 10 pixels: a grey outline, a plus for AnyOn, a cross for AllOn.
void PaintMatrixCell(ui::Graphics& g, int64_t shownValue);

// A click on a cell cycles it 0, 1, 2, 0. With the rapid option, a click in the
// first pulse's row clears that row's marks of every other outlet.
struct MatrixClick {
  ChannelMatrix channelCheck{};
  std::vector<size_t> clearedOutlets;  // ascending: repaint their first-row cells, recompute their use
};
MatrixClick ClickCell(const ChannelMatrix& channelCheck, MatrixCell cell, std::string_view rampRapidSelect);

}  // namespace krv::lights
