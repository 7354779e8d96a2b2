#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/main_window.h"
#include "support/fake_clock.h"
#include "support/fake_serial_port.h"
#include "support/fake_shell.h"
#include "support/faulty_file_system.h"

namespace krv {
namespace {

// A started window on fakes, its files in a fresh temporary folder, reading
// monitors 1..120 every minute from an interface unit that echoes each request.
struct BenchWindow {
  BenchWindow() {
    folder = std::filesystem::temp_directory_path() / "krv-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    clock.SetLocal({2024, 3, 5, 10, 17, 5});
    port.ports = {"SLAB_USBtoUART"};
    port.echo = true;
    window = std::make_unique<MainWindow>(PlatformServices{clock, port, files, shell, {folder}});
    window->Event_Open();
    window->settings.UpdateInt = 60;
    window->settings.MonitorMax = 120;
    window->settings.CommPort = "ZentravikHOBX";
  }
  ~BenchWindow() { std::filesystem::remove_all(folder); }
  void Tick() {
    clock.AdvanceMs(50);
    window->MainTimer_Action();
    port.written.clear();
  }

  std::filesystem::path folder;
  testing::FakeClock clock;
  testing::FakeSerialPort port;
  testing::FaultyFileSystem files;
  testing::FakeShell shell;
  std::unique_ptr<MainWindow> window;
};

// A tick between readings with "Latest Reading" shown: the bus stays idle.
void BM_IdleTick(benchmark::State& state) {
  BenchWindow bench;
  for (int i = 0; i < 4; ++i) bench.Tick();
  for (auto _ : state) {
    bench.Tick();
    bench.clock.seconds = platform::LocalSecondsFromFields({2024, 3, 5, 10, 17, 30});
  }
}
BENCHMARK(BM_IdleTick);

// A tick while a reading of 120 monitors is collected.
void BM_CollectingTick(benchmark::State& state) {
  BenchWindow bench;
  while (!bench.window->schedule.CollectingData) bench.Tick();
  for (auto _ : state) {
    bench.Tick();
    if (!bench.window->schedule.CollectingData) {
      state.PauseTiming();
      while (!bench.window->schedule.CollectingData) bench.Tick();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_CollectingTick);

}  // namespace
}  // namespace krv
