#pragma once

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <thread>

#include "app/main_window.h"
#include "krv-sim/interface_unit.h"
#include "krv-sim/pty_link.h"
#include "qt/qt_serial_port.h"
#include "support/fake_clock.h"
#include "support/fake_shell.h"
#include "support/faulty_file_system.h"
#include "support/temp_folder.h"

namespace krv::testing {

// A main window on the real serial port adapter, and the simulator behind a
// pseudo-terminal that KRV_EXTRA_PORTS lists as "SLAB_USBtoUART".
struct PtyRig {
  explicit PtyRig(uint64_t seed) : bus(seed) {}
  ~PtyRig() {
    port.Close();
    pty.Stop();
    unsetenv("KRV_EXTRA_PORTS");
  }
  PtyRig(const PtyRig&) = delete;
  PtyRig& operator=(const PtyRig&) = delete;

  // Starts serving the terminal and lists its link; false when no terminal can be had.
  bool Plug() {
    if (!pty.Start()) return false;
    setenv("KRV_EXTRA_PORTS", linkPath.c_str(), 1);
    return true;
  }

  // One timer tick: 50 ms on the window's clock. While an exchange waits for
  // bytes the tick also lets 50 ms of real time pass, so the simulator's
  // silences are judged over the time the program gives them; other ticks
  // pass at once.
  void PacedTick() {
    const bool awaitingBytes = window.cycle.State == AcquisitionState::WaitforData;
    std::this_thread::sleep_for(std::chrono::milliseconds(awaitingBytes ? 50 : 1));
    clock.AdvanceMs(50);
    window.MainTimer_Action();
  }

  TempFolder folder;
  std::string linkPath = (folder.path() / "SLAB_USBtoUART").string();
  sim::InterfaceUnit bus;
  sim::PtyLink pty{bus, linkPath};
  qt::QtSerialPort port;
  FakeClock clock;
  FaultyFileSystem files;
  FakeShell shell;
  MainWindow window{PlatformServices{clock, port, files, shell, {folder.path()}}};
};

}  // namespace krv::testing
