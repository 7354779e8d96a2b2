#pragma once

#include <QPainter>

#include "ui/window.h"

namespace krv::qt {

// Paints one control that is seen, in window coordinates; canvases paint
// themselves through the window's dispatch. List boxes and text areas are
// native widgets and paint nothing here.
void PaintControl(QPainter& painter, ui::Window& window, ui::Control& control, const QRect& dirty,
                  const QColor& background);

}  // namespace krv::qt
