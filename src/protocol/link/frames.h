#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace krv::link {

inline constexpr uint8_t FrameStartByte = 0x55;

// 255 minus the sum of the bytes modulo 256: closes every request and reply frame.
uint8_t FrameChecksum(std::string_view bytes);

// FrameStartByte, the address byte, the body (command and arguments), checksum.
std::string RequestFrame(std::string_view address, std::string_view body);

// The one-byte address string of a bus address (1..120, 125 or 127).
std::string AddressByte(int64_t address);

// Every request the system sends on the bus.
enum class Request {
  BinStart,
  MonitorControl,
  ReadBin,
  ReadBinEnhanced,
  ReadLive,
  ReadLiveEnhanced,
  ReadLevels,
  Dump,
  LightStatus,
  Tap,
  OutletSwitch,
  Ramp3,
  Ramp6,
  RapidPulse,
};

// What comes back after the interface unit's echo.
enum class Answer { EchoOnly, UnitReply, DumpStream, NotDecoded };

inline constexpr int64_t kAnyMonitor = 0;

struct CatalogueEntry {
  Request request;
  std::string_view name;
  int64_t address;      // kAnyMonitor: the monitor's own address
  uint8_t command;      // the command byte, before any offset
  uint8_t offsets;      // command values in use: command .. command + offsets - 1
  size_t arguments;     // argument bytes after the command byte
  Answer answer;
};

const CatalogueEntry& Catalogue(Request request);

// The body of a request: command + offset, then its arguments. An offset or an
// argument count the catalogue does not allow gives the empty body.
std::string RequestBody(Request request, uint8_t offset = 0, std::string_view arguments = {});

// The channel offset of the levels and dump commands for channel 1..32.
uint8_t ChannelOffset(int64_t channel);

}  // namespace krv::link
