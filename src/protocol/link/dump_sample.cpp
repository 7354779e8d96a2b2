/*
 * Decodes the four-byte samples of the dump stream into a flag and three 10-bit values and maps
 * them to plot positions per trace.
 */
#include "protocol/link/dump_sample.h"

namespace krv::link {

namespace {
constexpr int kFlagBit = 6;
constexpr int64_t kFlagMargin = 20;

// Bits 9-8 of a value from byte 1, above its low byte.
int64_t TenBits(uint8_t high, int shift, char low) { return ((high >> shift) & 3) * 256 + static_cast<uint8_t>(low); }
}  // namespace

// Needs at least four bytes. Example: a first byte of 0x7B sets the flag, and with a second byte
// of 0x10 gives A = 3 * 256 + 16 = 784.
DumpSample DecodeDumpSample(std::string_view bytes) {
  const auto first = static_cast<uint8_t>(bytes[0]);
  return {.flag = ((first >> kFlagBit) & 1) != 0,
          .a = TenBits(first, 4, bytes[1]),
          .b = TenBits(first, 2, bytes[2]),
          .c = TenBits(first, 0, bytes[3])};
}

int64_t TraceValue(int trace, const DumpSample& sample) {
  switch (trace) {
    case 2: return sample.a;
    case 3: return sample.b;
    // Trace 4, and any number other than 2 or 3, shows C.
    default: return sample.c;
  }
}

int64_t TraceY(int trace, const DumpSample& sample, int64_t height, int64_t offset) {
  if (trace == 1) return sample.flag ? height - kFlagMargin : kFlagMargin;
  return offset - TraceValue(trace, sample);
}

}  // namespace krv::link
