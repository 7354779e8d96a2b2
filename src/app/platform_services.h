#pragma once

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/serial_port.h"
#include "platform/shell.h"

namespace krv {

// What the main window needs of the machine; production and tests bind each
// interface to their own implementation.
struct PlatformServices {
  platform::Clock& clock;
  platform::SerialPort& port;
  platform::FileSystem& files;
  platform::Shell& shell;
  platform::AppFolder appFolder;
};

}  // namespace krv
