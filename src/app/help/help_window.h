#pragma once

#include <functional>

#include "app/help/topics.h"
#include "ui/desktop.h"
#include "ui/window.h"

namespace krv {

// What the help window takes from the program.
struct HelpSetup {
  // Whether test mode is on; read when the list is filled and at every press
  // in the text.
  std::function<bool()> inTestMode;
  // The desktop the window lives on (its clipboard).
  ui::Desktop& desktop;
  help::AppVersion version;
  ui::Window::UnhandledSlot unhandled{};
};

// The help window: the topic list on the left and the text of the topic last
// clicked on the right. It is made hidden with its list filled and its text
// empty; the owner shows it. Once the user has closed it, Restart makes it
// again as new, with a fresh list.
class HelpWindow {
 public:
  explicit HelpWindow(HelpSetup setup);
  HelpWindow(const HelpWindow&) = delete;
  HelpWindow& operator=(const HelpWindow&) = delete;

  ui::Window& Ui() { return window_; }
  ui::ListBox& TopicListBox() { return window_.Get<ui::ListBox>("TopicListBox"); }
  ui::TextArea& TopicTextArea() { return window_.Get<ui::TextArea>("TopicTextArea"); }

  bool Closed() const { return closed_; }
  void Restart();

  void TopicListBox_Open(ui::ListBox& list);
  bool TopicListBox_CellClick(ui::ListBox& list, int row, int column, int x, int y);
  bool TopicTextArea_MouseDown(ui::TextArea& area, int x, int y);

 private:
  ui::Window window_;
  HelpSetup setup_;
  bool closed_ = false;
};

}  // namespace krv
