/*
 * Runs the built executable in a temporary folder through posix_spawn, with a settings file and a
 * simulated interface unit behind a pseudo-terminal. The test polls for both monitors' data files,
 * stops the program with SIGTERM, then checks the log.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "krv-sim/interface_unit.h"
#include "krv-sim/pty_link.h"
#include "support/temp_folder.h"

extern char** environ;

namespace krv {
namespace {

namespace fs = std::filesystem;

// Counts '\n' characters, so a last row without one does not count.
size_t Rows(const fs::path& file) {
  const std::string text = testing::ReadAll(file);
  return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

// The built executable, copied into a folder of its own with a settings file
// that names the simulated interface unit's port, started as a user starts it
// (headless here): it finds the port and writes each monitor's readings beside
// itself.
TEST(ProgramProcess, TheExecutableReadsTheMonitorsOfItsSettingsFile) {
  testing::TempFolder folder;
  const fs::path program = folder.path() / "KRVSystem3";
  fs::copy_file(KRV_EXECUTABLE, program);
  std::ofstream(folder.path() / "KRVSystem3 Settings.txt", std::ios::binary)
      << "Update Interval: 2\r\nMonitor Min: 1\r\nMonitor Max: 2\r\nComm Port: ZentravikHOBX\r\n";
  const std::string linkPath = (folder.path() / "SLAB_USBtoUART").string();
  sim::InterfaceUnit bus(11);
  // Monitors 1 and 2, the same range as Monitor Min and Monitor Max in the settings.
  bus.AddUnits(1, 2, {.kind = sim::UnitKind::Plain, .newFormat = true, .lightSensor = true});
  sim::PtyLink pty(bus, linkPath);
  ASSERT_TRUE(pty.Start());
  // Set in this process, so it reaches the child through environ at posix_spawn.
  setenv("KRV_EXTRA_PORTS", linkPath.c_str(), 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);

  pid_t pid = 0;
  const std::string path = program.string();
  char* const argv[] = {const_cast<char*>(path.c_str()), nullptr};
  ASSERT_EQ(posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, environ), 0);
  const fs::path data = folder.path() / "KRVSystem3Data";
  bool read = false;
  // Up to 300 polls 100 ms apart, about 30 s in all.
  for (int i = 0; i < 300 && !read; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    read = Rows(data / "Monitor1.txt") >= 1 && Rows(data / "Monitor2.txt") >= 1;
  }
  // The program is stopped and reaped before the pseudo-terminal stops, so it never sees its port
  // vanish.
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  pty.Stop();
  unsetenv("KRV_EXTRA_PORTS");

  // The log is attached to explain a missing reading.
  EXPECT_TRUE(read) << testing::ReadAll(folder.path() / "KRVSystem3Log.txt");
  const std::string log = testing::ReadAll(folder.path() / "KRVSystem3Log.txt");
  EXPECT_NE(log.find("Startup KRVSystem3    " + folder.path().filename().string()), std::string::npos) << log;
}

}  // namespace
}  // namespace krv
