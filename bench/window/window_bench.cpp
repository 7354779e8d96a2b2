// Runs the windowed program as a user does, and measures it: copied into a
// scratch folder and started there with no display (Qt's offscreen platform),
// against the simulated bus of N plain monitors on a pseudo-terminal at the
// real line speed. The reading interval is chosen so that the first reading
// starts after the start-up pause and the idle window. Prints, as "name value"
// lines: the CPU share of the program while idle and while reading (all its
// threads), its resident memory at the end of the reading, and the reading's
// cycle against the tick-exact floor and the byte-time minimum.
// Usage: krv_window_bench PROGRAM [monitors, default 120] [idle seconds, default 30]
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "krv-sim/interface_unit.h"
#include "krv-sim/pty_link.h"
#include "platform/clock.h"
#include "protocol/link/frames.h"
#include "timing/exchange_log.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int64_t kTickUs = 50'000;
constexpr int64_t kLineBaud = 1200;
constexpr int64_t kReplyDelayUs = 5'000;
constexpr auto kStartUpPause = 5s;
// The reading intervals the settings file takes, in seconds.
constexpr std::array<int64_t, 23> kIntervals = {1,   2,   3,   4,   5,   6,   10,  12,   15,   20,   30,   60,
                                                120, 180, 240, 300, 360, 600, 720, 900, 1200, 1800, 3600};

// The interval whose next wall-clock multiple comes soonest, but not within `needed` seconds.
int64_t IntervalStartingAfter(int64_t needed) {
  krv::platform::SystemClock clock;
  const int64_t now = krv::platform::LocalSecondsFromFields(clock.Now());
  int64_t best = kIntervals.back();
  int64_t bestWait = best * 2;
  for (const int64_t interval : kIntervals) {
    const int64_t wait = interval - now % interval;
    if (wait >= needed && wait < bestWait) {
      best = interval;
      bestWait = wait;
    }
  }
  return best;
}

// CPU time of every thread of the process, in seconds, from the scheduler's
// nanosecond counts (the tick counts of /proc/PID/stat are too coarse for an
// idle program).
double ProcessCpuSeconds(pid_t pid) {
  int64_t ns = 0;
  for (const fs::directory_entry& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
    std::ifstream schedstat(task.path() / "schedstat");
    int64_t onCpu = 0;
    if (schedstat >> onCpu) ns += onCpu;
  }
  return static_cast<double>(ns) / 1e9;
}

double StatusMb(pid_t pid, const std::string& key) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(key, 0) == 0) return std::strtod(line.c_str() + key.size(), nullptr) / 1024.0;
  }
  return -1;
}

// Starts the program in its folder with the environment of a machine without a
// display; its output goes to a file beside it. Everything the child needs is
// made before the fork, so that the child calls nothing but the system.
pid_t StartProgram(const fs::path& program, const fs::path& link, const fs::path& output) {
  std::vector<std::string> env;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    const std::string name = text.substr(0, text.find('='));
    if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "QT_QPA_PLATFORM" && name != "KRV_EXTRA_PORTS") {
      env.push_back(text);
    }
  }
  env.push_back("KRV_EXTRA_PORTS=" + link.string());
  std::vector<char*> envp;
  for (std::string& text : env) envp.push_back(text.data());
  envp.push_back(nullptr);
  const std::string path = program.string();
  const std::string folder = program.parent_path().string();
  const std::string outputPath = output.string();
  std::array<char*, 2> argv = {const_cast<char*>(path.c_str()), nullptr};

  const pid_t pid = fork();
  if (pid != 0) return pid;
  const int out = open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (out < 0 || chdir(folder.c_str()) != 0) _exit(127);
  dup2(out, STDOUT_FILENO);
  dup2(out, STDERR_FILENO);
  execve(path.c_str(), argv.data(), envp.data());
  _exit(127);
}

// The program's process: whether it still runs, and how it ended.
class Child {
 public:
  explicit Child(pid_t pid) : pid_(pid) {}
  pid_t Pid() const { return pid_; }
  bool Running() {
    if (ended_) return false;
    ended_ = waitpid(pid_, &status_, WNOHANG) == pid_;
    return !ended_;
  }
  bool EndedCleanly() const { return ended_ && WIFEXITED(status_) && WEXITSTATUS(status_) == 0; }
  void Kill() {
    if (!Running()) return;
    kill(pid_, SIGKILL);
    ended_ = waitpid(pid_, &status_, 0) == pid_;
  }

 private:
  pid_t pid_;
  int status_ = 0;
  bool ended_ = false;
};

// Waits until the condition holds, the program ends or the time runs out;
// true when the condition holds.
template <class Condition>
bool WaitFor(Child& child, Clock::duration limit, Condition condition) {
  const Clock::time_point end = Clock::now() + limit;
  while (!condition()) {
    if (Clock::now() > end || !child.Running()) return condition();
    std::this_thread::sleep_for(100ms);
  }
  return true;
}

void Complain(const char* what) { std::fprintf(stderr, "krv_window_bench: %s\n", what); }

int Fail(const char* what) {
  Complain(what);
  return 1;
}

std::nullopt_t NoMeasures(const char* what) {
  Complain(what);
  return std::nullopt;
}

struct Measures {
  double idleCpuS = 0;
  double readingCpuS = 0;
  double readingS = 0;
  double rssMb = 0;
  double peakRssMb = 0;
};

// The idle window after the start-up pause, then the first reading from the
// request to the first monitor to the request to the last.
std::optional<Measures> Measure(Child& child, const krv::bench::ExchangeLog& log, Clock::duration idle,
                                int64_t interval, int monitors) {
  Measures measures;
  std::this_thread::sleep_for(kStartUpPause);
  const double idleCpuStart = ProcessCpuSeconds(child.Pid());
  std::this_thread::sleep_for(idle);
  measures.idleCpuS = ProcessCpuSeconds(child.Pid()) - idleCpuStart;
  if (!child.Running()) return NoMeasures("the program ended while idle");
  if (log.Count() != 0) return NoMeasures("the bus was not idle in the idle window");

  if (!WaitFor(child, std::chrono::seconds(interval + 10), [&] { return log.Count() > 0; })) {
    return NoMeasures("no reading began");
  }
  const double readingCpuStart = ProcessCpuSeconds(child.Pid());
  const Clock::time_point readingStart = log.FirstAt();
  if (!WaitFor(child, std::chrono::seconds(monitors * 2 + 10), [&] { return log.Count() >= monitors; })) {
    return NoMeasures("the reading did not reach the last monitor");
  }
  measures.readingCpuS = ProcessCpuSeconds(child.Pid()) - readingCpuStart;
  measures.readingS = std::chrono::duration<double>(Clock::now() - readingStart).count();
  measures.rssMb = StatusMb(child.Pid(), "VmRSS:");
  measures.peakRssMb = StatusMb(child.Pid(), "VmHWM:");
  return measures;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: krv_window_bench PROGRAM [monitors] [idle seconds]\n");
    return 2;
  }
  const fs::path program = fs::absolute(argv[1]);
  const int monitors = argc > 2 ? std::atoi(argv[2]) : 120;
  const auto idle = std::chrono::seconds(argc > 3 ? std::atoi(argv[3]) : 30);

  std::string pattern = (fs::temp_directory_path() / "krv-window-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return Fail("no scratch folder");
  const fs::path scratch = pattern;
  const fs::path rig = scratch / "rig";
  fs::create_directory(rig);
  fs::copy_file(program, rig / "KRVSystem3");

  const auto requestBytes = static_cast<int64_t>(
      krv::link::RequestFrame(krv::link::AddressByte(1), krv::link::RequestBody(krv::link::Request::ReadBin)).size());
  krv::bench::ExchangeLog log(kLineBaud, kReplyDelayUs, requestBytes, kTickUs);
  krv::sim::InterfaceUnit bus(11);
  bus.AddUnits(1, monitors, {.kind = krv::sim::UnitKind::Plain, .newFormat = true, .lightSensor = true});
  bus.SetPacing({.fast = false, .lineBaud = kLineBaud, .replyDelayUs = kReplyDelayUs});
  bus.SetReportSink([&log](const krv::sim::Report& report) { log.Add(report); });
  const fs::path link = scratch / "SLAB_USBtoUART";
  krv::sim::PtyLink pty(bus, link);
  if (!pty.Start()) return Fail("no pseudo-terminal");

  const int64_t needed = std::chrono::duration_cast<std::chrono::seconds>(kStartUpPause + idle).count() + 3;
  const int64_t interval = IntervalStartingAfter(needed);
  std::ofstream(rig / "KRVSystem3 Settings.txt")
      << "KRVSystem3 Settings File\r\nUpdate Interval: " << interval << "\r\nMonitor Min: 1\r\nMonitor Max: "
      << monitors << "\r\nComm Port: ZentravikHOBX\r\nEnd of File\r\n";

  const pid_t pid = StartProgram(rig / "KRVSystem3", link, scratch / "output.txt");
  if (pid < 0) return Fail("cannot start the program");
  Child child(pid);
  const std::optional<Measures> measures = Measure(child, log, idle, interval, monitors);
  if (measures) {
    kill(pid, SIGTERM);
    WaitFor(child, 30s, [&] { return !child.Running(); });
  }
  child.Kill();
  pty.Stop();
  const bool clean = child.EndedCleanly();
  fs::remove_all(scratch);
  if (!measures) return 1;
  if (!clean) return Fail("the program did not end with status 0 after SIGTERM");

  const krv::bench::CycleFigures cycle = log.Figures();
  const double idleS = std::chrono::duration<double>(idle).count();
  std::printf("monitors %d\n", monitors);
  std::printf("reading_interval_s %lld\n", static_cast<long long>(interval));
  std::printf("idle_window_s %.0f\n", idleS);
  std::printf("cpu_idle_percent %.3f\n", 100.0 * measures->idleCpuS / idleS);
  std::printf("cpu_reading_percent %.3f\n", 100.0 * measures->readingCpuS / measures->readingS);
  std::printf("rss_mb %.1f\n", measures->rssMb);
  std::printf("peak_rss_mb %.1f\n", measures->peakRssMb);
  std::printf("cycle_ms_per_monitor %.1f\n", 1000.0 * cycle.cycleS / cycle.exchanges);
  std::printf("cycle_per_tick_floor %.4f\n", cycle.cycleS / cycle.tickFloorS);
  std::printf("cycle_per_byte_time %.3f\n", cycle.cycleS / cycle.byteTimeS);
  return 0;
}
