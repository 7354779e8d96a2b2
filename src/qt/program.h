#pragma once

#include <QObject>

#include "app/main_window.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/shell.h"
#include "qt_desktop.h"
#include "qt_serial_port.h"

namespace krv::qt {

// The program as its executable runs it: this machine's clock, serial port,
// files and shell, the main window on them for the application folder given,
// and the Qt desktop that shows it. Needs a QApplication.
class Program {
 public:
  explicit Program(const platform::AppFolder& folder);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // The application's Open, the controls' Open events and the window's Open
  // handler, then the window is shown, and its Close runs when the application
  // quits. False when the Open handler failed (it is logged): the timer never
  // started, so the program must end.
  bool Start();
  // A stop from the system: the program ends as the confirmed Quit ends it.
  void Stop();

  MainWindow& Window() { return window_; }
  QtDesktop& Desktop() { return desktop_; }

 private:
  platform::SystemClock clock_;
  QtSerialPort port_;
  platform::PosixFileSystem files_;
  platform::PosixShell shell_;
  MainWindow window_;
  QtDesktop desktop_;
  QObject quitContext_;  // the Close connection ends with the program
};

}  // namespace krv::qt
