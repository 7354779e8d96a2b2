/*
 * Checks that each catalogue request becomes the exact bytes sent to a monitor. RequestBody builds
 * the code byte plus arguments, AddressByte turns the monitor number into its byte, and
 * RequestFrame joins 55, the address and the body, then appends a checksum. ChannelOffset maps a
 * channel to the offset that lands in the code byte's low bits. FrameChecksum complements the low
 * byte of the sum of everything before it.
 */
#include "protocol/link/frames.h"

#include <gtest/gtest.h>

#include "support/bytes.h"
#include "support/param_name.h"

namespace krv::link {
namespace {

using testing::Hex;
using testing::ToHex;

struct FrameCase {
  Request request;
  int64_t address;
  uint8_t offset;
  std::string arguments;
  std::string expected;
};

// The request, the monitor and what tells cases of one request apart: the
// offset and the first bytes of the arguments.
void PrintTo(const FrameCase& c, std::ostream* os) {
  *os << Catalogue(c.request).name << " to " << c.address;
  // int{} makes the uint8_t offset print as a number rather than as a character.
  if (c.offset != 0) *os << " offset " << int{c.offset};
  if (!c.arguments.empty()) *os << " with " << ToHex(c.arguments.substr(0, 6));
}

class CatalogueFrames : public ::testing::TestWithParam<FrameCase> {};

TEST_P(CatalogueFrames, AreByteExact) {
  const FrameCase& c = GetParam();
  const std::string frame = RequestFrame(AddressByte(c.address), RequestBody(c.request, c.offset, c.arguments));
  EXPECT_EQ(ToHex(frame), c.expected) << Catalogue(c.request).name;
}

// For the first frame, 55 + 7F + A0 = 174 hex, whose low byte 74 complements to 8B. The offset
// shows in the code byte: Tap with 15 gives 2F and with 0 gives 20, and channel 32 for ReadLevels
// becomes offset 31 and code EF.
INSTANTIATE_TEST_SUITE_P(
    EveryRequest, CatalogueFrames,
    ::testing::Values(
        FrameCase{Request::BinStart, 127, 0, "", "55 7F A0 8B"},
        FrameCase{Request::MonitorControl, 127, 0, Hex("00 00 03"), "55 7F 40 00 00 03 E8"},
        FrameCase{Request::MonitorControl, 127, 0, Hex("00 77 F0"), "55 7F 40 00 77 F0 84"},
        FrameCase{Request::ReadBin, 1, 0, "", "55 01 B0 F9"},
        FrameCase{Request::ReadBin, 2, 0, "", "55 02 B0 F8"},
        FrameCase{Request::ReadBinEnhanced, 120, 0, "", "55 78 B8 7A"},
        FrameCase{Request::ReadLive, 1, 0, "", "55 01 C0 E9"},
        FrameCase{Request::ReadLiveEnhanced, 2, 0, "", "55 02 C8 E0"},
        FrameCase{Request::ReadLevels, 127, ChannelOffset(32), "", "55 7F EF 3C"},
        FrameCase{Request::ReadLevels, 3, ChannelOffset(1), "", "55 03 D0 D7"},
        FrameCase{Request::Dump, 5, ChannelOffset(3), "", "55 05 82 23"},
        FrameCase{Request::LightStatus, 125, 0, "", "55 7D 0F 1E"},
        FrameCase{Request::Tap, 127, 15, "", "55 7F 2F FC"},
        FrameCase{Request::Tap, 7, 0, "", "55 07 20 83"},
        FrameCase{Request::OutletSwitch, 125, 1, Hex("04 D2 FF FF FF FF"), "55 7D 21 04 D2 FF FF FF FF 3A"},
        FrameCase{Request::OutletSwitch, 125, 0, Hex("FF FF FF FF FF FF"), "55 7D 20 FF FF FF FF FF FF 13"},
        FrameCase{Request::OutletSwitch, 125, 10, Hex("FF FF FF FF FF FF"), "55 7D 2A FF FF FF FF FF FF 09"},
        FrameCase{Request::Ramp3, 125, 0, Hex("02 58 13 88 00 00 00 00 00 00 00 00"),
                  "55 7D 10 02 58 13 88 00 00 00 00 00 00 00 00 28"},
        FrameCase{Request::Ramp6, 125, 0, std::string(24, '\0'),
                  "55 7D 11 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 1C"},
        FrameCase{Request::RapidPulse, 125, 0, Hex("03 E8 00 32 02 00 00 00 00 00 00 00"),
                  "55 7D 12 03 E8 00 32 02 00 00 00 00 00 00 00 FC"}),
    krv::testing::ParamName());

// An empty body marks a refusal: BinStart takes no offset, Tap no offset above 15, and
// MonitorControl needs three argument bytes, not two.
TEST(RequestBody, RefusesWhatTheCatalogueDoesNotAllow) {
  EXPECT_EQ(RequestBody(Request::BinStart, 1), "");
  EXPECT_EQ(RequestBody(Request::Tap, 16), "");
  EXPECT_EQ(RequestBody(Request::MonitorControl, 0, Hex("00 03")), "");
  EXPECT_EQ(RequestBody(Request::ReadLevels, 31), Hex("EF"));
}

TEST(ChannelOffset, ClampsTheChosenChannel) {
  // Channels count from 1 and offsets from 0; anything below 1 gives 0 and anything above 32 gives
  // 31.
  const std::pair<int64_t, uint8_t> cases[] = {{1, 0}, {2, 1}, {32, 31}, {0, 0}, {-5, 0}, {40, 31}};
  for (const auto& [channel, offset] : cases) EXPECT_EQ(ChannelOffset(channel), offset) << channel;
}

TEST(FrameChecksum, ComplementsTheLowByteOfTheSum) {
  EXPECT_EQ(FrameChecksum(""), 0xFF);
  EXPECT_EQ(FrameChecksum(Hex("55 81 F1")), 56);
  EXPECT_EQ(FrameChecksum(Hex("FF FF")), 0x01);  // 510 mod 256 = 254
}

}  // namespace
}  // namespace krv::link
