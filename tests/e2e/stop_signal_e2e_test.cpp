#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "e2e/lights_rig.h"
#include "e2e/program_rig.h"
#include "qt/stop_signals.h"
#include "support/bytes.h"
#include "support/param_name.h"

namespace krv {
namespace {

using namespace testing::wire;
using testing::ReadAll;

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
    // Started with the signal ignored, the test process would rightly keep ignoring it.
    std::signal(signal, SIG_DFL);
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

// The light controller as the stop finds it: one that answers well, or one
// that spoils every answer to the status question for the whole run.
struct StopControllerCase {
  const char* name;
  sim::Fault spoilsStatus;
  std::vector<std::string> closeFrames;
};

void PrintTo(const StopControllerCase& c, std::ostream* os) { *os << c.name; }

class StopWithLightsLeftOn : public ::testing::TestWithParam<StopControllerCase> {};


// Outlets 1 and 5 on through the readings, then taken out of the matrix on the
// lights page and the program stopped before the next reading: the stop sends
// the frames that switch them off. After spoilt answers it asks once more,
// then switches every outlet off.
TEST_P(StopWithLightsLeftOn, TermAfterTheMatrixWasEmptiedSwitchesTheOutletsOff) {
  StopSignalRun run;
  run.bus.AddUnits(1, 1, {.kind = sim::UnitKind::Plain, .newFormat = true});
  run.bus.AddUnit(125, {.kind = sim::UnitKind::LightController});
  run.bus.SetFaultPolicy(testing::SpoilingEveryStatusAnswer({.kind = GetParam().spoilsStatus}));
  ASSERT_TRUE(run.StartProgram(
      "Update Interval: 10\r\nComm Port: ZentravikHOBX\r\nLightsDuration: 3564000 0 0 0 0 0 0 0\r\n"
      "LightsRepeatPeriod: 0 0 0 0 0 0 0 0\r\n"
      "LightsOnTime: " + std::to_string(platform::LocalSecondsFromFields(platform::SystemClock().Now()) / 10 * 10 - 600) +
      " 0 0 0 0 0 0 0\r\nLightsCheckMatrix: 100010000000000000000000000000000000000000000000\r\n"));
  // A reading done, with room for the clicks before the next one.
  ASSERT_TRUE(run.WaitFor([&] {
    return run.bus.LightOnBits() == 0b010001 && !run.w().schedule.CollectingData && run.w().cycle.Time2Go > 5;
  }));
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
  EXPECT_EQ(frames, GetParam().closeFrames);
  EXPECT_EQ(run.w().schedule.ReadingIndex, reading) << "no reading came between";
  EXPECT_TRUE(run.Logged(" System shutdown\r\n")) << run.Log();
}

INSTANTIATE_TEST_SUITE_P(
    Controllers, StopWithLightsLeftOn,
    ::testing::Values(StopControllerCase{"AnswersWell", sim::Fault::None, {kOff1to3, kOff4to6}},
                      StopControllerCase{"BadChecksum", sim::Fault::BadChecksum, {kLightStatus, kOff1to3, kOff4to6}},
                      StopControllerCase{"StatusByteAlone", sim::Fault::StatusOnly, {kLightStatus, kOff1to3, kOff4to6}},
                      StopControllerCase{"LevelsLength", sim::Fault::LevelsLength, {kLightStatus, kOff1to3, kOff4to6}}),
    krv::testing::ParamName());

}  // namespace
}  // namespace krv
