#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "ui/window.h"

namespace krv::qt {

// A control shown by a Qt widget of its own, a child of its window's widget:
// the list box and the text area. The model keeps every value; Sync takes its
// changes over, and the widget's clicks, presses and keys reach the model
// through the window's events.
class NativeControl {
 public:
  virtual ~NativeControl() = default;
  virtual void Sync() = 0;
  virtual QWidget& Widget() = 0;
};

// The native widget of the control, or nullptr for a kind the window paints.
// afterEvent runs after every event the widget delivers to the model.
std::unique_ptr<NativeControl> MakeNativeControl(ui::Window& window, ui::Control& control, QWidget& parent,
                                                 std::function<void()> afterEvent);

}  // namespace krv::qt
