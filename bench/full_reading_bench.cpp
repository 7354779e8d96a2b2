#include <benchmark/benchmark.h>

#include <memory>

#include "app/main_window.h"
#include "krv-sim/interface_unit.h"
#include "krv-sim/sim_port.h"
#include "support/fake_clock.h"
#include "support/fake_shell.h"
#include "support/memory_file_system.h"

namespace krv {
namespace {

// The core reading 120 typed-data monitors (moves, counts and dwell, saved as
// totals and quadrants, as the settings' squares choose) from the simulated bus
// in process. Files are kept in
// memory: this measures the program's own work, not the disk.
struct TypedBus {
  TypedBus() {
    bus.AddUnits(1, 120, {.kind = sim::UnitKind::Typed, .lightSensor = true});
    files.CreateFolder("/bench");
    files.ReplaceFile("/bench/KRVSystem3 Settings.txt",
                      "Update Interval: 60\r\nMonitor Min: 1\r\nMonitor Max: 120\r\nComm Port: ZentravikHOBX\r\n"
                      "Import Checkboxes: 111000\r\nExport Checkboxes: 101000\r\n");
    clock.SetLocal({2024, 3, 5, 10, 0, 30});
    window = std::make_unique<MainWindow>(PlatformServices{clock, port, files, shell, {"/bench"}});
    window->Event_Open();
    bus.SetReportSink([](const sim::Report&) {});
  }
  void Tick(int64_t ms) {
    clock.AdvanceMs(ms);
    window->MainTimer_Action();
  }
  void WaitForReading() {
    while (!window->schedule.CollectingData) Tick(1000);
  }
  void ReadAll() {
    while (window->schedule.CollectingData) Tick(50);
  }

  testing::FakeClock clock;
  sim::InterfaceUnit bus{7};
  sim::SimPort port{bus};
  testing::MemoryFileSystem files;
  testing::FakeShell shell;
  std::unique_ptr<MainWindow> window;
};

void BM_FullReadingOf120TypedMonitors(benchmark::State& state) {
  TypedBus typed;
  for (auto _ : state) {
    state.PauseTiming();
    typed.WaitForReading();
    for (int unit = 1; unit <= 120; ++unit) typed.files.Take("/bench/KRVSystem3Data/Monitor" + std::to_string(unit) + ".txt");
    state.ResumeTiming();
    typed.ReadAll();
  }
}
BENCHMARK(BM_FullReadingOf120TypedMonitors)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace krv
