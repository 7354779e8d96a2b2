// Acquires from the simulated bus on a pseudo-terminal at the real line speed,
// through the program's serial port, clock and file writer, with the timer's
// 50 ms tick. Prints, as "name value" lines: the cycle time of one reading of N
// monitors, the time from the first monitor's request to the last against the
// tick-exact floor and the byte-time minimum (timing/exchange_log.h), the CPU
// share of the acquiring thread and the resident memory. Then, for the first
// reading and the one after it, the whole reading from its bin start to its
// last monitor saved, in ticks, against the tick-exact floor of the bin start
// and the monitors' exchanges: the bus has no light controller, so what the
// program asks of one shows as the figure above 1.
// Usage: krv_line_bench [monitors, default 120]
#include <QCoreApplication>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "app/main_window.h"
#include "krv-sim/interface_unit.h"
#include "krv-sim/pty_link.h"
#include "protocol/link/frames.h"
#include "platform/files.h"
#include "platform/shell.h"
#include "qt/qt_serial_port.h"
#include "timing/exchange_log.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int64_t kTickMs = 50;
constexpr int64_t kLineBaud = 1200;
constexpr int64_t kReplyDelayUs = 5'000;
constexpr int64_t kInterval = 3600;
constexpr int kReadings = 2;
// The bin start is a broadcast: its echo, then the two silent ticks, then the
// first request on the tick after.
constexpr int64_t kBinStartTicks = 4;

// The machine's clock moved so that the next reading is due a few seconds after
// start, and again after each reading.
class ShiftedClock final : public krv::platform::Clock {
 public:
  ShiftedClock() { SkipToNextReading(); }
  void SkipToNextReading() {
    const int64_t now = krv::platform::LocalSecondsFromFields(Now());
    shift_ += kInterval - now % kInterval - 3;
  }
  krv::platform::LocalFields Now() override {
    return krv::platform::FieldsFromLocalSeconds(krv::platform::LocalSecondsFromFields(system_.Now()) + shift_);
  }
  int64_t Ticks() override { return system_.Ticks(); }

 private:
  krv::platform::SystemClock system_;
  int64_t shift_ = 0;
};

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

long StatusKb(const char* key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(key, 0) == 0) return std::strtol(line.c_str() + std::string(key).size(), nullptr, 10);
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int monitors = argc > 1 ? std::atoi(argv[1]) : 120;

  std::string pattern = (std::filesystem::temp_directory_path() / "krv-line-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return 1;
  const std::filesystem::path folder = pattern;
  std::ofstream(folder / "KRVSystem3 Settings.txt")
      << "Update Interval: " << kInterval << "\r\nMonitor Min: 1\r\nMonitor Max: " << monitors
      << "\r\nComm Port: ZentravikHOBX\r\n";

  const auto requestBytes = static_cast<int64_t>(
      krv::link::RequestFrame(krv::link::AddressByte(1), krv::link::RequestBody(krv::link::Request::ReadBin)).size());
  krv::bench::ExchangeLog log(kLineBaud, kReplyDelayUs, requestBytes, kTickMs * 1000);
  krv::sim::InterfaceUnit bus(11);
  bus.AddUnits(1, monitors, {.kind = krv::sim::UnitKind::Plain, .newFormat = true, .lightSensor = true});
  bus.SetPacing({.fast = false, .lineBaud = kLineBaud, .replyDelayUs = kReplyDelayUs});
  bus.SetReportSink([&log](const krv::sim::Report& report) { log.Add(report); });
  krv::sim::PtyLink pty(bus, folder / "SLAB_USBtoUART");
  if (!pty.Start()) return 1;
  setenv("KRV_EXTRA_PORTS", (folder / "SLAB_USBtoUART").c_str(), 1);

  ShiftedClock clock;
  krv::qt::QtSerialPort port;
  krv::platform::PosixFileSystem files;
  krv::platform::PosixShell shell;
  krv::MainWindow window(krv::PlatformServices{clock, port, files, shell, {folder}});
  window.Event_Open();

  Clock::time_point start{}, next = Clock::now();
  double cpuStart = 0;
  double cycle = 0;
  double cpu = 0;
  krv::bench::CycleFigures exchanges;
  std::array<double, kReadings> perFloor{};
  int64_t tick = 0;
  int64_t startTick = 0;
  int firstExchange = 0;
  bool collecting = false;
  for (int reading = 0; reading < kReadings;) {
    next += std::chrono::milliseconds(kTickMs);
    std::this_thread::sleep_until(next);
    window.MainTimer_Action();
    ++tick;
    if (!collecting && window.schedule.CollectingData) {
      start = Clock::now();
      cpuStart = ThreadCpuSeconds();
      startTick = tick;
      firstExchange = log.Count();
    }
    if (collecting && !window.schedule.CollectingData) {
      if (reading == 0) {
        cycle = std::chrono::duration<double>(Clock::now() - start).count();
        cpu = ThreadCpuSeconds() - cpuStart;
        exchanges = log.Figures();
      }
      const int64_t floor = kBinStartTicks + log.FloorTicksFrom(firstExchange);
      perFloor[static_cast<size_t>(reading)] = static_cast<double>(tick - startTick) / static_cast<double>(floor);
      ++reading;
      clock.SkipToNextReading();
    }
    collecting = window.schedule.CollectingData;
  }

  std::printf("monitors %d\n", monitors);
  std::printf("cycle_s %.2f\n", cycle);
  std::printf("cycle_per_tick_floor %.4f\n", exchanges.cycleS / exchanges.tickFloorS);
  std::printf("cycle_per_byte_time %.3f\n", exchanges.cycleS / exchanges.byteTimeS);
  std::printf("cpu_percent %.3f\n", 100.0 * cpu / cycle);
  std::printf("rss_mb %.1f\n", static_cast<double>(StatusKb("VmRSS:")) / 1024.0);
  std::printf("peak_rss_mb %.1f\n", static_cast<double>(StatusKb("VmHWM:")) / 1024.0);
  std::printf("first_reading_per_tick_floor %.4f\n", perFloor[0]);
  std::printf("later_reading_per_tick_floor %.4f\n", perFloor[1]);

  port.Close();
  pty.Stop();
  std::filesystem::remove_all(folder);
  return 0;
}
