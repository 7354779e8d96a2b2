#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The bus protocol as the devices speak it, written from the protocol's
// description on its own (not from the host's decoder), so the two check each
// other.
namespace krv::sim {

inline constexpr uint8_t kStart = 0x55;
inline constexpr uint8_t kLightController = 125;
inline constexpr uint8_t kAllUnits = 127;

using Values = std::vector<int64_t>;

// 255 minus the low byte of the sum of the bytes.
uint8_t Checksum(std::string_view bytes);
// start, address byte, payload, checksum.
std::string Frame(uint8_t start, uint8_t addressByte, std::string_view payload);
// Length in bytes of the request frame that begins with this address and command.
size_t RequestLength(uint8_t address, uint8_t command);

// 16-bit fields, high byte first.
std::string Words(const Values& values);
// Two 4-bit values per byte, the first in the high nibble.
std::string Nibbles(const Values& values);
// Four 6-bit quadrant values per tube packed into 3 bytes, first value in the top bits.
std::string SixBit(const Values& quadrants);
// Per tube: low bytes of quadrants 1..3, the byte of their top two bits (quadrant 1
// in bits 7-6 ... quadrant 4 in bits 1-0), then the low byte of quadrant 4.
std::string TenBit(const Values& quadrants);
// The first three of each tube's four dwell percentages, one byte each.
std::string Dwell(const Values& quadrants);
// Rest in units of 4, one byte per tube.
std::string Rest8(const Values& rest);
// Positions 1..4 as 2-bit fields, four tubes per byte, the first tube lowest.
std::string Position2(const Values& positions);
// Positions 1..16 as 4-bit fields, four tubes per 16-bit word, the first tube highest.
std::string Position4(const Values& positions);
// One byte per value.
std::string Bytes(const Values& values);
// Beams 1..15 of each tube, one byte each; beam 16 is not sent.
std::string LatencyBeam(const Values& beams);
// One 4-byte sample of the high-speed dump.
std::string DumpSample(bool flag, int64_t a, int64_t b, int64_t c);

}  // namespace krv::sim
