#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <ostream>
#include <string>
#include <vector>

#include "e2e/lights_rig.h"
#include "krv-sim/interface_unit.h"
#include "protocol/link/status_codes.h"
#include "support/lights_page.h"
#include "support/param_name.h"

namespace krv {
namespace {

using namespace testing::wire;
using testing::ClickMatrixCell;
using testing::kLastingPulse;
using testing::Reading;

constexpr const char* kOutlet5On = "55 7D 2A FF FF FF FF FF FF 09";

// A close that asks once and sends its two frames takes well under this on
// the window's clock; asking until the bound took 20 s.
constexpr int64_t kCloseMs = 1500;

// A light controller that acts on every switch frame and spoils every answer
// to the status question, for the whole run.
struct SpoiltCase {
  const char* name;
  sim::FaultSpec fault;
  int64_t status;  // the controller's status in its row
};

void PrintTo(const SpoiltCase& c, std::ostream* os) { *os << c.name; }

class SpoiltAnswers : public ::testing::TestWithParam<SpoiltCase>, public testing::LightsRig {
 public:
  void SetUp() override { ASSERT_TRUE(Start()); }
  void TearDown() override { window.Event_Close(); }

  void SpoilEveryStatusAnswer() { bus.SetFaultPolicy(testing::SpoilingEveryStatusAnswer(GetParam().fault)); }
  // Outlets 1 and 5 on pulse 2, switched on by the first reading.
  void SwitchOutlets1And5On() {
    ClickMatrixCell(window, 0, kLastingPulse);
    ClickMatrixCell(window, 4, kLastingPulse);
    EXPECT_EQ(NextReading(), Reading({kLightStatus, kOutlet1On, kOutlet5On}));
    EXPECT_EQ(bus.LightOnBits(), 0b010001);
  }
  void EmptyOutlets1And5() {
    ClickMatrixCell(window, 0, kLastingPulse, 2);
    ClickMatrixCell(window, 4, kLastingPulse, 2);
  }
  // Runs the close that `ask` starts: the frames it sent, and its time on the window's clock.
  std::vector<std::string> Close(const std::function<void()>& ask, int64_t& tookMs) {
    bus.TakeFrames();
    const int64_t asked = NowMs();
    ask();
    EXPECT_TRUE(Quit());
    EXPECT_EQ(desktop.quitCode, 0);
    tookMs = NowMs() - asked;
    return TakeFrames();
  }
};

// Every reading asks, gets a spoilt answer and switches off every outlet no
// pulse drives, which it cannot know to be off.
TEST_P(SpoiltAnswers, EveryReadingSwitchesOffWhatNoPulseDrives) {
  SpoilEveryStatusAnswer();
  ClickMatrixCell(window, 0, kLastingPulse);
  for (int reading = 1; reading <= 3; ++reading) {
    EXPECT_EQ(NextReading(), Reading({kLightStatus, kOutlet1On, kOff4to6})) << "reading " << reading;
    EXPECT_EQ(window.rows.MonitorStatus[125 + kReadingCopy], GetParam().status) << "reading " << reading;
  }
  EXPECT_EQ(bus.LightOnBits(), 0b000001);
}

// The matrix emptied, then Quit or a stop from the system before the next
// reading: one question, then the frames, and every outlet is off.
TEST_P(SpoiltAnswers, CloseAfterEmptyingAsksOnceAndSwitchesEveryOutletOff) {
  const std::vector<std::pair<const char*, std::function<void()>>> closes{
      {"Quit", [&] { ClickQuitTwice(); }}, {"stop from the system", [&] { window.RequestClose(); }}};
  for (const auto& [name, ask] : closes) {
    SCOPED_TRACE(name);
    SpoilEveryStatusAnswer();
    SwitchOutlets1And5On();
    EmptyOutlets1And5();
    int64_t tookMs = 0;
    EXPECT_EQ(Close(ask, tookMs), (std::vector<std::string>{kLightStatus, kOff1to3, kOff4to6}));
    EXPECT_EQ(bus.LightOnBits(), 0);
    EXPECT_LE(tookMs, kCloseMs);
    ASSERT_TRUE(StartAgain());
  }
}

// Nothing in use and nothing on: a Quit after a reading still asks once and
// switches every outlet off, and ends in time.
TEST_P(SpoiltAnswers, NothingInUseTheQuitEndsInTime) {
  SpoilEveryStatusAnswer();
  EXPECT_EQ(NextReading(), Reading({kLightStatus, kOff1to3, kOff4to6}));
  int64_t tookMs = 0;
  EXPECT_EQ(Close([&] { ClickQuitTwice(); }, tookMs), (std::vector<std::string>{kLightStatus, kOff1to3, kOff4to6}));
  EXPECT_LE(tookMs, kCloseMs);
  EXPECT_EQ(bus.LightOnBits(), 0);
}

// A Quit before the run's first reading: what the controller has on is
// unknown, so outlet 1, still in use, is sent as its schedule has it now,
// while outlets 2 to 6 go off.
TEST_P(SpoiltAnswers, BeforeTheFirstReadingAnOutletInUseIsSentAsItsScheduleHasIt) {
  constexpr size_t kLaterPulse = 2;  // from 11:00, off until then
  window.settings.OnTime[kLaterPulse] = testing::TestDayAt(11, 0);
  SpoilEveryStatusAnswer();
  for (const auto& [pulse, frame] : {std::pair{kLastingPulse, kOutlet1On}, std::pair{kLaterPulse, kOff1to3}}) {
    SCOPED_TRACE(pulse);
    ClickMatrixCell(window, 0, pulse);
    int64_t tookMs = 0;
    EXPECT_EQ(Close([&] { ClickQuitTwice(); }, tookMs), (std::vector<std::string>{kLightStatus, frame, kOff4to6}));
    EXPECT_EQ(bus.LightOnBits(), pulse == kLastingPulse ? 0b000001 : 0);
    ASSERT_TRUE(StartAgain());
    SpoilEveryStatusAnswer();
    ClickMatrixCell(window, 0, pulse, 2);
  }
}

// The run before, with a good controller, left outlet 1 on; the next run,
// whose every answer is spoilt, no longer uses it: its first reading
// switches it off, and so does every reading after it.
TEST_P(SpoiltAnswers, TheRunBeforesLightGoesOffAtTheFirstReading) {
  ClickMatrixCell(window, 0, kLastingPulse);
  ASSERT_TRUE(ReadingDone(1));
  ClickQuitTwice();
  ASSERT_TRUE(Quit());
  ASSERT_EQ(bus.LightOnBits(), 0b000001);
  ASSERT_TRUE(StartAgain());
  SpoilEveryStatusAnswer();
  ClickMatrixCell(window, 0, kLastingPulse, 2);

  for (int reading = 1; reading <= 3; ++reading) {
    EXPECT_EQ(NextReading(), Reading({kLightStatus, kOff1to3, kOff4to6})) << "reading " << reading;
    EXPECT_EQ(bus.LightOnBits(), 0) << "reading " << reading;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpoiltAnswers,
    ::testing::Values(SpoiltCase{"BadChecksum", {.kind = sim::Fault::BadChecksum}, StatusBadChecksum},
                      SpoiltCase{"StatusByteAlone", {.kind = sim::Fault::StatusOnly}, StatusPowerOnReset},
                      SpoiltCase{"LevelsLength", {.kind = sim::Fault::LevelsLength}, StatusBadLength}),
    krv::testing::ParamName());

}  // namespace
}  // namespace krv
