#include "protocol/link/block_unpack.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace krv::link {

namespace {

template <int N>
void Words(const uint8_t* body, int64_t* values) {
  for (int k = 0; k < N; ++k) values[k] = 256 * body[2 * k] + body[2 * k + 1];
}

// Byte j gives two values, its high nibble first.
template <int Bytes>
void Nibbles(const uint8_t* body, int64_t* values) {
  for (int j = 0; j < Bytes; ++j) {
    values[2 * j] = body[j] >> 4;
    values[2 * j + 1] = body[j] & 0x0F;
  }
}

// Three bytes per tube hold its four quadrants as 6-bit fields, most significant first.
void SixBit(const uint8_t* body, int64_t* values) {
  for (int t = 0; t < 32; ++t) {
    const uint8_t* b = body + 3 * t;
    int64_t* q = values + 4 * t;
    q[0] = b[0] >> 2;
    q[1] = (b[0] & 3) * 16 + (b[1] >> 4);
    q[2] = (b[1] & 15) * 4 + (b[2] >> 6);
    q[3] = b[2] & 63;
  }
}

// Three percentages per tube; the fourth quadrant is what is left of 100. An
// over-full tube is scaled down in double precision, as the monitors expect.
void Dwell(const uint8_t* body, int64_t* values) {
  for (int t = 0; t < 32; ++t) {
    int64_t a = std::min(100, static_cast<int>(body[3 * t]));
    int64_t b = std::min(100, static_cast<int>(body[3 * t + 1]));
    int64_t c = std::min(100, static_cast<int>(body[3 * t + 2]));
    int64_t sum = a + b + c;
    if (sum > 100) {
      const double f = 100.0 / static_cast<double>(sum);
      a = static_cast<int64_t>(std::trunc(static_cast<double>(a) * f));
      b = static_cast<int64_t>(std::trunc(static_cast<double>(b) * f));
      c = static_cast<int64_t>(std::trunc(static_cast<double>(c) * f));
      sum = std::min<int64_t>(100, a + b + c);
    }
    int64_t* q = values + 4 * t;
    q[0] = a;
    q[1] = b;
    q[2] = c;
    q[3] = 100 - sum;
  }
}

void Rest8(const uint8_t* body, int64_t* values) {
  for (int t = 0; t < 32; ++t) values[t] = std::min(999, 4 * body[t]);
}

// Four 2-bit positions per byte, the least significant pair first.
void Position2(const uint8_t* body, int64_t* values) {
  for (int j = 0; j < 8; ++j) {
    for (int k = 0; k < 4; ++k) values[4 * j + k] = ((body[j] >> (2 * k)) & 3) + 1;
  }
}

// Four 4-bit positions per 16-bit word, the most significant nibble first.
void Position4(const uint8_t* body, int64_t* values) {
  for (int j = 0; j < 8; ++j) {
    const unsigned word = 256u * body[2 * j] + body[2 * j + 1];
    for (int k = 0; k < 4; ++k) values[4 * j + k] = ((word >> (12 - 4 * k)) & 15) + 1;
  }
}

void LatencyQuad(const uint8_t* body, int64_t* values) { std::copy(body, body + 128, values); }

// Fifteen latency bytes per tube; its sixteenth beam slot has none.
void LatencyBeam(const uint8_t* body, int64_t* values) {
  for (int t = 0; t < 32; ++t) {
    std::copy(body + 15 * t, body + 15 * t + 15, values + 16 * t);
    values[16 * t + 15] = 0;
  }
}

// Five bytes per tube: the low bytes of quadrants 1, 2, 3, the high-bits byte
// (two bits per quadrant, quadrant 1 highest), then the low byte of quadrant 4.
void TenBit(const uint8_t* body, int64_t* values) {
  for (int t = 0; t < 32; ++t) {
    const uint8_t* b = body + 5 * t;
    const std::array<uint8_t, 4> low{b[0], b[1], b[2], b[4]};
    for (int q = 0; q < 4; ++q) values[4 * t + q] = low[q] + 256 * ((b[3] >> (6 - 2 * q)) & 3);
  }
}

constexpr std::array<BlockType, 16> kBlockTypes{{
    {0, 64, Target::Moves, 32, Words<32>},
    {1, 64, Target::Counts, 32, Words<32>},
    {2, 64, Target::Moves, 128, Nibbles<64>},
    {3, 64, Target::Counts, 128, Nibbles<64>},
    {4, 96, Target::Moves, 128, SixBit},
    {5, 96, Target::Counts, 128, SixBit},
    {6, 96, Target::Dwell, 128, Dwell},
    {7, 32, Target::Rest, 32, Rest8},
    {8, 8, Target::Position, 32, Position2},
    {9, 64, Target::Rest, 32, Words<32>},
    {10, 16, Target::Position, 32, Position4},
    {11, 128, Target::Latency, 128, LatencyQuad},
    {12, 480, Target::Latency, 512, LatencyBeam},
    {13, 256, Target::Moves, 512, Nibbles<256>},
    {14, 256, Target::Counts, 512, Nibbles<256>},
    {160, 160, Target::Counts, 128, TenBit},
}};

}  // namespace

std::span<const BlockType> BlockTypes() { return kBlockTypes; }

}  // namespace krv::link
