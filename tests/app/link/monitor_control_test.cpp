#include <gtest/gtest.h>

#include <vector>

#include "support/bytes.h"
#include "support/window_fixture.h"

namespace krv {
namespace {

using testing::Hex;
using testing::ToHex;

class MonitorControlTest : public ::testing::Test {
 protected:
  MonitorControlTest() {
    f.port.ports = {"SLAB_USBtoUART"};
    f.port.Open("SLAB_USBtoUART", {});
    w().exchange.SerialPortOpen = true;
  }
  MainWindow& w() { return *f.window; }
  void TurnOn(const std::vector<const char*>& squares, ui::Color fill = 0x808080) {
    for (const char* name : squares) w().Get<ui::RoundRectangle>(name).SetFillColor(fill);
  }
  testing::WindowFixture f;
};

struct ControlCase {
  const char* name;
  std::vector<const char*> squares;
  const char* codes;
  const char* frame;  // empty: nothing sent
};

class MonitorControlCommand : public MonitorControlTest, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(MonitorControlCommand, SquaresBecomeCodesAndFrame) {
  const ControlCase& c = GetParam();
  w().exchange.SaveCommandString = "stale";
  w().exchange.EnhancedActive = true;
  TurnOn(c.squares);
  const bool sent = w().GoMonitorControl();
  const bool expectSent = c.frame[0] != '\0';
  EXPECT_EQ(sent, expectSent);
  EXPECT_EQ(w().exchange.EnhancedActive, expectSent);
  EXPECT_EQ(w().exchange.SaveCommandString, c.codes);
  EXPECT_EQ(ToHex(f.port.written), ToHex(Hex(c.frame)));
  EXPECT_EQ(w().cycle.State, expectSent ? "WaitforData" : "");
}

INSTANTIATE_TEST_SUITE_P(
    Squares, MonitorControlCommand,
    ::testing::Values(
        ControlCase{"NoneOn", {}, "", ""},
        ControlCase{"HiddenSquaresTakeNoPart", {"ExportCh4Box", "ExportCh12Box", "ExportTotalBox"}, "", ""},
        ControlCase{"MovesAndCountsTotals", {"ImportMovesBox", "ImportCountsBox"}, "MT CT", "55 7F 40 00 00 03 E8"},
        ControlCase{"MovesAndCountsHalves",
                    {"ImportMovesBox", "ImportCountsBox", "ExportHalfBox"},
                    "M12 M34 C12 C34",
                    "55 7F 40 00 00 30 BB"},
        ControlCase{"RestAndPosition", {"ImportRestBox", "ImportPositionBox"}, "Rt Pn", "55 7F 40 00 07 80 64"},
        ControlCase{"LatencyBeams", {"ImportLatencyBox", "ExportBeamBox"}, "LBOE", "55 7F 40 00 10 00 DB"},
        ControlCase{"DwellTotalSavesNoRows", {"ImportDwellBox", "ExportTotalBox"}, "", "55 7F 40 00 00 40 AB"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MonitorControlTest, AnyFillButWhiteIsOn) {
  TurnOn({"ImportMovesBox"}, 0x123456);
  EXPECT_TRUE(w().GoMonitorControl());
  EXPECT_EQ(w().exchange.SaveCommandString, "MT");
}

TEST_F(MonitorControlTest, UplinkDelayFollowsTheSquares) {
  auto& label = w().Get<ui::Label>("UplinkDelayLabel");
  EXPECT_EQ(label.Text(), "Transmit Time: 1.4 sec");
  w().ShowUplinkDelay();
  EXPECT_EQ(label.Text(), "Uplink delay: 0.7 sec");
  TurnOn({"ImportMovesBox", "ImportCountsBox", "ExportBeamBox"});
  w().ShowUplinkDelay();
  EXPECT_EQ(label.Text(), "Uplink delay: 4.5 sec");
  EXPECT_EQ(f.port.written, "");
  EXPECT_EQ(w().exchange.SaveCommandString, "");
}

}  // namespace
}  // namespace krv
