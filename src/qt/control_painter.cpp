/*
 * Paints the drawn controls of a ui::Window with a QPainter, choosing a painting routine by each
 * control's kind. Labels, rounded rectangles, lines, popup menus and popup arrows are drawn
 * directly. A canvas is handed back to the window, which paints it through a QtGraphics that is
 * translated and clipped to the canvas.
 */
#include "control_painter.h"

#include <QFontMetrics>
#include <QPolygon>

#include "qt_graphics.h"

namespace krv::qt {

namespace {

const QColor kGrey(0x80, 0x80, 0x80);

// Left is also the answer for any alignment value the switch does not name.
Qt::Alignment ToQAlign(ui::Align align) {
  switch (align) {
    case ui::Align::Center: return Qt::AlignHCenter;
    case ui::Align::Right: return Qt::AlignRight;
    case ui::Align::Left: break;
  }
  return Qt::AlignLeft;
}

void PaintLabel(QPainter& p, const ui::Label& label, const QColor& background) {
  const QRect rect = ToQRect(label.Bounds());
  p.fillRect(rect, background);
  p.setFont(ToQFont(label.Font()));
  p.setPen(ToQColor(label.TextColor()));
  // The text sits 1 px in from each side and 2 px below the top, on one line aligned to the top.
  p.drawText(rect.adjusted(1, 2, -1, 0), static_cast<int>(ToQAlign(label.Alignment()) | Qt::AlignTop | Qt::TextSingleLine),
             QString::fromStdString(label.Text()));
}

void PaintRoundRectangle(QPainter& p, const ui::RoundRectangle& box) {
  const int border = box.BorderWidth();
  p.setBrush(ToQColor(box.FillColor()));
  p.setPen(border > 0 ? QPen(ToQColor(box.BorderColor()), border) : QPen(Qt::NoPen));
  const double half = border / 2.0;
  // A pen is centred on the outline, so moving the rectangle in by half the border keeps the whole
  // stroke inside the bounds: a 3 px border is inset by 1.5 px.
  const QRectF rect = QRectF(ToQRect(box.Bounds())).adjusted(half, half, -half, -half);
  // Qt takes corner radii, so the corner sizes are halved.
  p.drawRoundedRect(rect, box.CornerWidth() / 2.0, box.CornerHeight() / 2.0);
}

void PaintLine(QPainter& p, const ui::Line& line) {
  // Square caps extend each end by half the line width.
  p.setPen(QPen(ToQColor(line.LineColor()), line.LineWidth(), Qt::SolidLine, Qt::SquareCap));
  p.drawLine(line.X1(), line.Y1(), line.X2(), line.Y2());
}

void PaintCanvas(QPainter& p, ui::Window& window, ui::Canvas& canvas, const QRect& dirty, const QColor& background) {
  const QRect rect = ToQRect(canvas.Bounds());
  // The dirty area, cut to the canvas and moved into the canvas's own coordinates.
  const QRect area = dirty.intersected(rect).translated(-rect.topLeft());
  // save and restore keep the translation and clip from reaching the controls painted after the
  // canvas.
  p.save();
  p.translate(rect.topLeft());
  p.setClipRect(QRect(QPoint(0, 0), rect.size()));
  QtGraphics graphics(p, rect.width(), rect.height(), background);
  window.PaintCanvas(canvas, graphics, {{area.x(), area.y(), area.width(), area.height()}});
  p.restore();
}

void PaintPopupMenu(QPainter& p, const ui::PopupMenu& menu) {
  // One pixel off the right and bottom keeps the 1 px outline inside the bounds.
  const QRect rect = ToQRect(menu.Bounds()).adjusted(0, 0, -1, -1);
  p.setPen(kGrey);
  p.setBrush(Qt::white);
  p.drawRoundedRect(rect, 3, 3);
  p.setFont(ToQFont({}));
  p.setPen(Qt::black);
  // The right inset of 14 px leaves room for the arrow tip drawn beside the text.
  p.drawText(rect.adjusted(4, 0, -14, 0), Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(menu.Text()));
  // A downward triangle 6 px wide and 4 px high, whose point lies 6 px from the right edge and 2
  // px below the middle.
  const QPoint tip(rect.right() - 6, rect.center().y() + 2);
  p.setBrush(Qt::black);
  p.setPen(Qt::NoPen);
  p.drawPolygon(QPolygon({tip, tip + QPoint(-3, -4), tip + QPoint(3, -4)}));
}

void PaintPopupArrow(QPainter& p, const ui::PopupArrow& arrow) {
  const QRect rect = ToQRect(arrow.Bounds());
  const QPoint c = rect.center();
  // Half the shorter side less one, but at least 2: an 11 × 11 box gives r = 4.
  const int r = std::max(2, std::min(rect.width(), rect.height()) / 2 - 1);
  QPolygon shape;
  switch (arrow.Direction()) {
    // Each triangle points to the side it faces, with its back edge half-way between the centre
    // and the edge.
    case ui::Facing::Left: shape = QPolygon({c + QPoint(-r, 0), c + QPoint(r / 2, -r), c + QPoint(r / 2, r)}); break;
    case ui::Facing::Right: shape = QPolygon({c + QPoint(r, 0), c + QPoint(-r / 2, -r), c + QPoint(-r / 2, r)}); break;
    case ui::Facing::Up: shape = QPolygon({c + QPoint(0, -r), c + QPoint(-r, r / 2), c + QPoint(r, r / 2)}); break;
    case ui::Facing::Down: shape = QPolygon({c + QPoint(0, r), c + QPoint(-r, -r / 2), c + QPoint(r, -r / 2)}); break;
  }
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawPolygon(shape);
}

}  // namespace

void PaintControl(QPainter& painter, ui::Window& window, ui::Control& control, const QRect& dirty,
                  const QColor& background) {
  switch (control.GetKind()) {
    // The casts rely on GetKind naming the control's real type.
    case ui::Kind::Label: PaintLabel(painter, static_cast<ui::Label&>(control), background); break;
    case ui::Kind::RoundRectangle: PaintRoundRectangle(painter, static_cast<ui::RoundRectangle&>(control)); break;
    case ui::Kind::Canvas: PaintCanvas(painter, window, static_cast<ui::Canvas&>(control), dirty, background); break;
    case ui::Kind::Line: PaintLine(painter, static_cast<ui::Line&>(control)); break;
    case ui::Kind::PopupMenu: PaintPopupMenu(painter, static_cast<ui::PopupMenu&>(control)); break;
    case ui::Kind::PopupArrow: PaintPopupArrow(painter, static_cast<ui::PopupArrow&>(control)); break;
    // Without a form of their own, or shown by widgets of their own.
    case ui::Kind::ListBox:
    case ui::Kind::TextArea:
    case ui::Kind::PagePanel:
    case ui::Kind::Timer:
    case ui::Kind::SerialPortControl: break;
  }
}

}  // namespace krv::qt
