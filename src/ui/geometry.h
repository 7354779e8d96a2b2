#pragma once

#include <algorithm>
#include <cstdint>

namespace krv::ui {

// A 24-bit RGB colour written &hRRGGBB.
using Color = uint32_t;

// A rectangle in pixels: window coordinates for controls, control coordinates
// inside a canvas.
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  bool Contains(int x, int y) const { return x >= left && y >= top && x < left + width && y < top + height; }
  bool Empty() const { return width <= 0 || height <= 0; }
  bool operator==(const Rect&) const = default;
};

}  // namespace krv::ui
