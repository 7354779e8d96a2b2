#pragma once

#include <optional>
#include <string>
#include <vector>

namespace krv::ui {

class Window;

// What the program asks of the desktop beyond drawing: the Shift key, the
// clipboard, showing a further window, quitting. The toolkit host provides it.
class Desktop {
 public:
  virtual ~Desktop() = default;
  virtual bool ShiftKeyDown() = 0;
  virtual std::string ClipboardText() = 0;
  virtual void SetClipboardText(const std::string& text) = 0;
  // Shows the window (created on first use) and brings it to the front.
  virtual void Show(Window& window) = 0;
  // Asks the application to quit with the exit code once the current event ends.
  virtual void Quit(int exitCode) = 0;
};

// The desktop of a window without a toolkit (tests, headless use): state to
// set and read.
class MemoryDesktop final : public Desktop {
 public:
  bool ShiftKeyDown() override { return shift; }
  std::string ClipboardText() override { return clipboard; }
  void SetClipboardText(const std::string& text) override { clipboard = text; }
  void Show(Window& window) override { shown.push_back(&window); }
  void Quit(int exitCode) override { quitCode = exitCode; }

  bool shift = false;
  std::string clipboard;
  std::vector<Window*> shown;
  std::optional<int> quitCode;
};

}  // namespace krv::ui
