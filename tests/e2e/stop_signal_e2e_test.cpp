#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "e2e/program_rig.h"
#include "qt/stop_signals.h"
#include "support/bytes.h"

namespace krv {
namespace {

using testing::ReadAll;
using std::chrono::steady_clock;

// The program started as a user starts it, then stopped by a signal from the
// system to this process, which it takes as the program itself does: the
// handlers ask the program to stop, and the application's event loop runs
// until the program has ended it. The simulator's line is pumped by that loop.
class StopSignalRun : public testing::ProgramRig {
 public:
  StopSignalRun() : ProgramRig(5) {}

  // Sends the signal and runs the loop until the program ends it: its exit
  // code, or -1 when it did not end within 30 s.
  int StopWith(int signal) {
    qt::StopSignals stopSignals;
    qt::StopNotifier stopNotifier(stopSignals, [this] { program->Stop(); });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    limit.start(30000);
    ::kill(::getpid(), signal);
    return QCoreApplication::exec();
  }

  std::string Log() const { return ReadAll(folder.path() / "KRVSystem3Log.txt"); }
  bool Logged(const std::string& entry) const { return Log().find(entry) != std::string::npos; }
  bool WaitFor(const std::function<bool()>& done) { return RunUntil(done, 30000); }

  std::filesystem::path data = folder.path() / "KRVSystem3Data";
};

constexpr const char* kMonitor1Every5s =
    "KRVSystem3 Settings File\r\nUpdate Interval: 5\r\nComm Port: ZentravikHOBX\r\nEnd of File\r\n";

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

// Rows that could not be written wait in memory; a stop from the system must not
// lose them. A folder in the data file's place makes every reading's write fail
// until it is removed just before the signal, so every row in the file was
// written by the Close that the signal ran.
TEST(StopSignal, TermDuringAcquisitionWritesThePendingRowsAndEndsInOrder) {
  StopSignalRun run;
  run.bus.AddUnits(1, 1, {.kind = sim::UnitKind::Plain, .newFormat = true});
  std::filesystem::create_directories(run.data / "Monitor1.txt");
  ASSERT_TRUE(run.StartProgram(kMonitor1Every5s));
  ASSERT_TRUE(run.WaitFor([&] { return run.Logged(" M1: Write stream buffer\r\n"); })) << run.Log();
  std::filesystem::remove(run.data / "Monitor1.txt");

  EXPECT_EQ(run.StopWith(SIGTERM), 0);

  const std::string log = run.Log();
  const std::string rows = ReadAll(run.data / "Monitor1.txt");
  const size_t failedReadings = Count(log, " M1: Write stream buffer\r\n");
  EXPECT_EQ(Count(rows, "\r\n"), failedReadings) << rows;
  EXPECT_EQ(rows.rfind("1\t", 0), 0u) << rows;  // the first reading's row leads
  EXPECT_EQ(std::count(rows.begin(), rows.end(), '\t'), 41 * static_cast<long>(failedReadings));
  ASSERT_NE(log.find(" System shutdown\r\n"), std::string::npos) << log;
  EXPECT_EQ(log.find(" M1:", log.find(" System shutdown\r\n")), std::string::npos) << log;
}

TEST(StopSignal, InterruptAndHangupEndTheRunAsQuitDoes) {
  for (const int signal : {SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    StopSignalRun run;
    run.bus.AddUnits(1, 1, {.kind = sim::UnitKind::Plain, .newFormat = true});
    ASSERT_TRUE(run.StartProgram(kMonitor1Every5s));
    EXPECT_EQ(run.StopWith(signal), 0);
    EXPECT_TRUE(run.Logged(" System shutdown\r\n")) << run.Log();
  }
}

// Outlets 1 and 5 on through the readings, then taken out of the matrix on the
// lights page and the program stopped before the next reading: the stop sends
// the frames that switch them off.
TEST(StopSignal, TermAfterTheMatrixWasEmptiedSwitchesTheOutletsLeftOnOff) {
  StopSignalRun run;
  run.bus.AddUnits(1, 1, {.kind = sim::UnitKind::Plain, .newFormat = true});
  run.bus.AddUnit(125, {.kind = sim::UnitKind::LightController});
  ASSERT_TRUE(run.StartProgram(
      "Update Interval: 10\r\nComm Port: ZentravikHOBX\r\nLightsDuration: 3564000 0 0 0 0 0 0 0\r\n"
      "LightsRepeatPeriod: 0 0 0 0 0 0 0 0\r\n"
      "LightsOnTime: " + std::to_string(platform::LocalSecondsFromFields(platform::SystemClock().Now()) / 10 * 10 - 600) +
      " 0 0 0 0 0 0 0\r\nLightsCheckMatrix: 100010000000000000000000000000000000000000000000\r\n"));
  ASSERT_TRUE(run.WaitFor([&] { return run.bus.LightOnBits() == 0b010001 && !run.w().schedule.CollectingData; }));
  const int64_t reading = run.w().schedule.ReadingIndex;
  run.bus.TakeFrames();

  run.ClickAt(run.w().Get<ui::Label>("LightsLabel"), 5);
  ASSERT_TRUE(run.WaitFor([&] { return run.w().display.TabSelect == 2; }));
  for (const size_t outlet : {0, 4}) {
    for (int click = 0; click < 2; ++click) run.ClickAt(*run.w().lightsPage.ChannelCheckBox[outlet][0], 5);
  }
  ASSERT_EQ(run.w().lights.LightMaskNext, 0);

  EXPECT_EQ(run.StopWith(SIGTERM), 0);
  EXPECT_EQ(run.bus.LightOnBits(), 0);
  std::vector<std::string> frames;
  for (const std::string& frame : run.bus.TakeFrames()) frames.push_back(testing::ToHex(frame));
  EXPECT_EQ(frames, (std::vector<std::string>{"55 7D 20 FF FF FF FF FF FF 13", "55 7D 28 FF FF FF FF FF FF 0B"}));
  EXPECT_EQ(run.w().schedule.ReadingIndex, reading) << "no reading came between";
  EXPECT_TRUE(run.Logged(" System shutdown\r\n")) << run.Log();
}

// The built program, copied into a folder of its own and started there as a
// user starts it with no display; its standard error comes through a pipe.
class ProgramProcess {
 public:
  explicit ProgramProcess(const std::filesystem::path& folder) {
    const std::filesystem::path program = folder / "KRVSystem3";
    std::filesystem::copy_file(KRV_PROGRAM, program);
    int errors[2];
    if (::pipe2(errors, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe2");
    errors_ = errors[0];
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, errors[1], 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    std::vector<char*> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
      const std::string_view name(*entry, std::string_view(*entry).find('='));
      if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "QT_QPA_PLATFORM") environment.push_back(*entry);
    }
    environment.push_back(nullptr);
    std::string path = program.string();
    char* arguments[] = {path.data(), nullptr};
    const int failed = posix_spawn(&pid_, path.c_str(), &actions, &attributes, arguments, environment.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(errors[1]);
    if (failed != 0) throw std::system_error(failed, std::generic_category(), "posix_spawn");
    pidfd_ = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
  }
  ~ProgramProcess() {
    if (!status_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    ::close(pidfd_);
    ::close(errors_);
  }
  ProgramProcess(const ProgramProcess&) = delete;
  ProgramProcess& operator=(const ProgramProcess&) = delete;

  // Reads its standard error until `text` is in it: false when it ended first
  // or after 30 s.
  bool WaitForError(const std::string& text) {
    const auto deadline = steady_clock::now() + std::chrono::seconds(30);
    while (stderr_.find(text) == std::string::npos) {
      if (!ReadErrors(deadline)) return false;
    }
    return true;
  }

  void Signal(int signal) const { ::kill(pid_, signal); }

  // Its wait status once it ended, or nothing when it still runs after 30 s.
  std::optional<int> WaitForEnd() {
    const auto deadline = steady_clock::now() + std::chrono::seconds(30);
    while (ReadErrors(deadline)) {
    }
    pollfd ended{.fd = pidfd_, .events = POLLIN, .revents = 0};
    if (::poll(&ended, 1, Remaining(deadline)) != 1) return std::nullopt;
    int status = 0;
    if (::waitpid(pid_, &status, 0) == pid_) status_ = status;
    return status_;
  }

  const std::string& Errors() const { return stderr_; }

 private:
  static int Remaining(steady_clock::time_point deadline) {
    return static_cast<int>(
        std::max<int64_t>(0, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - steady_clock::now()).count()));
  }
  // Takes what it wrote to its standard error next: false at the pipe's end
  // or at the deadline.
  bool ReadErrors(steady_clock::time_point deadline) {
    pollfd readable{.fd = errors_, .events = POLLIN, .revents = 0};
    if (::poll(&readable, 1, Remaining(deadline)) != 1) return false;
    char bytes[512];
    const ssize_t n = ::read(errors_, bytes, sizeof bytes);
    if (n <= 0) return false;
    stderr_.append(bytes, static_cast<size_t>(n));
    return true;
  }

  pid_t pid_ = -1;
  int pidfd_ = -1;
  int errors_ = -1;
  std::string stderr_;
  std::optional<int> status_;
};

// SIGTERM the moment the program says it runs without a display: its first
// words, before Qt, the window or the program exist. The stop waits until the
// program has started, then ends it in order. Where in the start-up the signal
// lands varies from run to run, so there are several.
TEST(StopSignalAtStartUp, TermAsSoonAsTheProgramRunsEndsItInOrder) {
  for (int run = 1; run <= 5; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    const testing::TempFolder folder;
    ProgramProcess program(folder.path());
    ASSERT_TRUE(program.WaitForError("no display found")) << program.Errors();
    program.Signal(SIGTERM);
    const std::optional<int> status = program.WaitForEnd();
    ASSERT_TRUE(status.has_value()) << "still running 30 s after SIGTERM";
    EXPECT_EQ(*status, 0) << (WIFSIGNALED(*status) ? std::string("ended by ") + strsignal(WTERMSIG(*status))
                                                   : "exit status " + std::to_string(WEXITSTATUS(*status)))
                          << "\n" << program.Errors();
    const std::string log = ReadAll(folder.path() / "KRVSystem3Log.txt");
    EXPECT_NE(log.find(" System shutdown\r\n"), std::string::npos) << log;
  }
}

}  // namespace
}  // namespace krv
