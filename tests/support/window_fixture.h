#pragma once

#include <memory>

#include "app/main_window.h"
#include "support/fake_clock.h"
#include "support/fake_serial_port.h"
#include "support/fake_shell.h"
#include "support/faulty_file_system.h"
#include "support/temp_folder.h"

namespace krv::testing {

// A main window on fakes, with a temporary application folder.
struct WindowFixture {
  WindowFixture() { Restart(); }

  // A new run of the program on the same machine and folder.
  void Restart() { window = std::make_unique<MainWindow>(PlatformServices{clock, port, files, shell, {folder.path()}}); }

  TempFolder folder;
  FakeClock clock;
  FakeSerialPort port;
  FaultyFileSystem files;
  FakeShell shell;
  std::unique_ptr<MainWindow> window;
};

}  // namespace krv::testing
