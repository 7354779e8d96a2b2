/*
 * Encodes the bus protocol's frames and block fields as byte strings, keeping each value's low
 * byte as it is written. Frame and Checksum wrap a payload, RequestLength gives a request's size,
 * and the packers turn Values into the bodies that units send.
 */
#include "krv-sim/wire.h"

namespace krv::sim {

namespace {
// Keeps the low 8 bits, so 0x1234 becomes 0x34.
char B(int64_t value) { return static_cast<char>(value & 0xFF); }
}  // namespace

uint8_t Checksum(std::string_view bytes) {
  uint8_t low = 0;
  // The sum wraps modulo 256 and is then complemented: 0x55 plus 0x01 gives 0x56, which becomes
  // 0xA9.
  for (const char c : bytes) low = static_cast<uint8_t>(low + static_cast<uint8_t>(c));
  return static_cast<uint8_t>(~low);
}

std::string Frame(uint8_t start, uint8_t addressByte, std::string_view payload) {
  std::string frame{B(start), B(addressByte)};
  frame.append(payload);
  // The checksum covers the start and address bytes as well as the payload.
  frame.push_back(B(Checksum(frame)));
  return frame;
}

size_t RequestLength(uint8_t address, uint8_t command) {
  if (address == kAllUnits && command == 0x40) return 7;  // mask: 00, high, low
  // Every other address gets a 4-byte request, whatever the command.
  if (address != kLightController) return 4;
  if (command == 0x10 || command == 0x12) return 16;
  if (command == 0x11) return 28;
  if (command >= 0x20 && command <= 0x2F) return 10;
  return 4;
}

std::string Words(const Values& values) {
  std::string out;
  for (const int64_t v : values) out += {B(v >> 8), B(v)};
  return out;
}

std::string Nibbles(const Values& values) {
  std::string out;
  // Values are taken in pairs, so an odd last value is dropped.
  for (size_t i = 0; i + 1 < values.size(); i += 2) out.push_back(B(values[i] << 4 | (values[i + 1] & 15)));
  return out;
}

std::string SixBit(const Values& quadrants) {
  std::string out;
  for (size_t t = 0; t + 3 < quadrants.size(); t += 4) {
    // Quadrants 1, 2, 3 and 4 give 0x420C4, which is sent as 0x04, 0x20, 0xC4.
    const int64_t bits = quadrants[t] << 18 | quadrants[t + 1] << 12 | quadrants[t + 2] << 6 | quadrants[t + 3];
    out += {B(bits >> 16), B(bits >> 8), B(bits)};
  }
  return out;
}

std::string TenBit(const Values& quadrants) {
  std::string out;
  for (size_t t = 0; t + 3 < quadrants.size(); t += 4) {
    // Quadrants 1023, 0, 512 and 256 give a high byte of 0xC9 and the bytes FF 00 00 C9 00.
    const int64_t high = (quadrants[t] >> 8) << 6 | (quadrants[t + 1] >> 8) << 4 | (quadrants[t + 2] >> 8) << 2 |
                         (quadrants[t + 3] >> 8);
    out += {B(quadrants[t]), B(quadrants[t + 1]), B(quadrants[t + 2]), B(high), B(quadrants[t + 3])};
  }
  return out;
}

std::string Dwell(const Values& quadrants) {
  std::string out;
  for (size_t t = 0; t + 3 < quadrants.size(); t += 4) out += {B(quadrants[t]), B(quadrants[t + 1]), B(quadrants[t + 2])};
  return out;
}

std::string Rest8(const Values& rest) {
  std::string out;
  // Integer division, so 996 becomes 249.
  for (const int64_t v : rest) out.push_back(B(v / 4));
  return out;
}

std::string Position2(const Values& positions) {
  std::string out;
  for (size_t j = 0; j + 3 < positions.size(); j += 4) {
    int64_t byte = 0;
    // Positions 1, 2, 3 and 4 give 0xE4.
    for (size_t k = 0; k < 4; ++k) byte |= (positions[j + k] - 1) << (2 * k);
    out.push_back(B(byte));
  }
  return out;
}

std::string Position4(const Values& positions) {
  std::string out;
  for (size_t j = 0; j + 3 < positions.size(); j += 4) {
    int64_t word = 0;
    // Positions 1, 2, 3 and 16 give the word 0x012F.
    for (size_t k = 0; k < 4; ++k) word = word << 4 | (positions[j + k] - 1);
    out += {B(word >> 8), B(word)};
  }
  return out;
}

std::string Bytes(const Values& values) {
  std::string out;
  for (const int64_t v : values) out.push_back(B(v));
  return out;
}

std::string LatencyBeam(const Values& beams) {
  std::string out;
  for (size_t i = 0; i < beams.size(); ++i) {
    if (i % 16 != 15) out.push_back(B(beams[i]));
  }
  return out;
}

std::string DumpSample(bool flag, int64_t a, int64_t b, int64_t c) {
  // Bit 6 is the flag, and bits 5-4, 3-2 and 1-0 hold the top two of the ten bits of a, b and c;
  // for example a=960 puts 3 in bits 5-4.
  const int64_t head = (flag ? 0x40 : 0) | (a >> 8 & 3) << 4 | (b >> 8 & 3) << 2 | (c >> 8 & 3);
  return {B(head), B(a), B(b), B(c)};
}

}  // namespace krv::sim
