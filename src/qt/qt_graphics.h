#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>

#include "ui/graphics.h"

namespace krv::qt {

QColor ToQColor(ui::Color color);
QRect ToQRect(const ui::Rect& rect);
// "SmallSystem" (any size) is Liberation Sans at 11 pixels, the widths the
// layout was drawn for; "System" the desktop's general font; any other name is
// that family at the size in pixels, a sans font standing in when it is missing.
QFont ToQFont(const ui::Font& font);

// A canvas's drawing surface on a QPainter already moved to the canvas's origin
// and clipped to it.
class QtGraphics final : public ui::Graphics {
 public:
  QtGraphics(QPainter& painter, int width, int height, QColor background);
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void SetForeColor(ui::Color color) override { color_ = ToQColor(color); }
  void SetPenWidth(int width) override { penWidth_ = std::max(1, width); }
  void SetFont(const ui::Font& font) override { painter_.setFont(ToQFont(font)); }
  void DrawLine(int x1, int y1, int x2, int y2) override;
  void ClearRect(const ui::Rect& area) override;
  void FillRect(const ui::Rect& area) override;
  void DrawRoundRect(const ui::Rect& area, int cornerWidth, int cornerHeight) override;
  void FillRoundRect(const ui::Rect& area, int cornerWidth, int cornerHeight) override;
  void DrawText(const std::string& text, int x, int baseline) override;
  void DrawPicture(const ui::Picture& picture, int x, int y, const ui::Rect& source) override;

 private:
  QPainter& painter_;
  int width_;
  int height_;
  QColor background_;
  QColor color_ = Qt::black;
  int penWidth_ = 1;
};

}  // namespace krv::qt
