#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "e2e/lights_rig.h"
#include "krv-sim/interface_unit.h"
#include "protocol/link/status_codes.h"
#include "support/bytes.h"
#include "support/lights_page.h"
#include "support/param_name.h"

namespace krv {
namespace {

using namespace testing::wire;
using testing::ClickMatrixCell;
using testing::kLastingPulse;

// The link gives up on a reply after six silent timer ticks.
constexpr int64_t kReplyTimeOutMs = 300;
constexpr int64_t kTickMs = 50;

// The close of a run against the simulator: outlets 1 and 5 on through the
// first reading, then taken out of the matrix before the program is asked to end.
class CloseEndToEnd : public ::testing::Test, public testing::LightsRig {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Start());
    ClickMatrixCell(window, 0, kLastingPulse);
    ClickMatrixCell(window, 4, kLastingPulse);
    ASSERT_TRUE(ReadingDone(1));
    ASSERT_EQ(bus.LightOnBits(), 0b010001);
  }
  void TearDown() override { window.Event_Close(); }
  void EmptyMatrix() {
    ClickMatrixCell(window, 0, kLastingPulse, 2);
    ClickMatrixCell(window, 4, kLastingPulse, 2);
  }
  // The matrix emptied, the next `lost` frames to the controller lost, and
  // Quit: the frames the close sent.
  std::vector<std::string> QuitWithFramesLost(int lost) {
    EmptyMatrix();
    bus.InjectFault(125, {.kind = sim::Fault::NoAnswer}, lost);
    bus.TakeFrames();
    ClickQuitTwice();
    EXPECT_TRUE(Quit());
    EXPECT_EQ(desktop.quitCode, 0);
    return TakeFrames();
  }
};

TEST_F(CloseEndToEnd, EmptiedThenQuitSwitchesTheOutletsLeftOnOff) {
  TakeFrames();
  EmptyMatrix();

  ClickQuitTwice();
  ASSERT_TRUE(Quit());
  EXPECT_EQ(desktop.quitCode, 0);
  EXPECT_EQ(TakeFrames(), (std::vector<std::string>{kOff1to3, kOff4to6}));
  EXPECT_EQ(bus.LightOnBits(), 0);
}

// Quit while the controller's status reply is on its way: the reply is awaited,
// then the outlet left on is switched off; an outlet still in use is left alone.
TEST_F(CloseEndToEnd, QuitDuringAnExchangeWaitsForItsEnd) {
  ClickMatrixCell(window, 4, kLastingPulse, 2);
  bus.TakeFrames();
  const std::string statusRequest = testing::Hex(kLightStatus);
  ASSERT_TRUE(TickUntil([&] { return window.exchange.XmtString == statusRequest; }, 10000 * 60));

  ClickQuitTwice();
  ASSERT_TRUE(Quit());
  EXPECT_EQ(TakeFrames(), (std::vector<std::string>{kBinStart, kLightStatus, kOff4to6}));
  EXPECT_EQ(bus.LightOnBits(), 0b000001);
  EXPECT_EQ(window.rows.MonitorStatus[125 + kReadingCopy], StatusGood) << "the reply was read whole";
  EXPECT_EQ(window.rows.DataCounts[125 + kReadingCopy][1], 0b010001);
  // A frame written into the reply would have failed its echo and closed the port.
  EXPECT_TRUE(window.exchange.SerialPortOpen);
}

// A frame whose echo is lost closes the port; the close opens it again and
// sends what is still due, the lost frame first.
TEST_F(CloseEndToEnd, LostEchoAtTheCloseIsSentAgainOnTheReopenedPort) {
  EXPECT_EQ(QuitWithFramesLost(1), (std::vector<std::string>{kOff1to3, kOff1to3, kOff4to6}));
  EXPECT_EQ(bus.LightOnBits(), 0);
}

// A controller that never echoes: every frame is lost, and the close ends at
// its bound with the outlets as they were.
TEST_F(CloseEndToEnd, QuitEndsWithTheControllerSilent) {
  const std::vector<std::string> frames = QuitWithFramesLost(1000);
  EXPECT_GT(frames.size(), 1u) << "the lost frame goes again on the reopened port";
  EXPECT_EQ(frames, std::vector<std::string>(frames.size(), kOff1to3)) << "the frame for 4-6 waits for its turn";
  EXPECT_EQ(bus.LightOnBits(), 0b010001);
}

// With the interface unit gone the frames cannot go out, and Quit ends the
// program at once, without waiting for any time-out: not a frame's, nor that
// of an exchange still counting down on the port found closed before.
struct PortGoneCase {
  const char* name;
  bool live;  // live polling keeps an exchange waiting on the closed port
};

void PrintTo(const PortGoneCase& c, std::ostream* os) { *os << c.name; }

class PortGoneAtTheClose : public CloseEndToEnd, public ::testing::WithParamInterface<PortGoneCase> {};

TEST_P(PortGoneAtTheClose, QuitEndsAtOnce) {
  ClickMatrixCell(window, 4, kLastingPulse, 2);
  if (GetParam().live) {
    ClickLabel("MonitorStatusLabel");
    ClickLabel("LiveText");
  }
  bus.Unplug();
  ASSERT_TRUE(TickUntil([&] {
    const bool waitingOnTheClosedPort =
        !window.exchange.SerialPortOpen && window.cycle.State == AcquisitionState::WaitforData;
    return !pty.Connected() && (!GetParam().live || waitingOnTheClosedPort);
  }));

  const int64_t asked = NowMs();
  ClickQuitTwice();
  ASSERT_TRUE(Quit());
  EXPECT_EQ(desktop.quitCode, 0);
  EXPECT_LE(NowMs() - asked, 2 * kTickMs) << "a tick may find the port gone as it writes; the next cannot open it";
  EXPECT_EQ(bus.LightOnBits(), 0b010001);
}

INSTANTIATE_TEST_SUITE_P(Cases, PortGoneAtTheClose,
                         ::testing::Values(PortGoneCase{"NothingInFlight", false},
                                           PortGoneCase{"ExchangeWaitingOnTheClosedPort", true}),
                         krv::testing::ParamName());

// Each frame of the close is built when it goes out, from the matrix as it
// stands and the time then: outlets 1 and 2 on, outlet 2 emptied, and the echo
// of the first frame lost; before it goes again the user changes something.
class ResentAtTheClose : public ::testing::Test, public testing::LightsRig {
 protected:
  void SetUp() override { ASSERT_TRUE(Start()); }
  void TearDown() override { window.Event_Close(); }
  // The frames of the close; `beforeTheResend` runs once the lost echo has
  // closed the port.
  std::vector<std::string> QuitWithTheFirstEchoLost(const std::function<void()>& beforeTheResend) {
    ClickMatrixCell(window, 1, kLastingPulse, 2);
    bus.InjectFault(125, {.kind = sim::Fault::NoAnswer}, 1);
    bus.TakeFrames();
    // On a whole second, so that the echo's time-out ends within the same second.
    clock.AdvanceMs(1000 - clock.millis);
    ClickQuitTwice();
    EXPECT_TRUE(TickUntil([&] { return !window.exchange.SerialPortOpen; }));
    beforeTheResend();
    EXPECT_TRUE(Quit());
    EXPECT_EQ(desktop.quitCode, 0);
    return TakeFrames();
  }
};

TEST_F(ResentAtTheClose, AnOutletEmptiedBeforeTheResendGoesOffToo) {
  ClickMatrixCell(window, 0, kLastingPulse);
  ClickMatrixCell(window, 1, kLastingPulse);
  ASSERT_TRUE(ReadingDone(1));
  ASSERT_EQ(bus.LightOnBits(), 0b000011);

  const std::vector<std::string> frames =
      QuitWithTheFirstEchoLost([&] { ClickMatrixCell(window, 0, kLastingPulse, 2); });
  EXPECT_EQ(frames, (std::vector<std::string>{kOutlet1On, kOff1to3}));
  EXPECT_EQ(bus.LightOnBits(), 0);
}

// Outlet 1 on a pulse that ends within the interval: the resent frame counts
// its off-time from the moment it goes out.
TEST_F(ResentAtTheClose, TheResentFrameCarriesTheOffTimeOfItsOwnMoment) {
  ClickMatrixCell(window, 0, testing::kEndingPulse);
  ClickMatrixCell(window, 1, kLastingPulse);
  ASSERT_TRUE(ReadingDone(1));
  ASSERT_EQ(bus.LightOnBits(), 0b000011);

  const std::vector<std::string> frames = QuitWithTheFirstEchoLost([&] { clock.seconds += 10; });
  ASSERT_EQ(frames.size(), 2u);
  const auto offTime = [](const std::string& frame) {
    return std::stoi(frame.substr(9, 2) + frame.substr(12, 2), nullptr, 16);
  };
  EXPECT_EQ(frames[0].substr(0, 9), "55 7D 21 ");
  EXPECT_EQ(frames[1].substr(0, 9), "55 7D 21 ");
  EXPECT_EQ(offTime(frames[0]) - offTime(frames[1]), 100) << "10 s later, in tenths";
  EXPECT_EQ(bus.LightOnBits(), 0b000001);
}

// Quit clicked again and a stop from the system while the close runs change
// nothing: each frame goes out once.
TEST_F(CloseEndToEnd, AStopDuringTheCloseDoesNotStartItAgain) {
  EmptyMatrix();
  bus.TakeFrames();
  ClickQuitTwice();
  const std::string lastFrame = testing::Hex(kOff4to6);
  ASSERT_TRUE(TickUntil([&] { return window.exchange.XmtString == lastFrame; }));

  window.RequestClose();
  ClickQuitTwice();
  ASSERT_TRUE(Quit());
  EXPECT_EQ(TakeFrames(), (std::vector<std::string>{kOff1to3, kOff4to6}));
  EXPECT_EQ(bus.LightOnBits(), 0);
}

}  // namespace
}  // namespace krv
