#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "e2e/lights_rig.h"
#include "krv-sim/interface_unit.h"
#include "protocol/link/status_codes.h"
#include "support/bytes.h"
#include "support/lights_page.h"
#include "support/param_name.h"
#include "ui/controls.h"

namespace krv {
namespace {

using namespace testing::wire;
using testing::ClickMatrixCell;
using testing::kLastingPulse;
using testing::LightsRig;
using testing::Reading;

// How the run before left an outlet on, and the matrix as the next run finds it.
struct LeftOnCase {
  const char* name;
  std::function<void(LightsRig&)> run1;  // from the start to the end of the first run
  int64_t leftOn;                        // the controller's outlets after it
  std::function<void(LightsRig&)> run2;  // the second run before its first reading
};

void PrintTo(const LeftOnCase& c, std::ostream* os) { *os << c.name; }

class LeftOnByTheRunBefore : public ::testing::TestWithParam<LeftOnCase>, public LightsRig {
 public:
  void SetUp() override {
    ASSERT_TRUE(Start());
    GetParam().run1(*this);
    ASSERT_TRUE(desktop.quitCode.has_value()) << "the first run did not end";
    ASSERT_EQ(bus.LightOnBits(), GetParam().leftOn);
    ASSERT_TRUE(StartAgain());
    GetParam().run2(*this);
    ASSERT_TRUE(TickUntil([&] { return window.lights.LightMask == 0 && window.exchange.SerialPortOpen; }));
    bus.TakeFrames();
  }
  void TearDown() override { window.Event_Close(); }
};

// The first reading of the next run asks what is on and switches it off; the
// reading after it sees it off, and then the controller is left alone.
TEST_P(LeftOnByTheRunBefore, TheNextRunsFirstReadingSwitchesItOff) {
  EXPECT_EQ(NextReading(), Reading({kLightStatus, kOff1to3}));
  EXPECT_EQ(bus.LightOnBits(), 0);
  EXPECT_EQ(NextReading(), Reading({kLightStatus}));
  EXPECT_EQ(NextReading(), Reading({}));
}

// Quit before the next run's first reading asks first, then switches it off.
TEST_P(LeftOnByTheRunBefore, AQuitBeforeTheFirstReadingAsksThenSwitchesItOff) {
  ClickQuitTwice();
  ASSERT_TRUE(Quit());
  EXPECT_EQ(desktop.quitCode, 0);
  EXPECT_EQ(TakeFrames(), (std::vector<std::string>{kLightStatus, kOff1to3}));
  EXPECT_EQ(bus.LightOnBits(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeftOnByTheRunBefore,
    ::testing::Values(
        // Outlet 1 still in the schedule at Quit stays on, as it should; the
        // next run finds the matrix as the first left it and empties it.
        LeftOnCase{"KeptInTheScheduleThenEmptied",
                   [](LightsRig& r) {
                     ClickMatrixCell(r.window, 0, kLastingPulse);
                     ASSERT_TRUE(r.ReadingDone(1));
                     r.ClickQuitTwice();
                     ASSERT_TRUE(r.Quit());
                   },
                   0b000001, [](LightsRig& r) { ClickMatrixCell(r.window, 0, kLastingPulse, 2); }},
        // Outlet 2 emptied while the controller does not act on frames, then a
        // stop: the switch-off at the close comes to nothing.
        LeftOnCase{"SwitchOffLostAtTheEnd",
                   [](LightsRig& r) {
                     ClickMatrixCell(r.window, 1, kLastingPulse);
                     ASSERT_TRUE(r.ReadingDone(1));
                     ClickMatrixCell(r.window, 1, kLastingPulse, 2);
                     r.bus.SetFaultPolicy([](const sim::RequestInfo& request) {
                       return request.address == 125 ? sim::FaultSpec{.kind = sim::Fault::UnitOff} : sim::FaultSpec{};
                     });
                     r.window.RequestClose();  // as a stop from the system asks
                     ASSERT_TRUE(r.Quit());
                     r.bus.SetFaultPolicy(nullptr);
                   },
                   0b000010, [](LightsRig&) {}}),
    krv::testing::ParamName());

// A bus without a light controller: the question of the first reading goes
// unanswered and leaves no trace, and the controller is left alone after it.
class NoLightController : public ::testing::Test, public LightsRig {
 public:
  // The data folder is made beforehand: its making is the readings' own trace.
  void SetUp() override {
    std::filesystem::create_directory(folder.path() / "KRVSystem3Data");
    ASSERT_TRUE(Start(sim::UnitKind::Plain, false));
    ASSERT_TRUE(TickUntil([&] { return window.exchange.SerialPortOpen && !window.display.StartupFlag; }));
    log = Log();
    banner = window.Get<ui::Label>("ErrorBanner").Text();
    boxes = BoxColors();
  }
  void TearDown() override { window.Event_Close(); }
  std::string Log() const { return testing::ReadAll(folder.path() / "KRVSystem3Log.txt"); }
  std::array<ui::Color, 7> BoxColors() const {
    std::array<ui::Color, 7> colors{};
    for (size_t i = 1; i < colors.size(); ++i) colors[i] = window.lightsPage.LightBox[i]->FillColor();
    return colors;
  }
  // `shown`: the banner the run shows without the question.
  void ExpectNoTrace(const std::string& shown) {
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "KRVSystem3Data" / "MonitorQB.txt"));
    EXPECT_EQ(Log(), log);
    EXPECT_EQ(window.Get<ui::Label>("ErrorBanner").Text(), shown);
    EXPECT_EQ(BoxColors(), boxes);
    EXPECT_EQ(window.rows.MonitorStatus[125 + kReadingCopy], StatusNone);
    EXPECT_EQ(window.rows.MonitorStatus[125], StatusNone);
  }

  std::string log;
  std::string banner;  // "Port Search" of the start-up
  std::array<ui::Color, 7> boxes{};
};

TEST_F(NoLightController, TheFirstReadingsQuestionLeavesNoTrace) {
  EXPECT_EQ(NextReading(), Reading({kLightStatus}));
  EXPECT_EQ(NextReading(), Reading({}));
  EXPECT_EQ(window.rows.MonitorStatus[1 + kReadingCopy], StatusGood);
  ExpectNoTrace("");  // a reading clears the start-up's banner
}

// Quit before the first reading asks, waits at most one reply time-out for
// the answer that never comes, and ends.
TEST_F(NoLightController, AQuitBeforeTheFirstReadingWaitsForOneReplyAtMost) {
  bus.TakeFrames();
  const int64_t asked = NowMs();
  ClickQuitTwice();
  ASSERT_TRUE(Quit());
  EXPECT_EQ(desktop.quitCode, 0);
  EXPECT_EQ(TakeFrames(), (std::vector<std::string>{kLightStatus}));
  EXPECT_LE(NowMs() - asked, 300 + 100) << "one reply time-out and the echo's way";
  ExpectNoTrace(banner);
}

}  // namespace
}  // namespace krv
