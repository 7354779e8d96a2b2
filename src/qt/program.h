#pragma once

#include <QObject>
#include <memory>

#include "app/main_window.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/shell.h"
#include "qt_desktop.h"
#include "qt_serial_port.h"

namespace krv::qt {

// The whole program as the executable runs it: the main window on the
// system's clock, serial ports, files and shell, in its application folder,
// shown on the Qt desktop. Needs the application object.
class Program {
 public:
  explicit Program(platform::AppFolder folder);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Builds the window, opens the application and the window and shows it; the
  // window's Close runs when the application quits. False when the window
  // could not be built (logged by it) or its start-up failed (its timer never
  // started).
  bool Start();

  // The window, once Start built it.
  MainWindow& Window() { return *window_; }
  WindowWidget* Widget() { return desktop_.WidgetOf(window_->Ui()); }

 private:
  platform::AppFolder folder_;
  platform::SystemClock clock_;
  QtSerialPort port_;
  platform::PosixFileSystem files_;
  platform::PosixShell shell_;
  std::unique_ptr<MainWindow> window_;
  QtDesktop desktop_;
  // Ends the connection to the application's quit with the program.
  QObject quitContext_;
};

}  // namespace krv::qt
