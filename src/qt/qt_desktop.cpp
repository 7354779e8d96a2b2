/*
 * Keeps one WindowWidget for each window shown, made at its first Show and kept after that. Each
 * widget's events end in SyncAll, so a change made in any window reaches every shown window.
 */
#include "qt_desktop.h"

#include <QApplication>
#include <QClipboard>
#include <QTimer>

namespace krv::qt {

bool QtDesktop::ShiftKeyDown() { return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier); }

std::string QtDesktop::ClipboardText() { return QGuiApplication::clipboard()->text().toStdString(); }

void QtDesktop::SetClipboardText(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void QtDesktop::Show(ui::Window& window) {
  // operator[] adds an empty entry for a new window, and the block below fills it.
  std::unique_ptr<WindowWidget>& widget = widgets_[&window];
  if (!widget) {
    window.SetDesktop(*this);
    widget = std::make_unique<WindowWidget>(window, [this] { SyncAll(); });
    widget->Centre();
  }
  widget->Sync();
  widget->show();
  widget->raise();
  widget->activateWindow();
}

void QtDesktop::Quit(int exitCode) {
  // A zero timer runs the exit from inside the event loop, after the current handler returns.
  QTimer::singleShot(0, qApp, [exitCode] { QCoreApplication::exit(exitCode); });
}

void QtDesktop::SyncAll() {
  for (auto& [window, widget] : widgets_) widget->Sync();
}

WindowWidget* QtDesktop::WidgetOf(const ui::Window& window) {
  const auto found = widgets_.find(&window);
  return found == widgets_.end() ? nullptr : found->second.get();
}

}  // namespace krv::qt
