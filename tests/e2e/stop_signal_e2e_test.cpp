#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "krv-sim/interface_unit.h"
#include "krv-sim/pty_link.h"
#include "support/temp_folder.h"

extern char** environ;

namespace krv {
namespace {

using testing::ReadAll;

// The program itself, copied into a fresh folder (its files stand beside it),
// on the offscreen platform, reading monitor 1 of the simulator every 5 s.
class ProgramRun {
 public:
  ProgramRun() {
    bus.AddUnits(1, 1, {.kind = sim::UnitKind::Plain, .newFormat = true});
    std::filesystem::copy_file(KRV_PROGRAM, program);
    std::ofstream(folder.path() / "KRVSystem3 Settings.txt", std::ios::binary)
        << "KRVSystem3 Settings File\r\nUpdate Interval: 5\r\nComm Port: ZentravikHOBX\r\nEnd of File\r\n";
  }
  ~ProgramRun() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    pty.Stop();
  }
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  bool Start() {
    if (!pty.Start()) return false;
    std::vector<std::string> settings = {"QT_QPA_PLATFORM=offscreen", "KRV_EXTRA_PORTS=" + link.string()};
    for (char** entry = environ; *entry != nullptr; ++entry) settings.emplace_back(*entry);
    std::vector<char*> env;
    for (std::string& entry : settings) env.push_back(entry.data());
    env.push_back(nullptr);
    std::string path = program.string();
    char* argv[] = {path.data(), nullptr};
    return ::posix_spawn(&pid_, path.c_str(), nullptr, nullptr, argv, env.data()) == 0;
  }

  // Waits until the condition holds while the program runs; false after 30 s.
  bool WaitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 1500; ++i) {
      if (done()) return true;
      if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
        pid_ = -1;
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

  // Sends the signal and gives the exit code, or -1 when the program did not
  // end by itself within 30 s or was killed by the signal.
  int StopWith(int signal) {
    ::kill(pid_, signal);
    int status = 0;
    for (int i = 0; i < 1500; ++i) {
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
  }

  std::string Log() const { return ReadAll(folder.path() / "KRVSystem3Log.txt"); }
  bool Logged(const std::string& entry) const { return Log().find(entry) != std::string::npos; }

  testing::TempFolder folder;
  std::filesystem::path program = folder.path() / "KRVSystem3";
  std::filesystem::path link = folder.path() / "SLAB_USBtoUART";
  std::filesystem::path data = folder.path() / "KRVSystem3Data";
  sim::InterfaceUnit bus{5};
  sim::PtyLink pty{bus, link};

 private:
  pid_t pid_ = -1;
};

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
  ProgramRun run;
  std::filesystem::create_directories(run.data / "Monitor1.txt");
  ASSERT_TRUE(run.Start());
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
    ProgramRun run;
    ASSERT_TRUE(run.Start());
    ASSERT_TRUE(run.WaitFor([&] { return run.Logged(" Startup KRVSystem3"); }));
    EXPECT_EQ(run.StopWith(signal), 0);
    EXPECT_TRUE(run.Logged(" System shutdown\r\n")) << run.Log();
  }
}

}  // namespace
}  // namespace krv
