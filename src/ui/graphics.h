#pragma once

#include <string>

#include "ui/geometry.h"

namespace krv::ui {

class Picture;

enum class Align { Left, Center, Right };

// A font by name and size; "SmallSystem" and "System" are the toolkit's small
// and general system fonts.
struct Font {
  std::string name = "SmallSystem";
  int size = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const Font&) const = default;
};

// The drawing surface of a canvas or of an off-screen picture. Coordinates are
// the surface's own, 0, 0 at its top left; drawing outside it is clipped.
class Graphics {
 public:
  virtual ~Graphics() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void SetForeColor(Color color) = 0;
  virtual void SetPenWidth(int width) = 0;
  virtual void SetFont(const Font& font) = 0;
  virtual void DrawLine(int x1, int y1, int x2, int y2) = 0;
  // Returns the rectangle to the surface's background.
  virtual void ClearRect(const Rect& area) = 0;
  virtual void FillRect(const Rect& area) = 0;
  virtual void DrawRoundRect(const Rect& area, int cornerWidth, int cornerHeight) = 0;
  virtual void FillRoundRect(const Rect& area, int cornerWidth, int cornerHeight) = 0;
  // Text with its baseline at y.
  virtual void DrawText(const std::string& text, int x, int baseline) = 0;
  // Copies the part source of the picture to x, y, pixel for pixel.
  virtual void DrawPicture(const Picture& picture, int x, int y, const Rect& source) = 0;
};

}  // namespace krv::ui
