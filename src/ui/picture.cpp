/*
 * Implements the picture's pixel store and the drawing surface that writes into it. A Picture owns
 * a width-by-height vector of colours, filled with kBackground at first, and a PixelGraphics bound
 * to itself. Every drawing call of that surface ends in Picture::Fill, which clips a rectangle to
 * the pixel bounds before writing, so coordinates outside the picture never index the vector.
 * DrawLine first trims its end points with ClipToPicture, so a long line costs only its visible
 * steps.
 */
#include "ui/picture.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <memory>

namespace krv::ui {

// Drawing into the pixels: lines with a square pen, filled and cleared
// rectangles. Rounded corners are drawn square and text is not drawn: the
// program's pictures hold plot traces only.
class Picture::PixelGraphics final : public ui::Graphics {
 public:
  explicit PixelGraphics(Picture& picture) : picture_(picture) {}
  int Width() const override { return picture_.width_; }
  int Height() const override { return picture_.height_; }
  void SetForeColor(Color color) override { color_ = color; }
  // A width of zero or less becomes 1, so each stepped point still fills at least one pixel.
  void SetPenWidth(int width) override { pen_ = std::max(1, width); }
  void SetFont(const Font&) override {}
  void DrawLine(int x1, int y1, int x2, int y2) override {
    if (!ClipToPicture(x1, y1, x2, y2)) return;
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    // The error term decides each step; from (0,0) to (3,1) it gives dx 3, dy -1, error 2 and
    // fills (0,0), (1,0), (2,1), (3,1).
    int error = dx + dy;
    for (;;) {
      // The pen square has its top-left corner on the point, so a wider pen thickens the line to
      // the right and down.
      picture_.Fill({x1, y1, pen_, pen_}, color_);
      if (x1 == x2 && y1 == y2) break;
      const int twice = 2 * error;
      if (twice >= dy) {
        error += dy;
        x1 += sx;
      }
      if (twice <= dx) {
        error += dx;
        y1 += sy;
      }
    }
  }
  void ClearRect(const Rect& area) override { picture_.Fill(area, kBackground); }
  void FillRect(const Rect& area) override { picture_.Fill(area, color_); }
  // The corner sizes are ignored; right and bottom are the last pixels inside the area, so left 2
  // with width 5 gives right 6.
  void DrawRoundRect(const Rect& area, int, int) override {
    const int right = area.left + area.width - 1;
    const int bottom = area.top + area.height - 1;
    DrawLine(area.left, area.top, right, area.top);
    DrawLine(area.left, bottom, right, bottom);
    DrawLine(area.left, area.top, area.left, bottom);
    DrawLine(right, area.top, right, bottom);
  }
  void FillRoundRect(const Rect& area, int, int) override { FillRect(area); }
  void DrawText(const std::string&, int, int) override {}
  void DrawPicture(const Picture& source, int x, int y, const Rect& part) override {
    for (int row = 0; row < part.height; ++row) {
      for (int col = 0; col < part.width; ++col) {
        const int sx = part.left + col;
        const int sy = part.top + row;
        // Source pixels outside the source picture are skipped, leaving the destination unchanged
        // there; Fill clips destinations outside this picture.
        if (sx < 0 || sy < 0 || sx >= source.width_ || sy >= source.height_) continue;
        picture_.Fill({x + col, y + row, 1, 1}, source.Pixel(sx, sy));
      }
    }
  }

 private:
  // Cuts the line to the part that can touch the picture, so a line reaching
  // far outside costs no more than its visible part; false when none can.
  bool ClipToPicture(int& x1, int& y1, int& x2, int& y2) const {
    // The box reaches pen pixels beyond the left and top edges, because a point there can still
    // reach the picture with its square pen.
    const double left = -pen_;
    const double top = -pen_;
    const double right = picture_.width_;
    const double bottom = picture_.height_;
    const auto inside = [&](int x, int y) { return x >= left && x <= right && y >= top && y <= bottom; };
    if (inside(x1, y1) && inside(x2, y2)) return true;
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    double enter = 0;
    double leave = 1;
    // Each pair is (p, q) for one box edge: p is the line's direction across that edge and q the
    // start's distance inside it. Where p is 0 the line runs parallel, and a negative q puts it
    // wholly outside.
    const std::array<std::pair<double, double>, 4> edges = {{{-dx, x1 - left}, {dx, right - x1}, {-dy, y1 - top}, {dy, bottom - y1}}};
    for (const auto& [p, q] : edges) {
      if (p == 0) {
        if (q < 0) return false;
        continue;
      }
      const double t = q / p;
      if (p < 0) {
        enter = std::max(enter, t);
      } else {
        leave = std::min(leave, t);
      }
    }
    // For (-10,2) to (10,2) on a 4x4 picture with pen 1, enter is 0.45 and leave 0.7, giving
    // (-1,2) to (4,2).
    if (enter > leave) return false;
    const double startX = x1 + enter * dx;
    const double startY = y1 + enter * dy;
    // The end point is computed before x1 and y1 are overwritten, because both ends are measured
    // from the original start.
    x2 = static_cast<int>(std::lround(x1 + leave * dx));
    y2 = static_cast<int>(std::lround(y1 + leave * dy));
    x1 = static_cast<int>(std::lround(startX));
    y1 = static_cast<int>(std::lround(startY));
    return true;
  }

  Picture& picture_;
  Color color_ = 0x000000;
  int pen_ = 1;
};

// Negative sizes become 0, leaving an empty vector. pixels_ relies on width_ and height_ being
// declared before it, and graphics_ is built last.
Picture::Picture(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), kBackground),
      graphics_(std::make_unique<PixelGraphics>(*this)) {}

// An area {-2,1,5,2} on a 4x4 picture fills x 0 to 2 and y 1 to 2. An area with no width or lying
// wholly outside writes nothing.
void Picture::Fill(const Rect& area, Color color) {
  const int left = std::max(0, area.left);
  const int top = std::max(0, area.top);
  const int right = std::min(width_, area.left + area.width);
  const int bottom = std::min(height_, area.top + area.height);
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) pixels_[Offset(x, y)] = color;
  }
}

}  // namespace krv::ui
