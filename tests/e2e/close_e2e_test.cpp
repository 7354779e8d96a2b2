#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/lights_rig.h"
#include "krv-sim/interface_unit.h"
#include "protocol/link/status_codes.h"
#include "support/bytes.h"
#include "support/lights_page.h"

namespace krv {
namespace {

using namespace testing::wire;
using testing::ClickMatrixCell;
using testing::kLastingPulse;

// The link gives up on a reply after six silent timer ticks.
constexpr int64_t kReplyTimeOutMs = 300;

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
  EmptyMatrix();
  bus.InjectFault(125, {.kind = sim::Fault::NoAnswer}, 1);
  bus.TakeFrames();

  ClickQuitTwice();
  ASSERT_TRUE(Quit());
  EXPECT_EQ(desktop.quitCode, 0);
  EXPECT_EQ(TakeFrames(), (std::vector<std::string>{kOff1to3, kOff1to3, kOff4to6}));
  EXPECT_EQ(bus.LightOnBits(), 0);
}

// A controller that never echoes: every frame is lost, and the close ends at
// its bound with the outlets as they were.
TEST_F(CloseEndToEnd, QuitEndsWithTheControllerSilent) {
  EmptyMatrix();
  bus.InjectFault(125, {.kind = sim::Fault::NoAnswer}, 1000);
  bus.TakeFrames();

  ClickQuitTwice();
  ASSERT_TRUE(Quit());
  EXPECT_EQ(desktop.quitCode, 0);
  const std::vector<std::string> frames = TakeFrames();
  EXPECT_GT(frames.size(), 1u) << "the lost frame goes again on the reopened port";
  EXPECT_EQ(frames, std::vector<std::string>(frames.size(), kOff1to3)) << "the frame for 4-6 waits for its turn";
  EXPECT_EQ(bus.LightOnBits(), 0b010001);
}

// With the interface unit gone the frames cannot go out, and Quit ends the
// program at once, without waiting for any frame's time-out.
TEST_F(CloseEndToEnd, QuitEndsAtOnceWithThePortGone) {
  ClickMatrixCell(window, 4, kLastingPulse, 2);
  bus.Unplug();
  ASSERT_TRUE(TickUntil([&] { return !pty.Connected(); }));

  const int64_t asked = NowMs();
  ClickQuitTwice();
  ASSERT_TRUE(Quit());
  EXPECT_EQ(desktop.quitCode, 0);
  EXPECT_LT(NowMs() - asked, kReplyTimeOutMs) << "no frame's time-out may be awaited";
  EXPECT_EQ(bus.LightOnBits(), 0b010001);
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
