#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "e2e/pty_rig.h"
#include "krv-sim/interface_unit.h"
#include "protocol/lights/outlet_status.h"
#include "support/bytes.h"
#include "support/lights_page.h"

namespace krv {
namespace {

using testing::ClickMatrixCell;

// The light schedule over the real serial port adapter against the simulator on
// a pseudo-terminal: monitor 1 and the light controller, readings every 5
// minutes from 10:20:00, outlets 1 and 5 marked on the lights page.
class LightsEndToEnd : public ::testing::Test, protected testing::PtyRig {
 protected:
  LightsEndToEnd() : PtyRig(5) {}
  void SetUp() override {
    bus.AddUnit(1, {.kind = sim::UnitKind::Plain, .newFormat = true});
    bus.AddUnit(125, {.kind = sim::UnitKind::LightController});
    ASSERT_TRUE(Plug());
    clock.SetLocal({2024, 3, 5, 10, 19, 50});
    ASSERT_TRUE(window.OpenWindow());
    window.settings.CommPort = "ZentravikHOBX";
    testing::EndingAndLastingPulses(window);
    testing::ShowLightsPage(window, clock);
    ClickMatrixCell(window, 0, 0);
    ClickMatrixCell(window, 4, 1);
  }
  void TearDown() override { window.Event_Close(); }
  void Tick() { PacedTick(); }
  // Ticks until the reading of that index has been collected.
  bool ReadingDone(int64_t index) {
    for (int i = 0; i < 10000; ++i) {
      if (window.schedule.ReadingIndex >= index && !window.schedule.CollectingData) return true;
      // Between readings the clock jumps to a second before the next one.
      if (!window.schedule.CollectingData && window.cycle.State == AcquisitionState::CheckStatus && window.cycle.Time2Go > 2) {
        clock.seconds += window.cycle.Time2Go - 1;
      }
      Tick();
    }
    return false;
  }
  std::vector<std::string> TakeFrames() {
    std::vector<std::string> frames;
    for (const std::string& frame : bus.TakeFrames()) frames.push_back(testing::ToHex(frame));
    return frames;
  }
  std::array<ui::Color, 6> BoxColors() const {
    std::array<ui::Color, 6> colors{};
    for (size_t k = 0; k < colors.size(); ++k) colors[k] = window.lightsPage.LightBox[k + 1]->FillColor();
    return colors;
  }
};

TEST_F(LightsEndToEnd, ReadingSwitchesTheOutletsAndTheBoxesShowThem) {
  using lights::kOutletOff;
  using lights::kOutletOn;
  ASSERT_TRUE(ReadingDone(1));
  EXPECT_EQ(TakeFrames(), (std::vector<std::string>{"55 7F A0 8B", "55 7D 0F 1E", "55 7D 21 04 D2 FF FF FF FF 3A",
                                                   "55 7D 2A FF FF FF FF FF FF 09", "55 01 B0 F9"}));
  EXPECT_EQ(bus.LightOnBits(), 0b010001);
  EXPECT_EQ(bus.Lights().outlets[0].offTime, 1234);

  ASSERT_TRUE(ReadingDone(2));
  EXPECT_EQ(BoxColors(), (std::array{kOutletOn, kOutletOff, kOutletOff, kOutletOff, kOutletOn, kOutletOff}));
  EXPECT_EQ(bus.LightOnBits(), 0b010000) << "pulse 1 ended in the first interval";
  TakeFrames();

  // With the matrix cleared, the next reading switches every outlet off; the
  // reading after it neither reads the controller nor sends it anything.
  ClickMatrixCell(window, 0, 0, 2);
  ClickMatrixCell(window, 4, 1, 2);
  ASSERT_TRUE(ReadingDone(3));
  EXPECT_EQ(TakeFrames(), (std::vector<std::string>{"55 7F A0 8B", "55 7D 0F 1E", "55 7D 20 FF FF FF FF FF FF 13",
                                                   "55 7D 28 FF FF FF FF FF FF 0B", "55 01 B0 F9"}));
  EXPECT_EQ(bus.LightOnBits(), 0);
  ASSERT_TRUE(ReadingDone(4));
  EXPECT_EQ(TakeFrames(), (std::vector<std::string>{"55 7F A0 8B", "55 01 B0 F9"}));
  EXPECT_EQ(bus.LightOnBits(), 0);
}

}  // namespace
}  // namespace krv
