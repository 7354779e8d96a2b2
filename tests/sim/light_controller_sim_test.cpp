#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "krv-sim/interface_unit.h"
#include "support/bytes.h"

namespace krv {
namespace {

using testing::Hex;
using testing::ToHex;

// The simulated light controller on its own, fed the frames as they go on the
// wire; fast pacing, so each answer is there at once.
class LightControllerSimTest : public ::testing::Test {
 protected:
  LightControllerSimTest() { bus.AddUnit(125, {.kind = sim::UnitKind::LightController}); }

  // The bytes that come back for one frame.
  std::string Send(const std::string& hex) {
    bus.Receive(Hex(hex), 0);
    return ToHex(bus.TakeDue(0));
  }
  std::string Status() { return Send("55 7D 0F 1E"); }

  sim::InterfaceUnit bus{3};
};

TEST_F(LightControllerSimTest, OutletFramesSwitchTheOutletsAndOnlyEchoBack) {
  EXPECT_EQ(Send("55 7D 21 04 D2 FF FF FF FF 3A"), "55 7D 21 04 D2 FF FF FF FF 3A");
  EXPECT_EQ(Send("55 7D 2A FF FF FF FF FF FF 09"), "55 7D 2A FF FF FF FF FF FF 09");
  const sim::LightState lights = bus.Lights();
  EXPECT_EQ(lights.OnBits(), 0b010001);
  EXPECT_EQ(lights.outlets[0].offTime, 1234);
  EXPECT_EQ(lights.outlets[4].offTime, 0xFFFF);
  // The status answer after its echo: 55 FD, status byte, on-bits, checksum.
  EXPECT_EQ(Status(), "55 7D 0F 1E 55 FD 00 11 9C");

  Send("55 7D 20 FF FF FF FF FF FF 13");
  EXPECT_EQ(bus.LightOnBits(), 0b010000);
}

// Switched off behind the interface unit: the frames are echoed and nothing
// else happens, so a test can tell a controller that never acted.
TEST_F(LightControllerSimTest, SwitchedOffItEchoesButNeitherActsNorAnswers) {
  Send("55 7D 21 04 D2 FF FF FF FF 3A");
  bus.InjectFault(125, {.kind = sim::Fault::UnitOff}, 2);
  EXPECT_EQ(Send("55 7D 20 FF FF FF FF FF FF 13"), "55 7D 20 FF FF FF FF FF FF 13");
  EXPECT_EQ(Status(), "55 7D 0F 1E");
  EXPECT_EQ(bus.LightOnBits(), 0b000001);
  EXPECT_EQ(Status(), "55 7D 0F 1E 55 FD 00 01 AC") << "on again";
}

// A status answer of a monitor's levels length: a valid frame whose payload
// is the status byte and 32 zero bytes.
TEST_F(LightControllerSimTest, LevelsLengthAnswerIsAWholeFrameOfThirtyThreeBytes) {
  bus.InjectFault(125, {.kind = sim::Fault::LevelsLength});
  std::string zeros;
  for (int i = 0; i < 32; ++i) zeros += " 00";
  EXPECT_EQ(Status(), "55 7D 0F 1E 55 FD 00" + zeros + " AD");
  EXPECT_EQ(Status(), "55 7D 0F 1E 55 FD 00 00 AD") << "the next answer is whole again";
}

TEST_F(LightControllerSimTest, RampAndRapidFramesAreKeptAndLengthenTheStatus) {
  EXPECT_EQ(Send("55 7D 10 02 58 13 88 00 00 00 00 00 00 00 00 28"), "55 7D 10 02 58 13 88 00 00 00 00 00 00 00 00 28");
  sim::LightState lights = bus.Lights();
  EXPECT_EQ(lights.outlets[0].rampTime, 600);
  EXPECT_EQ(lights.outlets[0].intensity, 5000);
  EXPECT_EQ(lights.outlets[1].intensity, 0);
  // Ten bytes of payload now: status, on-bits and eight further bytes.
  EXPECT_EQ(Hex(Status()).size(), 4u + 13u);

  Send("55 7D 12 03 E8 00 32 02 00 00 00 00 00 00 00 FC");
  lights = bus.Lights();
  EXPECT_EQ(lights.rapidPeriodMs, 1000);
  EXPECT_EQ(lights.rapidOnMs, 50);
  EXPECT_EQ(lights.rapidOutlet, 2);
}

TEST_F(LightControllerSimTest, AllSixRampFrameSetsEveryOutlet) {
  Send("55 7D 11 00 01 01 00 00 02 02 00 00 03 03 00 00 04 04 00 00 05 05 00 00 06 06 00 F2");
  const sim::LightState lights = bus.Lights();
  for (size_t k = 0; k < 6; ++k) {
    EXPECT_EQ(lights.outlets[k].rampTime, static_cast<int64_t>(k + 1)) << k;
    EXPECT_EQ(lights.outlets[k].intensity, static_cast<int64_t>(k + 1) * 256) << k;
  }
}

TEST_F(LightControllerSimTest, RecordsEveryFrameItTookInOrder) {
  const std::vector<std::string> frames{"55 7D 21 04 D2 FF FF FF FF 3A",
                                        "55 7D 12 03 E8 00 32 02 00 00 00 00 00 00 00 FC",
                                        "55 7D 2A FF FF FF FF FF FF 09"};
  for (const std::string& frame : frames) Send(frame);
  // A frame spoilt on the way is echoed but reaches no unit.
  EXPECT_EQ(Send("55 7D 27 FF FF FF FF FF FF 00"), "55 7D 27 FF FF FF FF FF FF 00");
  Status();
  std::vector<std::string> taken;
  for (const std::string& frame : bus.Lights().frames) taken.push_back(ToHex(frame));
  EXPECT_EQ(taken, frames);
  EXPECT_EQ(bus.LightOnBits(), 0b010001);
}

// The frame sink sees each frame with the outlets as that frame left them: a
// frame the controller never acted on leaves them as they were.
TEST_F(LightControllerSimTest, FrameSinkGetsEachFrameWithTheOutletsAfterIt) {
  std::vector<std::pair<std::string, int64_t>> sunk;
  bus.SetFrameSink([&sunk](const std::string& frame, int64_t onBits) { sunk.emplace_back(ToHex(frame), onBits); });
  Send("55 7D 21 04 D2 FF FF FF FF 3A");
  Status();
  bus.InjectFault(125, {.kind = sim::Fault::UnitOff});
  Send("55 7D 20 FF FF FF FF FF FF 13");
  Send("55 7D 20 FF FF FF FF FF FF 13");
  EXPECT_EQ(sunk, (std::vector<std::pair<std::string, int64_t>>{{"55 7D 21 04 D2 FF FF FF FF 3A", 0b000001},
                                                                 {"55 7D 0F 1E", 0b000001},
                                                                 {"55 7D 20 FF FF FF FF FF FF 13", 0b000001},
                                                                 {"55 7D 20 FF FF FF FF FF FF 13", 0b000000}}));
}

}  // namespace
}  // namespace krv
