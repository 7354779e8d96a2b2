// Runs the acquisition core as the program does, with the real file writer, as
// fast as it can: the simulated bus in process and a clock that moves on one
// timer period per tick. Says "reading N" on stdout once reading N is on disk.
// After its given number of appends to files it says "stopped" and stops
// itself, so a test can kill it at a chosen point of its work on any machine.
// Usage: krv_acquire_driver <application folder> <run number> <appends>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "app/main_window.h"
#include "krv-sim/interface_unit.h"
#include "krv-sim/sim_port.h"
#include "platform/files.h"
#include "support/fake_clock.h"
#include "support/fake_shell.h"
#include "support/faulty_file_system.h"

namespace {

constexpr int64_t kMaxReadings = 100'000;

void Say(const std::string& line) {
  const std::string text = line + "\n";
  if (::write(STDOUT_FILENO, text.data(), text.size()) != static_cast<ssize_t>(text.size())) std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  const krv::platform::Path folder = argv[1];
  const int run = std::atoi(argv[2]);

  krv::sim::InterfaceUnit bus(static_cast<uint64_t>(run) + 1);
  bus.AddUnits(1, 100, {.kind = krv::sim::UnitKind::Plain, .newFormat = true, .lightSensor = true});
  bus.AddUnits(101, 120, {.kind = krv::sim::UnitKind::Typed});
  krv::sim::SimPort port(bus);
  krv::testing::FakeClock clock;
  clock.SetLocal({2024, 3, 5 + run % 20, 0, 0, 30});
  krv::testing::FaultyFileSystem files;
  files.appended = [appendsLeft = std::atoll(argv[3])]() mutable {
    if (--appendsLeft == 0) {
      Say("stopped");
      ::raise(SIGSTOP);
    }
  };
  krv::testing::FakeShell shell;
  krv::MainWindow window(krv::PlatformServices{clock, port, files, shell, {folder}});
  window.Event_Open();

  bool collecting = false;
  while (window.schedule.ReadingIndex <= kMaxReadings) {
    const bool idle = !window.schedule.CollectingData && window.cycle.State == krv::AcquisitionState::CheckStatus;
    clock.AdvanceMs(idle ? 1000 : 50);
    window.MainTimer_Action();
    if (collecting && !window.schedule.CollectingData) Say("reading " + std::to_string(window.schedule.ReadingIndex));
    collecting = window.schedule.CollectingData;
  }
  return 0;
}
