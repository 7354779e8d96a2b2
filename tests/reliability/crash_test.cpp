// The acquisition program killed at random points of its work, again and again
// on the same folder: its files hold whole rows only, earlier runs' rows stay as
// they were, and every reading it said was done is there, once. The points are
// counted in appends to files, not in time, so a slow machine kills it at the
// same points as a fast one.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <random>
#include <string>

#include "platform/files.h"
#include "reliability/row_groups.h"
#include "support/temp_folder.h"

extern char** environ;

namespace krv {
namespace {

constexpr int kRuns = 20;
// A run is killed after a random number of appends, up to about three readings' worth.
constexpr int64_t kMostAppends = 400;

// What the driver said before it was killed.
struct Killed {
  bool stopped = false;  // it reached its point and waited there for the kill
  int64_t lastReading = 0;  // the last reading it said was done (0 for none)
};

// Starts the driver with its stdout on a pipe, waits until it stops after the
// given number of appends, and kills it there.
Killed RunAndKill(const std::filesystem::path& folder, int run, int64_t appends) {
  Killed killed;
  int out[2];
  if (pipe(out) != 0) return killed;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::string folderArg = folder.string(), runArg = std::to_string(run), appendsArg = std::to_string(appends);
  char* argv[] = {const_cast<char*>(KRV_ACQUIRE_DRIVER), folderArg.data(), runArg.data(), appendsArg.data(), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, KRV_ACQUIRE_DRIVER, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return killed;
  }

  std::string said;
  char buffer[4096];
  for (ssize_t n; !said.ends_with("stopped\n") && (n = read(out[0], buffer, sizeof buffer)) > 0;) {
    said.append(buffer, static_cast<size_t>(n));
  }
  close(out[0]);
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);

  killed.stopped = said.ends_with("stopped\n");
  const size_t last = said.rfind("reading ");
  if (last != std::string::npos) killed.lastReading = std::stoll(said.substr(last + 8));
  return killed;
}

TEST(Crash, KilledAtRandomPointsKeepsWholeRowsAndEveryFinishedReading) {
  testing::TempFolder app;
  platform::PosixFileSystem files;
  ASSERT_EQ(files.ReplaceFile(app.path() / "KRVSystem3 Settings.txt",
                              "Update Interval: 60\r\nMonitor Min: 1\r\nMonitor Max: 120\r\nComm Port: ZentravikHOBX\r\n"),
            platform::ReplaceResult::Replaced);
  const std::filesystem::path data = app.path() / "KRVSystem3Data";
  std::mt19937 rng(1789);
  std::map<std::filesystem::path, std::string> before;  // each file as the previous run left it
  int64_t readingsDone = 0;
  int killsInsideAReading = 0;

  for (int run = 0; run < kRuns; ++run) {
    const Killed killed = RunAndKill(app.path(), run, 1 + rng() % kMostAppends);
    ASSERT_TRUE(killed.stopped) << "run " << run << ": the driver ended before its point";
    const int64_t done = killed.lastReading;
    readingsDone += done;
    if (!std::filesystem::exists(data)) continue;
    size_t fewest = SIZE_MAX, most = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
      const std::string text = testing::ReadAll(entry.path());
      std::string& old = before[entry.path()];
      const std::string name = entry.path().filename().string() + ", run " + std::to_string(run);
      ASSERT_TRUE(text.starts_with(old)) << name << ": earlier rows changed";

      const testing::ParsedRows added = testing::ParseRowGroups(std::string_view(text).substr(old.size()));
      EXPECT_EQ(added.error, "") << name;
      // This run's readings: 1, 2, ... each once, and at most the one in progress beyond the last done.
      for (size_t i = 0; i < added.groups.size(); ++i) {
        EXPECT_EQ(added.groups[i].reading, static_cast<int64_t>(i + 1)) << name;
        EXPECT_EQ(added.groups[i].rows.size(), 1u) << name;
      }
      EXPECT_GE(static_cast<int64_t>(added.groups.size()), done) << name << ": a finished reading is missing";
      EXPECT_LE(static_cast<int64_t>(added.groups.size()), done + 1) << name;
      fewest = std::min(fewest, added.groups.size());
      most = std::max(most, added.groups.size());
      old = text;
    }
    if (most > fewest) ++killsInsideAReading;
  }
  // The runs did write, and kills fell between one unit's rows and the next's.
  EXPECT_GT(readingsDone, 0);
  EXPECT_GT(killsInsideAReading, 0);
}

}  // namespace
}  // namespace krv
