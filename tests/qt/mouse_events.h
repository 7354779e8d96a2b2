#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace krv::qt {

// A left-button press or release delivered to the widget as the platform would.
inline void SendMouse(QWidget& widget, QEvent::Type type, QPoint at) {
  QMouseEvent event(type, QPointF(at), QPointF(widget.mapToGlobal(at)), Qt::LeftButton,
                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

// A press and its release at one place.
inline void ClickAt(QWidget& widget, QPoint at) {
  SendMouse(widget, QEvent::MouseButtonPress, at);
  SendMouse(widget, QEvent::MouseButtonRelease, at);
}

}  // namespace krv::qt
