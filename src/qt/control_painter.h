#pragma once

#include <QPainter>

#include "ui/window.h"

namespace krv::qt {

// Paints one control that is seen, in window coordinates; canvases paint
// themselves through the window's dispatch.
void PaintControl(QPainter& painter, ui::Window& window, ui::Control& control, const QRect& dirty,
                  const QColor& background);

// The row of a list box at a y in its own coordinates (-1: the header or below the rows).
int ListRowAt(const ui::ListBox& list, int y);

}  // namespace krv::qt
