#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include "e2e/program_process.h"
#include "support/temp_folder.h"

namespace krv {
namespace {

using testing::ProgramProcess;
using testing::ReadAll;

std::string Log(const testing::TempFolder& folder) { return ReadAll(folder.path() / "KRVSystem3Log.txt"); }

// Waits for the program's end: exit status 0 and one "System shutdown", as
// after a confirmed Quit.
void ExpectEndedInOrder(ProgramProcess& program, const testing::TempFolder& folder) {
  const std::optional<int> status = program.WaitForEnd();
  ASSERT_TRUE(status.has_value()) << "still running 30 s after the stop";
  EXPECT_EQ(*status, 0) << testing::DescribeStatus(*status) << "\n" << program.Errors();
  const std::string log = Log(folder);
  const size_t shutdown = log.find(" System shutdown\r\n");
  ASSERT_NE(shutdown, std::string::npos) << log;
  EXPECT_EQ(log.find(" System shutdown\r\n", shutdown + 1), std::string::npos) << log;
}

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
    ExpectEndedInOrder(program, folder);
  }
}

// A stop signal that whoever started the program ignored (nohup, a background
// job of a script) stays ignored; at its default it ends the program in order.
// The signal comes as soon as the program runs, so that a handler put in its
// place would stop the program once it has started. With no interface unit
// every reading writes a row of its own, a second apart: a row shows that the
// program ran on past that stop.
TEST(StopSignalAtStartUp, IgnoredSignalStaysIgnoredAndOneAtItsDefaultEndsTheProgram) {
  struct Case {
    int signal;
    bool ignoredAtStart;
  };
  for (const Case& c : {Case{SIGHUP, true}, Case{SIGINT, true}, Case{SIGHUP, false}}) {
    SCOPED_TRACE(std::string(strsignal(c.signal)) + (c.ignoredAtStart ? ", ignored at start" : ", at its default"));
    const testing::TempFolder folder;
    std::ofstream(folder.path() / "KRVSystem3 Settings.txt", std::ios::binary)
        << "KRVSystem3 Settings File\r\nUpdate Interval: 1\r\nComm Port: ZentravikHOBX\r\nEnd of File\r\n";
    ProgramProcess program(folder.path(), c.ignoredAtStart ? std::set<int>{c.signal} : std::set<int>{});
    ASSERT_TRUE(program.WaitForError("no display found")) << program.Errors();
    program.Signal(c.signal);
    if (c.ignoredAtStart) {
      const std::filesystem::path rows = folder.path() / "KRVSystem3Data" / "Monitor1.txt";
      ASSERT_TRUE(program.RunsUntil([&] { return ReadAll(rows).find("\r\n") != std::string::npos; }))
          << "ended or wrote no row\n" << Log(folder) << program.Errors();
      ASSERT_EQ(Log(folder).find(" System shutdown\r\n"), std::string::npos) << Log(folder);
      program.Signal(SIGTERM);
    }
    ExpectEndedInOrder(program, folder);
  }
}

}  // namespace
}  // namespace krv
