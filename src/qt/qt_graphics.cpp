/*
 * Turns the model's colours, rectangles and fonts into Qt values and carries out a canvas's
 * drawing on a QPainter. Pen colour and width are kept here and set on the painter at each stroke,
 * because a filled round rectangle leaves the painter with no pen. The font goes to the painter at
 * once.
 */
#include "qt_graphics.h"

#include <QFont>
#include <QFontDatabase>
#include <QImage>

#include "ui/picture.h"

namespace krv::qt {

namespace {
constexpr int kSmallSystemPixels = 11;
}  // namespace

// Only the low 24 bits are kept and read as 0xRRGGBB; fromRgb makes the colour opaque whatever the
// top byte held, so 0x80FF0000 gives opaque red.
QColor ToQColor(ui::Color color) { return QColor::fromRgb(static_cast<QRgb>(color & 0xFFFFFFu)); }

QRect ToQRect(const ui::Rect& rect) { return {rect.left, rect.top, rect.width, rect.height}; }

QFont ToQFont(const ui::Font& font) {
  QFont result;
  const QString name = QString::fromStdString(font.name);
  if (name.compare(QStringLiteral("SmallSystem"), Qt::CaseInsensitive) == 0) {
    // The window's layout was drawn for a small system font of 11 pixels with
    // Arial's widths; Liberation Sans has those widths, so every text fits its box.
    result = QFont(QStringLiteral("Liberation Sans"));
    result.setStyleHint(QFont::SansSerif);
    result.setPixelSize(kSmallSystemPixels);
  } else if (name.compare(QStringLiteral("System"), Qt::CaseInsensitive) == 0) {
    result = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  } else {
    result = QFont(name);
    result.setStyleHint(QFont::SansSerif);
    // A size of zero or less keeps Qt's default size.
    if (font.size > 0) result.setPixelSize(font.size);
  }
  result.setBold(font.bold);
  result.setItalic(font.italic);
  result.setUnderline(font.underline);
  return result;
}

QtGraphics::QtGraphics(QPainter& painter, int width, int height, QColor background)
    : painter_(painter), width_(width), height_(height), background_(background) {}

void QtGraphics::DrawLine(int x1, int y1, int x2, int y2) {
  painter_.setPen(QPen(color_, penWidth_));
  painter_.drawLine(x1, y1, x2, y2);
}

void QtGraphics::ClearRect(const ui::Rect& area) { painter_.fillRect(ToQRect(area), background_); }

void QtGraphics::FillRect(const ui::Rect& area) { painter_.fillRect(ToQRect(area), color_); }

void QtGraphics::DrawRoundRect(const ui::Rect& area, int cornerWidth, int cornerHeight) {
  painter_.setPen(QPen(color_, penWidth_));
  painter_.setBrush(Qt::NoBrush);
  // The outline is one pixel smaller on the right and bottom, so a one-pixel stroke stays inside
  // the area. Corner sizes are full widths and heights, halved into Qt's radii: 10 by 6 gives
  // radii 5 and 3.
  painter_.drawRoundedRect(ToQRect(area).adjusted(0, 0, -1, -1), cornerWidth / 2.0, cornerHeight / 2.0);
}

void QtGraphics::FillRoundRect(const ui::Rect& area, int cornerWidth, int cornerHeight) {
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(color_);
  painter_.drawRoundedRect(ToQRect(area), cornerWidth / 2.0, cornerHeight / 2.0);
}

void QtGraphics::DrawText(const std::string& text, int x, int baseline) {
  painter_.setPen(color_);
  painter_.drawText(x, baseline, QString::fromStdString(text));
}

void QtGraphics::DrawPicture(const ui::Picture& picture, int x, int y, const ui::Rect& source) {
  if (picture.Width() == 0 || picture.Height() == 0) return;
  // The pixels are read in place as 32-bit RGB rows of Width()*4 bytes starting at Row(0), so a 3
  // by 2 picture has rows of 12 bytes. Only the source rectangle is drawn, at x, y.
  const QImage image(reinterpret_cast<const uchar*>(picture.Row(0)), picture.Width(), picture.Height(),
                     picture.Width() * 4, QImage::Format_RGB32);
  painter_.drawImage(QPoint(x, y), image, ToQRect(source));
}

}  // namespace krv::qt
