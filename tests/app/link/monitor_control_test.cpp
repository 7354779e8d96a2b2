/*
 * Tests GoMonitorControl, which turns the DataKinds settings into space-separated row codes in
 * SaveCommandString. When a sendable kind is on, it also writes one frame and leaves the cycle in
 * WaitforData. The file also tests ShowUplinkDelay, which rewrites a label from the same settings
 * without sending anything.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/bytes.h"
#include "support/param_name.h"
#include "support/window_fixture.h"

namespace krv {
namespace {

using testing::Hex;
using testing::ToHex;

class MonitorControlTest : public ::testing::Test {
 protected:
  // Opens the fake port and marks it open so that GoMonitorControl can write.
  MonitorControlTest() {
    f.port.ports = {"SLAB_USBtoUART"};
    f.port.Open("SLAB_USBtoUART", {});
    w().exchange.SerialPortOpen = true;
  }
  MainWindow& w() { return *f.window; }
  testing::WindowFixture f;
};

struct ControlCase {
  const char* name;
  link::DataChoice kinds;
  const char* codes;
  const char* frame;  // empty: nothing sent
};

void PrintTo(const ControlCase& c, std::ostream* os) { *os << c.name; }

class MonitorControlCommand : public MonitorControlTest, public ::testing::WithParamInterface<ControlCase> {};

// Stale values are set first, so each case shows both fields are overwritten: the codes when
// nothing is sent, and EnhancedActive in both directions.
TEST_P(MonitorControlCommand, DataKindsBecomeCodesAndFrame) {
  const ControlCase& c = GetParam();
  w().exchange.SaveCommandString = "stale";
  w().exchange.EnhancedActive = true;
  w().settings.DataKinds = c.kinds;
  const bool sent = w().GoMonitorControl();
  // An empty expected frame means no write is expected, a false result and no WaitforData.
  const bool expectSent = c.frame[0] != '\0';
  EXPECT_EQ(sent, expectSent);
  EXPECT_EQ(w().exchange.EnhancedActive, expectSent);
  EXPECT_EQ(w().exchange.SaveCommandString, c.codes);
  EXPECT_EQ(ToHex(f.port.written), ToHex(Hex(c.frame)));
  EXPECT_EQ(w().cycle.State, expectSent ? AcquisitionState::WaitforData : AcquisitionState::None);
}

// The total, ch4 and ch12 kinds alone send nothing. Setting half turns the totals codes into
// per-pair codes. Dwell sends a frame yet adds no codes, even with total on.
INSTANTIATE_TEST_SUITE_P(
    Squares, MonitorControlCommand,
    ::testing::Values(
        ControlCase{"NoneOn", {}, "", ""},
        ControlCase{"HiddenKindsTakeNoPart", {.total = true, .ch4 = true, .ch12 = true}, "", ""},
        ControlCase{"MovesAndCountsTotals", {.moves = true, .counts = true}, "MT CT", "55 7F 40 00 00 03 E8"},
        ControlCase{"MovesAndCountsHalves",
                    {.moves = true, .counts = true, .half = true},
                    "M12 M34 C12 C34",
                    "55 7F 40 00 00 30 BB"},
        ControlCase{"RestAndPosition", {.rest = true, .position = true}, "Rt Pn", "55 7F 40 00 07 80 64"},
        ControlCase{"LatencyBeams", {.latency = true, .beam = true}, "LBOE", "55 7F 40 00 10 00 DB"},
        ControlCase{"DwellTotalSavesNoRows", {.dwell = true, .total = true}, "", "55 7F 40 00 00 40 AB"}),
    krv::testing::ParamName());

// The label keeps its "Transmit Time" text until ShowUplinkDelay first runs. It gives 0.7 sec with
// no kinds on and 4.5 sec with moves, counts and beam. Neither call writes to the port or sets any
// codes.
TEST_F(MonitorControlTest, UplinkDelayFollowsTheDataKinds) {
  auto& label = w().Get<ui::Label>("UplinkDelayLabel");
  EXPECT_EQ(label.Text(), "Transmit Time: 1.4 sec");
  w().ShowUplinkDelay();
  EXPECT_EQ(label.Text(), "Uplink delay: 0.7 sec");
  w().settings.DataKinds = {.moves = true, .counts = true, .beam = true};
  w().ShowUplinkDelay();
  EXPECT_EQ(label.Text(), "Uplink delay: 4.5 sec");
  EXPECT_EQ(f.port.written, "");
  EXPECT_EQ(w().exchange.SaveCommandString, "");
}

}  // namespace
}  // namespace krv
