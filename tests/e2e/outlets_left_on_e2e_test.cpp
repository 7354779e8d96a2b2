#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <sstream>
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

// Outlet 1 still in the schedule at Quit stays on, as it should.
void KeepOutlet1OnToTheEnd(LightsRig& r) {
  ClickMatrixCell(r.window, 0, kLastingPulse);
  ASSERT_TRUE(r.ReadingDone(1));
  r.ClickQuitTwice();
  ASSERT_TRUE(r.Quit());
}

// The next run finds the matrix as the first left it and empties it.
void EmptyOutlet1(LightsRig& r) { ClickMatrixCell(r.window, 0, kLastingPulse, 2); }

// The reading asks what is on and switches outlet 1 off; the reading after it
// sees it off, and then the controller is left alone.
void ExpectTheNextReadingSwitchesOutlet1Off(LightsRig& r) {
  EXPECT_EQ(r.NextReading(), Reading({kLightStatus, kOff1to3}));
  EXPECT_EQ(r.bus.LightOnBits(), 0);
  EXPECT_EQ(r.NextReading(), Reading({kLightStatus}));
  EXPECT_EQ(r.NextReading(), Reading({}));
}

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

TEST_P(LeftOnByTheRunBefore, TheNextRunsFirstReadingSwitchesItOff) { ExpectTheNextReadingSwitchesOutlet1Off(*this); }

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
        LeftOnCase{"KeptInTheScheduleThenEmptied", KeepOutlet1OnToTheEnd, 0b000001, EmptyOutlet1},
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

// The run before left outlet 1 on, and the next run's first answer to the
// question of what is on is spoilt or does not come; the controller answers
// again after it. A spoilt answer comes from a controller that is there, with
// any outlet perhaps on: what no pulse drives is switched off at once.
// Silence tells nothing: the next reading asks again.
struct FirstAnswerCase {
  const char* name;
  sim::FaultSpec fault;
  int64_t shown;  // the controller's status in its row and data file; none: no trace
  ui::Color box;  // the outlet boxes after it
};

void PrintTo(const FirstAnswerCase& c, std::ostream* os) { *os << c.name; }

class FirstAnswerLost : public ::testing::TestWithParam<FirstAnswerCase>, public LightsRig {
 public:
  void SetUp() override {
    ASSERT_TRUE(Start());
    KeepOutlet1OnToTheEnd(*this);
    ASSERT_EQ(bus.LightOnBits(), 0b000001);
    ASSERT_TRUE(StartAgain());
    EmptyOutlet1(*this);
    ASSERT_TRUE(TickUntil([&] { return window.lights.LightMask == 0 && window.exchange.SerialPortOpen; }));
    bus.TakeFrames();
    rowsBefore = DataRows();
    bus.InjectFault(125, GetParam().fault, 1);
  }
  void TearDown() override { window.Event_Close(); }
  std::vector<std::string> DataRows() const {
    std::istringstream file(testing::ReadAll(folder.path() / "KRVSystem3Data" / "MonitorQB.txt"));
    std::vector<std::string> rows;
    for (std::string row; std::getline(file, row);) rows.push_back(row);
    return rows;
  }

  std::vector<std::string> rowsBefore;
};

TEST_P(FirstAnswerLost, TheOutletGoesOffOnceTheControllerIsKnownToBeThere) {
  const FirstAnswerCase& c = GetParam();
  const bool spoilt = c.shown != StatusNone;
  const ui::Color boxBefore = window.lightsPage.LightBox[1]->FillColor();
  EXPECT_EQ(NextReading(), Reading(spoilt ? std::vector<std::string>{kLightStatus, kOff1to3, kOff4to6}
                                          : std::vector<std::string>{kLightStatus}));
  EXPECT_EQ(bus.LightOnBits(), spoilt ? 0 : 0b000001);
  EXPECT_EQ(window.rows.MonitorStatus[125 + kReadingCopy], c.shown);
  EXPECT_EQ(window.lightsPage.LightBox[1]->FillColor(), c.shown == StatusNone ? boxBefore : c.box);
  const std::vector<std::string> rows = DataRows();
  if (c.shown == StatusNone) {
    EXPECT_EQ(rows, rowsBefore);
  } else {
    ASSERT_EQ(rows.size(), rowsBefore.size() + 1) << "one row for the controller's spoilt answer";
    EXPECT_EQ(rows.back().rfind("1\t", 0), 0u) << "the run's first reading: " << rows.back();
    EXPECT_NE(rows.back().find("\t" + std::to_string(c.shown) + "\t0\t125\t"), std::string::npos) << rows.back();
  }

  if (!spoilt) {
    ExpectTheNextReadingSwitchesOutlet1Off(*this);
    return;
  }
  // The good answer after it shows every outlet off, and settles the question.
  EXPECT_EQ(NextReading(), Reading({kLightStatus}));
  EXPECT_EQ(NextReading(), Reading({}));
}

// A spoilt answer at the close comes from a controller that is there: the
// close asks no more and switches every outlet off. Silence ends the
// question too, as on a bus without a controller, with nothing known to be on.
TEST_P(FirstAnswerLost, AQuitBeforeTheFirstReadingAsksOnce) {
  ClickQuitTwice();
  ASSERT_TRUE(Quit());
  EXPECT_EQ(desktop.quitCode, 0);
  if (GetParam().shown != StatusNone) {
    EXPECT_EQ(TakeFrames(), (std::vector<std::string>{kLightStatus, kOff1to3, kOff4to6}));
    EXPECT_EQ(bus.LightOnBits(), 0);
  } else {
    EXPECT_EQ(TakeFrames(), (std::vector<std::string>{kLightStatus}));
    EXPECT_EQ(bus.LightOnBits(), 0b000001);
  }
}

constexpr ui::Color kRed = 0xFF0000;
constexpr ui::Color kYellow = 0xFFFF00;

INSTANTIATE_TEST_SUITE_P(
    Cases, FirstAnswerLost,
    ::testing::Values(FirstAnswerCase{"BadChecksum", {.kind = sim::Fault::BadChecksum}, StatusBadChecksum, kRed},
                      FirstAnswerCase{"WrongAddress", {.kind = sim::Fault::WrongAddress}, StatusBadAddress, kRed},
                      FirstAnswerCase{"StatusByteAlone", {.kind = sim::Fault::StatusOnly}, StatusPowerOnReset, kYellow},
                      FirstAnswerCase{"LevelsLength", {.kind = sim::Fault::LevelsLength}, StatusBadLength, kRed},
                      FirstAnswerCase{"Silent", {.kind = sim::Fault::SilenceAfterEcho}, StatusNone, kRed}),
    krv::testing::ParamName());

// A bus without a light controller: the question of each reading goes
// unanswered and leaves no trace.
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

// Every reading asks, since no answer ever shows what is on: one question a
// reading and no other frame to the controller.
TEST_F(NoLightController, EveryReadingsQuestionLeavesNoTrace) {
  for (int reading = 1; reading <= 3; ++reading) {
    EXPECT_EQ(NextReading(), Reading({kLightStatus})) << "reading " << reading;
  }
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
