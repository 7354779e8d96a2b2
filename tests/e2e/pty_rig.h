#pragma once

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>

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
// pseudo-terminal that KRV_EXTRA_PORTS lists as "SLAB_USBtoUART". The
// simulator's line runs on the test's time, not the machine's: every timer tick
// the line moves on 50 ms and the simulator writes what is due by then, so a
// busy machine can neither starve it into a silence nor make it run ahead.
struct PtyRig {
  explicit PtyRig(uint64_t seed) : bus(seed) {}
  ~PtyRig() {
    port.Close();
    pty.Stop();
    unsetenv("KRV_EXTRA_PORTS");
  }
  PtyRig(const PtyRig&) = delete;
  PtyRig& operator=(const PtyRig&) = delete;

  // Opens the terminal and lists its link; false when no terminal can be had.
  bool Plug() {
    if (!pty.Open()) return false;
    setenv("KRV_EXTRA_PORTS", linkPath.c_str(), 1);
    return true;
  }

  // The line's next 50 ms: the simulator takes what the window wrote and
  // writes what is due.
  void LineStep() {
    lineUs += 50'000;
    pty.Pump(lineUs);
  }

  // One timer tick: 50 ms on the line and on the window's clock.
  void PacedTick() {
    LineStep();
    clock.AdvanceMs(50);
    window.MainTimer_Action();
  }

  // Paced ticks until the condition holds; false when it did not within the limit.
  bool TickUntil(const std::function<bool()>& done, int limit = 2000) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      PacedTick();
    }
    return done();
  }

  TempFolder folder;
  std::string linkPath = (folder.path() / "SLAB_USBtoUART").string();
  sim::InterfaceUnit bus;
  sim::PtyLink pty{bus, linkPath};
  int64_t lineUs = 0;
  qt::QtSerialPort port;
  FakeClock clock;
  FaultyFileSystem files;
  FakeShell shell;
  std::optional<MainWindow> run{std::in_place, PlatformServices{clock, port, files, shell, {folder.path()}}};
  MainWindow& window = *run;  // the run under test; NextRun() puts the next one in its place

  // The program started again on the same files and line: the run before has
  // ended (its window closed), and the simulator keeps what its units hold.
  void NextRun() { run.emplace(PlatformServices{clock, port, files, shell, {folder.path()}}); }
};

}  // namespace krv::testing
