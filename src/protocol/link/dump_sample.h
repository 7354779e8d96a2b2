#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ui/geometry.h"

namespace krv::link {

// The high-speed dump stream: a header, dropped unread, then samples back to
// back with no framing.
inline constexpr size_t kDumpHeaderBytes = 3;
inline constexpr size_t kDumpSampleBytes = 4;

// One sample: the flag of trace 1 and three 10-bit values.
struct DumpSample {
  bool flag = false;
  int64_t a = 0;
  int64_t b = 0;
  int64_t c = 0;
  bool operator==(const DumpSample&) const = default;
};

// Decodes the first four bytes: byte 1 holds the flag (bit 6) and bits 9-8 of
// A, B and C (bits 5-4, 3-2, 1-0); bytes 2 to 4 their low bytes.
DumpSample DecodeDumpSample(std::string_view bytes);

// The plot draws four traces per sample, 1 to 4.
inline constexpr int kTraces = 4;
inline constexpr std::array<ui::Color, kTraces + 1> kTraceColour = {0, 0xFF7D00, 0x000000, 0xFF0000, 0x0000FF};

// The y of a trace for the sample on a canvas of that height (y grows
// downwards): trace 1 sits 20 pixels from the bottom with its flag set and 20
// from the top without; traces 2 to 4 are the offset less A, B or C.
int64_t TraceY(int trace, const DumpSample& sample, int64_t height, int64_t offset);

// The value that trace 2, 3 or 4 shows in its label: A, B or C.
int64_t TraceValue(int trace, const DumpSample& sample);

}  // namespace krv::link
