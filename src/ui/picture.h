#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/graphics.h"

namespace krv::ui {

// An off-screen 32-bit picture in memory (0x00RRGGBB per pixel), white when
// new. Graphics() draws into it; a canvas shows it through DrawPicture.
class Picture {
 public:
  static constexpr Color kBackground = 0xFFFFFF;

  Picture(int width, int height);
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  int Width() const { return width_; }
  int Height() const { return height_; }
  Color Pixel(int x, int y) const { return pixels_[Offset(x, y)]; }
  const uint32_t* Row(int y) const { return pixels_.data() + Offset(0, y); }
  ui::Graphics& Graphics() { return *graphics_; }

 private:
  class PixelGraphics;
  friend class PixelGraphics;

  size_t Offset(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x); }
  void Fill(const Rect& area, Color color);

  int width_;
  int height_;
  std::vector<uint32_t> pixels_;
  std::unique_ptr<ui::Graphics> graphics_;
};

}  // namespace krv::ui
