/*
 * Checks DecodeDumpSample, which turns four bytes into a flag and three 10-bit values, and TraceY
 * and TraceValue, which place those on the four traces of a canvas.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "protocol/link/dump_sample.h"
#include "support/bytes.h"

namespace krv::link {
namespace {

struct SampleCase {
  const char* bytes;
  DumpSample sample;
  std::array<int64_t, 4> y;  // traces 1..4 on a canvas 549 high, offset 500
};

constexpr int64_t kHeight = 549;
constexpr int64_t kOffset = 500;

// The first byte carries the flag in bit 6 and the top two bits of a, b and c in bits 5–4, 3–2 and
// 1–0, while the other bytes give the low eight bits. So 15 FF 00 01 yields a = 256 + 255 = 511, b
// = 256 and c = 257. Trace 1 sits at 20 when the flag is clear and at 549 − 20 = 529 when set;
// value traces sit at offset − value.
const SampleCase kSamples[] = {
    {"40 10 20 30", {true, 16, 32, 48}, {529, 484, 468, 452}},
    {"15 FF 00 01", {false, 511, 256, 257}, {20, -11, 244, 243}},
    {"00 00 00 00", {false, 0, 0, 0}, {20, 500, 500, 500}},
    {"7F FF FF FF", {true, 1023, 1023, 1023}, {529, -523, -523, -523}},
    // Bit 7 is not used; each pair of high bits belongs to its own value.
    {"80 01 02 03", {false, 1, 2, 3}, {20, 499, 498, 497}},
    {"30 00 00 00", {false, 768, 0, 0}, {20, -268, 500, 500}},
    {"0C 00 00 00", {false, 0, 768, 0}, {20, 500, -268, 500}},
    {"03 00 00 00", {false, 0, 0, 768}, {20, 500, 500, -268}},
};

TEST(DumpSample, DecodesFlagAndTenBitValuesIntoTraceHeights) {
  for (const SampleCase& c : kSamples) {
    const DumpSample sample = DecodeDumpSample(testing::Hex(c.bytes));
    EXPECT_EQ(sample, c.sample) << c.bytes;
    for (int trace = 1; trace <= kTraces; ++trace) {
      EXPECT_EQ(TraceY(trace, sample, kHeight, kOffset), c.y[trace - 1]) << c.bytes << " trace " << trace;
    }
    EXPECT_EQ(TraceValue(2, sample), c.sample.a);
    EXPECT_EQ(TraceValue(3, sample), c.sample.b);
    EXPECT_EQ(TraceValue(4, sample), c.sample.c);
  }
}

TEST(DumpSample, FlagTraceFollowsTheCanvasHeightAndValuesTheOffset) {
  const DumpSample sample = DecodeDumpSample(testing::Hex("40 10 20 30"));
  // Trace 1 depends only on the height (100 − 20 = 80), and the value traces only on the offset: 0
  // − 16 and 1000 − 48.
  EXPECT_EQ(TraceY(1, sample, 100, kOffset), 80);
  EXPECT_EQ(TraceY(2, sample, 100, 0), -16);
  EXPECT_EQ(TraceY(4, sample, 100, 1000), 952);
}

}  // namespace
}  // namespace krv::link
