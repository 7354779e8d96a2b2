/*
 * Tests tsPortReset, which closes any open port and opens the bridge matched to the CommPort
 * setting at 1200 baud. It fills the eight PortList rows, greying all but the chosen one, and
 * returns the cycle to StateReturn. When no port opens, it leaves the port closed and sets a
 * banner in ErrorTextNext. The file also tests clicks on the list, which change CommPort and ask
 * for a new search.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_window.h"
#include "support/param_name.h"
#include "support/window_fixture.h"
#include "ui/controls.h"

namespace krv {
namespace {

class PortResetTest : public ::testing::Test {
 protected:
  // The clock reads 4000 ticks, so the test can see SerialPortTicks stamped with it on a good
  // open.
  void SetUp() override {
    w().Event_Open();
    w().cycle.StateReturn = AcquisitionState::CheckStatus;
    w().cycle.State = AcquisitionState::PortReset;
    f.clock.ticks = 4000;
  }
  MainWindow& w() { return *f.window; }
  testing::WindowFixture f;
};

TEST_F(PortResetTest, OpensTheChosenBridgeAndColoursTheList) {
  f.port.ports = {"ttyS0", "SLAB_USBtoUART", "SLAB_USBtoUART2"};
  w().settings.CommPort = "ZentravikHOBX1";
  f.port.open = true;  // an open port is closed and opened again
  w().exchange.SerialPortOpen = true;
  w().exchange.SerialPortChange = true;
  w().tsPortReset();
  EXPECT_TRUE(w().exchange.SerialPortOpen);
  // The third listed port is opened because its row name matches the chosen setting; only that row
  // is drawn black, and every other row is grey.
  EXPECT_EQ(f.port.openedName, "SLAB_USBtoUART2");
  EXPECT_EQ(f.port.line.baud, 1200);
  const char* texts[] = {"ttyS0", "ZentravikHOBX", "ZentravikHOBX1", "", "", "", "", ""};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(w().Get<ui::Label>("PortList", i).Text(), texts[i]) << "row " << i;
    EXPECT_EQ(w().Get<ui::Label>("PortList", i).TextColor(), i == 2 ? 0x000000u : 0x808080u) << "row " << i;
  }
  EXPECT_EQ(w().cycle.ErrorTextNext, "");
  // The open stamps the current tick; receiver timeouts later measure from it to decide on a
  // rescan.
  EXPECT_EQ(w().exchange.SerialPortTicks, 4000);
  EXPECT_FALSE(w().exchange.SerialPortChange);
  // A good reset goes back to StateReturn and clears the request for another search.
  EXPECT_EQ(w().cycle.State, AcquisitionState::CheckStatus);
}

struct FailedSearchCase {
  const char* name;
  std::vector<std::string> ports;
  bool refuseOpen;
  std::string commPort;
  const char* row0;
  ui::Color row0Colour;
  const char* banner;
};

void PrintTo(const FailedSearchCase& c, std::ostream* os) { *os << c.name; }

class FailedSearchTest : public PortResetTest, public ::testing::WithParamInterface<FailedSearchCase> {};

// When a port is chosen but none can be opened, row 0 shows the choice in red with "Port
// Unavailable". With no choice, the first listed port is shown grey and the banner reads "Select
// Port".
TEST_P(FailedSearchTest, LeavesThePortClosedAndSaysWhy) {
  const FailedSearchCase& c = GetParam();
  f.port.ports = c.ports;
  f.port.refuseOpen = c.refuseOpen;
  w().settings.CommPort = c.commPort;
  w().tsPortReset();
  EXPECT_FALSE(w().exchange.SerialPortOpen);
  EXPECT_EQ(w().Get<ui::Label>("PortList", 0).Text(), c.row0);
  EXPECT_EQ(w().Get<ui::Label>("PortList", 0).TextColor(), c.row0Colour);
  for (int i = 1; i < 8; ++i) EXPECT_EQ(w().Get<ui::Label>("PortList", i).Text(), "") << "row " << i;
  EXPECT_EQ(w().cycle.ErrorTextNext, c.banner);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedSearchTest,
    ::testing::Values(FailedSearchCase{"NoPorts", {}, false, "ZentravikHOBX", "ZentravikHOBX", 0xFF0000, "Port Unavailable"},
                      FailedSearchCase{"RefusedOpen", {"SLAB_USBtoUART"}, true, "ZentravikHOBX", "ZentravikHOBX", 0xFF0000,
                                       "Port Unavailable"},
                      FailedSearchCase{"NoChoice", {"ttyS0"}, false, "", "ttyS0", 0x808080, "Select Port"}),
    krv::testing::ParamName());

// A press at y 161 lands on the second row. It makes that row's name the choice, asks for a search
// and marks the settings to be saved.
TEST_F(PortResetTest, ClickOnARowChoosesItsPortAndAsksForASearch) {
  f.port.ports = {"ttyS0", "SLAB_USBtoUART"};
  w().tsPortReset();
  // The flag is cleared so that only the click can set it again.
  w().exchange.SerialPortChange = false;
  w().Get<ui::PagePanel>("MainPanel").SetValue(1);
  w().Ui().Press(190, 136 + 20 + 5);
  EXPECT_EQ(w().settings.CommPort, "ZentravikHOBX");
  EXPECT_TRUE(w().exchange.SerialPortChange);
  EXPECT_TRUE(w().schedule.SaveChanges);
  // The heading asks for a search and changes no choice.
  w().exchange.SerialPortChange = false;
  w().schedule.SaveChanges = false;
  // A press on the heading at y 120 asks for a search but leaves SaveChanges false, because the
  // choice stays the same.
  w().Ui().Press(190, 120);
  EXPECT_TRUE(w().exchange.SerialPortChange);
  EXPECT_FALSE(w().schedule.SaveChanges);
}

}  // namespace
}  // namespace krv
