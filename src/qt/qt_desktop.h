#pragma once

#include <map>
#include <memory>

#include "ui/desktop.h"
#include "window_widget.h"

namespace krv::qt {

// The desktop of the Qt application: Shift state and clipboard from Qt, a
// WindowWidget for every window shown.
class QtDesktop final : public ui::Desktop {
 public:
  bool ShiftKeyDown() override;
  std::string ClipboardText() override;
  void SetClipboardText(const std::string& text) override;
  void Show(ui::Window& window) override;
  void Quit(int exitCode) override;

  // The widget of a window shown (nullptr before its first showing).
  WindowWidget* WidgetOf(const ui::Window& window);
  // Brings every shown window up to date with the model.
  void SyncAll();

 private:
  std::map<const ui::Window*, std::unique_ptr<WindowWidget>> widgets_;
};

}  // namespace krv::qt
