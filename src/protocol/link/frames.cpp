/*
 * Builds request frames for the bus. A fixed catalogue gives each request its address, base
 * command byte, offset range and argument count, and RequestBody checks a call against that entry.
 * RequestFrame then wraps the body with the start byte, the address and a checksum.
 */
#include "protocol/link/frames.h"

#include <algorithm>
#include <array>

namespace krv::link {

namespace {

// Each Request value has exactly one entry, so the lookup in Catalogue always finds one; names and
// command bytes may repeat across entries.
constexpr std::array kCatalogue{
    CatalogueEntry{Request::BinStart, "BinStartCommand", 127, 0xA0, 1, 0, Answer::EchoOnly},
    CatalogueEntry{Request::MonitorControl, "MonitorControlCommand", 127, 0x40, 1, 3, Answer::EchoOnly},
    CatalogueEntry{Request::ReadBin, "ReadBinCommand", kAnyMonitor, 0xB0, 1, 0, Answer::UnitReply},
    CatalogueEntry{Request::ReadBinEnhanced, "ReadBinEnhancedCommand", kAnyMonitor, 0xB8, 1, 0, Answer::UnitReply},
    CatalogueEntry{Request::ReadLive, "ReadLiveCommand", kAnyMonitor, 0xC0, 1, 0, Answer::UnitReply},
    CatalogueEntry{Request::ReadLiveEnhanced, "ReadLiveEnhancedCommand", kAnyMonitor, 0xC8, 1, 0, Answer::UnitReply},
    CatalogueEntry{Request::ReadLevels, "ReadLevelsCommand", kAnyMonitor, 0xD0, 32, 0, Answer::UnitReply},
    CatalogueEntry{Request::Dump, "DumpCommand", kAnyMonitor, 0x80, 32, 0, Answer::DumpStream},
    CatalogueEntry{Request::LightStatus, "LightStatusCommand", 125, 0x0F, 1, 0, Answer::UnitReply},
    CatalogueEntry{Request::Tap, "TapCommand", kAnyMonitor, 0x20, 16, 0, Answer::EchoOnly},
    CatalogueEntry{Request::OutletSwitch, "OutletSwitchFrame", 125, 0x20, 16, 6, Answer::NotDecoded},
    CatalogueEntry{Request::Ramp3, "RampFrame", 125, 0x10, 1, 12, Answer::NotDecoded},
    CatalogueEntry{Request::Ramp6, "RampFrame", 125, 0x11, 1, 24, Answer::NotDecoded},
    CatalogueEntry{Request::RapidPulse, "RapidPulseFrame", 125, 0x12, 1, 12, Answer::NotDecoded},
};

}  // namespace

uint8_t FrameChecksum(std::string_view bytes) {
  unsigned sum = 0;
  for (const char byte : bytes) sum += static_cast<uint8_t>(byte);
  // Example: 55 05 B0 sum to 266, and 266 mod 256 is 10, so the checksum is 245; all bytes
  // together with the checksum then sum to 255 mod 256.
  return static_cast<uint8_t>(255 - sum % 256);
}

std::string RequestFrame(std::string_view address, std::string_view body) {
  std::string frame(1, static_cast<char>(FrameStartByte));
  frame.append(address);
  frame.append(body);
  // The checksum covers the start and address bytes as well as the body.
  frame.push_back(static_cast<char>(FrameChecksum(frame)));
  return frame;
}

std::string AddressByte(int64_t address) { return std::string(1, static_cast<char>(address)); }

const CatalogueEntry& Catalogue(Request request) {
  return *std::find_if(kCatalogue.begin(), kCatalogue.end(),
                       [request](const CatalogueEntry& entry) { return entry.request == request; });
}

std::string RequestBody(Request request, uint8_t offset, std::string_view arguments) {
  const CatalogueEntry& entry = Catalogue(request);
  // Example: ReadLevels allows offsets 0..31 (0xD0..0xEF) with no arguments; MonitorControl needs
  // exactly three argument bytes.
  if (offset >= entry.offsets || arguments.size() != entry.arguments) return {};
  std::string body(1, static_cast<char>(entry.command + offset));
  body.append(arguments);
  return body;
}

// Clamps channel minus one to 0..31: channel 1 gives 0, 32 gives 31, 0 gives 0 and 40 gives 31.
uint8_t ChannelOffset(int64_t channel) { return static_cast<uint8_t>(std::max<int64_t>(0, std::min<int64_t>(31, channel - 1))); }

}  // namespace krv::link
